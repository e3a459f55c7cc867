#pragma once

#include <QString>

namespace environment {

// Compares two versions written as numbers separated by points ("2.1.45").
// Components are compared as numbers from the left, so 2.1.45 is newer than
// 2.1.9 and 1.10000 newer than 1.9999; a missing component counts as 0.
// Gives <0, 0 or >0 as `older` is older than, equal to or newer than `newer`.
int compareVersions(const QString &older, const QString &newer);

// True when the text is a version this program can compare: numbers separated
// by single points, e.g. "2" or "2.1.45".
bool isVersion(const QString &text);

// The program's own version: major "." minor "." revision.
QString ownVersion();

} // namespace environment
