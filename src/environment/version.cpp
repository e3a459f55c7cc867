/*
 * Orders dotted version strings by comparing each component as a digit string rather than a parsed
 * integer. A component can then have any length without overflowing.
 */
#include "environment/version.h"

#include <QStringList>

#include <algorithm>

namespace environment {

namespace {

// A component as the digits it holds without leading zeros, so numbers of any
// length compare without overflow: first by length, then digit by digit.
QString significantDigits(const QString &component)
{
    qsizetype first = 0;
    // The loop stops one short of the end, so "000" becomes "0" rather than empty.
    while (first < component.size() - 1 && component.at(first) == QLatin1Char('0'))
        ++first;
    return component.mid(first);
}

int compareComponents(const QString &left, const QString &right)
{
    // An empty component, whether missing or from text like "1..2", counts as 0.
    const QString a = significantDigits(left.isEmpty() ? QStringLiteral("0") : left);
    const QString b = significantDigits(right.isEmpty() ? QStringLiteral("0") : right);
    // Example: "10000" against "9999": lengths 5 and 4 give 1. At equal lengths, QString::compare
    // orders the digits numerically but may return any negative or positive value, not just -1 or
    // 1.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

} // namespace

int compareVersions(const QString &older, const QString &newer)
{
    const QStringList a = older.split(QLatin1Char('.'));
    const QStringList b = newer.split(QLatin1Char('.'));
    const qsizetype count = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < count; ++i) {
        // value(i) gives empty text past the end of a list, so 2.1 equals 2.1.0.
        const int order = compareComponents(a.value(i), b.value(i));
        if (order != 0)
            return order;
    }
    return 0;
}

bool isVersion(const QString &text)
{
    if (text.isEmpty())
        return false;
    const QStringList components = text.split(QLatin1Char('.'));
    // Example: "2.1" passes, while "2.", ".1" and "v2" fail because of an empty or non-digit
    // component.
    return std::all_of(components.begin(), components.end(), [](const QString &component) {
        return !component.isEmpty()
               && std::all_of(component.begin(), component.end(),
                              [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    });
}

QString ownVersion()
{
    // KASKEL_VERSION must expand to a string literal for this to compile.
    return QStringLiteral(KASKEL_VERSION);
}

} // namespace environment
