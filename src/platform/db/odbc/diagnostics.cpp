/*
 * Turns the diagnostic records that a failed ODBC call leaves on a handle into db::Error values.
 * diagnostics() reads the records in order, and errorFrom() joins their messages and takes its
 * state and native number from the first record that is not a warning.
 */
#include "platform/db/odbc/diagnostics.h"

#include <QStringList>

#include <algorithm>

#include <sqlext.h>

namespace db::odbc {

std::vector<Diagnostic> diagnostics(SQLSMALLINT type, SQLHANDLE handle)
{
    std::vector<Diagnostic> records;
    if (handle == SQL_NULL_HANDLE)
        return records;
    // Record numbers start at 1, and the loop ends on the first result that is not a success,
    // including SQL_NO_DATA after the last record.
    for (SQLSMALLINT number = 1;; ++number) {
        SQLCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
        SQLINTEGER native = 0;
        QByteArray message(512, '\0');
        SQLSMALLINT length = 0;
        SQLRETURN result = SQLGetDiagRec(type, handle, number, state, &native,
                                         reinterpret_cast<SQLCHAR *>(message.data()),
                                         SQLSMALLINT(message.size()), &length);
        // A message longer than the buffer comes back cut, with SQL_SUCCESS_WITH_INFO and its full
        // length in `length`, so the same record is read again into a buffer one byte longer than
        // that; for example, a 700-character message grows the buffer from 512 to 701.
        if (result == SQL_SUCCESS_WITH_INFO && length >= message.size()) {
            message.resize(length + 1);
            result = SQLGetDiagRec(type, handle, number, state, &native,
                                   reinterpret_cast<SQLCHAR *>(message.data()),
                                   SQLSMALLINT(message.size()), &length);
        }
        if (!(result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO))
            break;
        // Drops the terminator and the unused space; the bound keeps a message that is still cut
        // inside the buffer.
        message.resize(qMin<qsizetype>(length, message.size() - 1));
        records.push_back({QString::fromLatin1(reinterpret_cast<const char *>(state)), long(native),
                           QString::fromUtf8(message)});
    }
    return records;
}

Error errorFrom(SQLSMALLINT type, SQLHANDLE handle, const QString &fallback)
{
    std::vector<Diagnostic> records = diagnostics(type, handle);
    if (records.empty())
        return Error(0, fallback);
    // Warnings may come before the error that made the call fail; the error leads.
    const auto error = std::find_if(records.begin(), records.end(), [](const Diagnostic &record) {
        // SQLSTATE class 01 is a warning, so the first record of any other class is the error.
        return !record.state.startsWith(QLatin1String("01"));
    });
    // rotate moves only that record to the front and keeps the rest in order; when every record is
    // a warning, the order stays as the driver gave it.
    if (error != records.end())
        std::rotate(records.begin(), error, error + 1);
    QStringList messages;
    for (const Diagnostic &record : records)
        messages << record.message;
    return Error(records.front().native, messages.join(QLatin1Char('\n')), records.front().state);
}

} // namespace db::odbc
