#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct sqlite3;

// A connection to the demo databases with small helpers for reading them.
// Owns its handle.
class Session final {
public:
    explicit Session(sqlite3 *handle) : handle_(handle) {}
    ~Session();
    Q_DISABLE_COPY_MOVE(Session)

    sqlite3 *handle() const { return handle_; }

    // The first column of every row, as text ("" for null). Fails the test on an error.
    QStringList column(const QString &sql) const;
    // Every row, its columns joined by "|" (nulls as "<null>").
    QStringList rows(const QString &sql) const;
    // The first column of the first row; "" when there is none.
    QString value(const QString &sql) const;
    qint64 count(const QString &sql) const { return value(sql).toLongLong(); }
    // Empty when the statement prepares and runs, else SQLite's message.
    QString error(const QString &sql) const;
    // The column names of a table or view, in the case the schema writes them.
    QStringList columns(const QString &database, const QString &object) const;

private:
    // Every row's values as text, nulls as null strings. Fails the test on an error.
    QList<QStringList> query(const QString &sql) const;

    sqlite3 *handle_;
};
