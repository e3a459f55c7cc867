#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

struct sqlite3;

// A SQLite database file in a temporary folder, filled directly through SQLite
// so that the code under test only ever reads it through the ODBC driver.
class SqliteFile final {
public:
    SqliteFile();
    ~SqliteFile();
    Q_DISABLE_COPY_MOVE(SqliteFile)

    // Runs one statement; QByteArray parameters are bound as blobs, QString as
    // text, numbers as numbers, null variants as NULL. Fails the test on error.
    void exec(const QString &sql, const QVariantList &parameters = {});
    QString path() const;
    // "Driver=SQLite3;Database=<file>" followed by `options`.
    QString connectionString(const QString &options = {}) const;

private:
    QTemporaryDir folder_;
    sqlite3 *database_ = nullptr;
};
