/*
 * Splits an ODBC-style connection string into key and value pairs, kept in the order they appear
 * with duplicates included. value() walks that list from the end so the last occurrence wins,
 * while has() stops at the first match; both compare keys ignoring letter case.
 */
#include "demoserver/connectionstring.h"

namespace demo {

ConnectionString::ConnectionString(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype equals = text.indexOf(u'=', i);
        // Trailing text without an equals sign is dropped.
        if (equals < 0)
            break;
        const QString key = text.mid(i, equals - i).trimmed();
        i = equals + 1;
        QString value;
        // Inside braces a doubled closing brace stands for one, so {a}}b} gives a}b; anything
        // after the closing brace up to the next semicolon is skipped.
        if (i < text.size() && text[i] == u'{') {
            ++i;
            while (i < text.size()) {
                if (text[i] == u'}') {
                    if (i + 1 < text.size() && text[i + 1] == u'}') {
                        value += u'}';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += text[i++];
            }
            const qsizetype semicolon = text.indexOf(u';', i);
            i = semicolon < 0 ? text.size() : semicolon + 1;
        } else {
            const qsizetype semicolon = text.indexOf(u';', i);
            const qsizetype end = semicolon < 0 ? text.size() : semicolon;
            // Only the key is trimmed; an unbraced value keeps its spaces.
            value = text.mid(i, end - i);
            i = end + 1;
        }
        pairs_.append({key, value});
    }
}

QString ConnectionString::value(QLatin1StringView key) const
{
    for (auto pair = pairs_.crbegin(); pair != pairs_.crend(); ++pair) {
        if (pair->first.compare(key, Qt::CaseInsensitive) == 0)
            return pair->second;
    }
    return {};
}

bool ConnectionString::has(QLatin1StringView key) const
{
    for (const auto &pair : pairs_) {
        if (pair.first.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace demo
