#pragma once

#include "platform/db/cell.h"

#include <QString>
#include <QVariant>

namespace db {

// A cell's value as text: "" for NULL, numbers in their shortest exact form,
// booleans as "True" and "False", dates and times in their ISO form.
QString textOf(const Cell &cell);

// A cell's value: a null QVariant for NULL; otherwise qint64, double, bool,
// QString, QByteArray, QDateTime (no time zone: UTC), QDate or QTime.
QVariant valueOf(const Cell &cell);

} // namespace db
