/*
 * Formats seconds since 1970 as fixed-width date and time text without a calendar library. civil
 * splits the seconds into a day count and a time of day and turns the days into year, month and
 * day. timestamp prints all six fields, and datestamp keeps only the date part.
 */
#include "demoserver/content/timestamp.h"

#include <cstdio>

namespace demo::content {

namespace {

struct Civil {
    int year, month, day, hour, minute, second;
};

// Days to a civil date after H. Hinnant's algorithm; QDateTime would do, but a
// million call records are formatted here.
Civil civil(qint64 seconds)
{
    // Division truncates toward zero, so before 1970 the remainder is negative and is moved into
    // the previous day. For example, -1 gives days -1 and rest 86399, which is 1969-12-31
    // 23:59:59.
    qint64 days = seconds / 86400;
    qint64 rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 dayOfEra = days - era * 146097;
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    // Months are counted from March: index 0 becomes month 3, and indexes 10 and 11 become January
    // and February. Those two belong to the next calendar year, so one is added to the year below.
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
            static_cast<int>(rest % 60)};
}

} // namespace

std::string timestamp(qint64 seconds)
{
    const Civil c = civil(seconds);
    // Holds the 19-character result and its terminator for four-digit years.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day,
                  c.hour, c.minute, c.second);
    return text;
}

std::string datestamp(qint64 seconds)
{
    // The first ten characters are the YYYY-MM-DD part of the timestamp.
    return timestamp(seconds).substr(0, 10);
}

} // namespace demo::content
