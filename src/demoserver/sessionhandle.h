#pragma once

#include "platform/db/error.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>

struct sqlite3;

// One open SQLite handle of a demo session, shared with the cursors read from
// it so that it outlives the session while rows are still being read. It
// stops statements at their deadline or on request, and keeps statements to
// the databases they name.
namespace demo {

class SessionHandle final {
public:
    explicit SessionHandle(sqlite3 *handle);
    ~SessionHandle();
    Q_DISABLE_COPY_MOVE(SessionHandle)

    sqlite3 *get() const { return handle_; }

    // A statement starts: it is stopped once `timeoutSeconds` pass (0: never)
    // or cancel() is called.
    void start(int timeoutSeconds);
    // The statement's own time is over; later reads are stopped only by cancel().
    void finish();
    // Safe from any thread.
    void cancel() { cancelled_.store(true); }
    // The error for a statement that SQLite interrupted.
    db::Error interruption() const;

    // While a user's statement compiles, it may read the session's own database
    // and the schemas it names explicitly, as the server resolves names in the
    // current database only.
    // `definitions` lets a CREATE, DROP or ALTER write the engine's own schema.
    void restrict(const QStringList &schemas, bool definitions = false);
    void unrestrict();
    // The tables and views of each schema ("main" and "temp" included), lower
    // case: SQLite names no schema when a statement reads none of a table's
    // columns, so the name alone must tell where it is.
    void setTables(QHash<QString, QStringList> tables) { tables_ = std::move(tables); }
    // What a restricted statement was refused: a table outside its databases,
    // or a statement that is not the server's (PRAGMA, ATTACH).
    QString refusedTable() const { return refusedTable_; }
    bool refusedStatement() const { return refusedStatement_; }
    // Whether the running statement was stopped by its deadline or cancel().
    bool interrupted() const { return cancelled_.load() || timedOut_.load(); }

private:
    bool reachable(const QString &table) const;
    static int progress(void *self);
    static int authorize(void *self, int action, const char *first, const char *second, const char *schema,
                         const char *inner);

    sqlite3 *handle_;
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> timedOut_{false};
    std::atomic<bool> hasDeadline_{false};
    std::chrono::steady_clock::time_point deadline_;
    std::optional<QStringList> allowed_;
    bool definitions_ = false;
    QHash<QString, QStringList> tables_;
    QString refusedTable_;
    bool refusedStatement_ = false;
};

} // namespace demo
