/*
 * Wraps one SQLite handle with read helpers for tests. query prepares and steps a single statement
 * into rows of text, and rows, column, value and count all reshape its result. error runs a
 * statement to the end without keeping rows and reports only whether it failed. A prepare failure
 * in query fails the running test and yields no rows.
 */
#include "session.h"

#include <QTest>

#include <sqlite3.h>

Session::~Session()
{
    sqlite3_close(handle_);
}

QString Session::error(const QString &sql) const
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(handle_, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(handle_));
    // Steps until no more rows come; only SQLITE_DONE counts as success, and any other final code
    // is reported with SQLite's message.
    int result = SQLITE_ROW;
    while (result == SQLITE_ROW)
        result = sqlite3_step(statement);
    const QString message = result == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(handle_));
    sqlite3_finalize(statement);
    return message;
}

QList<QStringList> Session::query(const QString &sql) const
{
    QList<QStringList> result;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(handle_, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        // qFail records the failure but does not leave the test, so the caller still gets an empty
        // result back.
        QTest::qFail(qPrintable(sql + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(handle_))),
                     __FILE__, __LINE__);
        return result;
    }
    // A step error ends the loop just as completion does, so rows read before it are kept.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList values;
        for (int index = 0; index < sqlite3_column_count(statement); ++index) {
            // sqlite3_column_text gives null for an SQL NULL, kept as a null QString so callers
            // can tell it from an empty string.
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, index));
            values << (text ? QString::fromUtf8(text) : QString());
        }
        result << values;
    }
    sqlite3_finalize(statement);
    return result;
}

QStringList Session::rows(const QString &sql) const
{
    QStringList result;
    // Each row is taken by copy so its nulls can be replaced before joining; 1, NULL, 'a' becomes
    // "1|<null>|a".
    for (QStringList values : query(sql)) {
        for (QString &value : values) {
            if (value.isNull())
                value = QStringLiteral("<null>");
        }
        result << values.join(QLatin1Char('|'));
    }
    return result;
}

QStringList Session::column(const QString &sql) const
{
    QStringList values;
    for (const QStringList &row : query(sql))
        values << (row.front().isNull() ? QString() : row.front());
    return values;
}

QString Session::value(const QString &sql) const
{
    const QStringList values = column(sql);
    // With no rows the result is a null string, which count turns into 0 through toLongLong.
    return values.isEmpty() ? QString() : values.front();
}

QStringList Session::columns(const QString &database, const QString &object) const
{
    return column(QStringLiteral("SELECT name FROM pragma_table_info('%1', '%2')").arg(object, database));
}
