/*
 * Maps server error numbers to their message text and SQLSTATE, and turns a db::Error into one
 * line of text and back so that an error raised inside an SQLite function keeps its number, state
 * and description. informixError looks the number up in a fixed table. encodeError writes the
 * marker, then the number, state and description joined by colons. decodeError accepts only text
 * that has that marker and layout.
 */
#include "demoserver/informixerror.h"

#include <QStringList>

namespace demo {

namespace {

struct Message {
    long number;
    const char *text; // "%1" stands for the argument
    const char *state;
};

// Searched from start to end by informixError, so the first entry with a matching number wins and
// the order of entries has no other effect.
constexpr Message messages[] = {
    {-201, "A syntax error has occurred.", "42000"},
    {-206, "The specified table (%1) is not in the database.", "42S02"},
    {-217, "Column (%1) not found in any table in the query (or SLV is undefined).", "42S22"},
    {-244, "Could not do a physical-order read to fetch next row.", "S1000"},
    {-268, "Unique constraint (%1) violated.", "23000"},
    {-282, "Found a quote for which there is no matching quote.", "42000"},
    {-284, "A subquery has returned not exactly one row.", "21000"},
    {-309, "ORDER BY column or expression must be in SELECT list.", "42000"},
    {-310, "Table (%1) already exists in database.", "42S01"},
    {-316, "Index (%1) already exists in database.", "42S11"},
    {-324, "Ambiguous column (%1).", "42000"},
    {-329, "Database not found or no system permission.", "S1000"},
    {-349, "Database not selected yet.", "S1000"},
    {-391, "Cannot insert a null into column (%1).", "23000"},
    {-530, "Check constraint (%1) failed.", "23000"},
    {-674, "Routine (%1) can not be resolved.", "42000"},
    {-691, "Missing key in referenced table for referential constraint (%1).", "23000"},
    {-908, "Attempt to connect to database server (%1) failed.", "08001"},
    {-930, "Cannot connect to database server (%1).", "08001"},
    {-951, "Incorrect password or user %1 is not known on the database server.", "28000"},
    {-1204, "Invalid year in date", "22008"},
    {-1213, "A character to numeric conversion process failed.", "22018"},
    {-1214, "Value too large to fit in a SMALLINT.", "22003"},
    {-1215, "Value too large to fit in an INTEGER.", "22003"},
    {-1218, "String to date conversion error.", "22008"},
    {-1226, "Decimal or money value exceeds maximum precision.", "22003"},
    {-1279, "Value exceeds string column length.", "22001"},
    {-1260, "It is not possible to convert between the specified types.", "22018"},
    {-1262, "Non-numeric character in datetime or interval.", "22008"},
    {-9628, "Type (%1) not found.", "42000"},
};

constexpr QLatin1StringView marker("informix-error:");

} // namespace

db::Error informixError(long number, const QString &argument)
{
    for (const Message &message : messages) {
        if (message.number == number) {
            QString text = QString::fromLatin1(message.text);
            // Every "%1" in the template is replaced by the argument.
            text.replace(QLatin1StringView("%1"), argument);
            return {number, text, QString::fromLatin1(message.state)};
        }
    }
    // A number not in the table keeps the argument as its whole description and gets the general
    // state S1000.
    return {number, argument, QStringLiteral("S1000")};
}

QString encodeError(const db::Error &error)
{
    // For -268, state 23000 and "Unique constraint (x) violated." this gives
    // "informix-error:-268:23000:Unique constraint (x) violated."; the description goes last
    // because it may itself hold colons.
    return marker + QString::number(error.number()) + QLatin1Char(':') + error.state()
           + QLatin1Char(':') + error.description();
}

bool decodeError(const QString &text, db::Error *error)
{
    if (!text.startsWith(marker))
        return false;
    // Splitting on every colon can cut the description into several parts; parts[0] is the number,
    // parts[1] the state, and the remaining parts are joined again below.
    const QStringList parts = text.mid(marker.size()).split(QLatin1Char(':'));
    if (parts.size() < 3)
        return false;
    bool numeric = false;
    // A first part that is not numeric means the text only began with the marker, so it is not
    // taken as an encoded error.
    const long number = parts[0].toLong(&numeric);
    if (!numeric)
        return false;
    *error = db::Error(number, parts.mid(2).join(QLatin1Char(':')), parts[1]);
    return true;
}

} // namespace demo
