#pragma once

#include <QString>
#include <QVariant>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// A prepared statement on a demo handle for the engine's own work; failures
// throw db::Error in the server's terms.
namespace demo {

struct StatementFinalizer {
    void operator()(sqlite3_stmt *statement) const;
};
// A statement prepared elsewhere, finalized when it goes.
using OwnedStatement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

class SqliteStatement final {
public:
    SqliteStatement(sqlite3 *handle, const QString &sql);
    ~SqliteStatement();
    Q_DISABLE_COPY_MOVE(SqliteStatement)

    // Parameters count from 1.
    SqliteStatement &bind(int parameter, const QVariant &value);
    // True while there is a row.
    bool step();
    // Runs to the end and resets, ready to be bound again.
    void run();
    void reset();

    QVariant value(int column) const;
    qint64 integer(int column) const;
    QString text(int column) const;
    int columnCount() const;

    // Runs a script of one or more statements.
    static void execute(sqlite3 *handle, const QString &sql);

private:
    sqlite3 *handle_;
    sqlite3_stmt *statement_ = nullptr;
};

} // namespace demo
