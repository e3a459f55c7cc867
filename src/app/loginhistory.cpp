/*
 * Keeps the login history in an SQLite file. open creates or checks the Servers table, and each
 * query goes through the local Statement wrapper, which prepares, binds UTF-8 text, steps and
 * finalises, turning any SQLite failure into HistoryError. The one database handle is the shared
 * state. Every query needs a successful open first, since a null handle makes Statement throw.
 * recordConnection writes one row per user and server and clears any old scrambled password in it;
 * takeOldPasswords reads the remaining ones back and wipes them from the file.
 */
#include "app/loginhistory.h"

#include "app/passwordscramble.h"
#include "platform/fs/privatefile.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace app {

namespace {

// Names compare without regard to case, as user and host names do; one row per
// user and server.
constexpr const char *createTable =
    "CREATE TABLE IF NOT EXISTS Servers ("
    " ServerName TEXT NOT NULL COLLATE NOCASE,"
    " WindowsLoginName TEXT NOT NULL COLLATE NOCASE,"
    " LoginName TEXT,"
    " Port TEXT,"
    " PWHash TEXT,"
    " LastConnectTime TEXT,"
    " UNIQUE (WindowsLoginName, ServerName))";

// Times are kept as UTC text with milliseconds, which sorts in time order.
constexpr const char *timeFormat = "yyyy-MM-dd HH:mm:ss.zzz";

// sqlite3_errmsg describes the most recent failing call on this handle, so it is read before any
// other call on it.
QString lastError(sqlite3 *handle)
{
    return QString::fromUtf8(sqlite3_errmsg(handle));
}

// A prepared statement that finalises itself; every failure becomes HistoryError.
class Statement final {
public:
    Statement(sqlite3 *handle, const char *sql) : handle_(handle)
    {
        if (!handle_)
            throw HistoryError(QStringLiteral("The login history is not open."));
        // The length -1 makes SQLite read the SQL up to its terminating zero.
        if (sqlite3_prepare_v2(handle_, sql, -1, &statement_, nullptr) != SQLITE_OK)
            throw HistoryError(lastError(handle_));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Q_DISABLE_COPY_MOVE(Statement)

    void bind(int index, const QString &text)
    {
        const QByteArray bytes = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the local array may go away when bind
        // returns.
        if (sqlite3_bind_text(statement_, index, bytes.constData(), int(bytes.size()),
                              SQLITE_TRANSIENT)
            != SQLITE_OK)
            throw HistoryError(lastError(handle_));
    }
    // True while there is a row.
    bool step()
    {
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW)
            return true;
        if (result == SQLITE_DONE)
            return false;
        // Any other result, such as a busy or constraint error, is thrown with SQLite's message.
        throw HistoryError(lastError(handle_));
    }
    QString text(int column) const
    {
        // The blob pointer is taken before the byte count, in the order SQLite asks for. A NULL
        // column gives a null pointer and 0 bytes, hence an empty string.
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(statement_, column));
        return QString::fromUtf8(bytes, sqlite3_column_bytes(statement_, column));
    }

private:
    sqlite3 *handle_;
    sqlite3_stmt *statement_ = nullptr;
};

} // namespace

LoginHistory::~LoginHistory()
{
    close();
}

void LoginHistory::close()
{
    if (handle_)
        sqlite3_close(handle_);
    // After close the handle is null, so isOpen reports false and each query throws from
    // Statement.
    handle_ = nullptr;
}

QString LoginHistory::open(const QString &path)
{
    // A second open first releases the previously opened file.
    close();
    // Other users of the workstation may not read the history: it names
    // servers and logins (and older versions kept passwords in it).
    platform::fs::keepPrivate(path);
    const QByteArray name = QFileInfo(path).absoluteFilePath().toUtf8();
    sqlite3 *handle = nullptr;
    // On failure SQLite may still hand back a handle, which carries the error text and must be
    // closed; the later error and close steps rely on that.
    int result = sqlite3_open_v2(name.constData(), &handle,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    QString error;
    if (result == SQLITE_OK) {
        // Waits up to 3000 ms for another process's lock before a statement reports busy.
        sqlite3_busy_timeout(handle, 3000);
        // A damaged file fails here; it is not touched, so nothing in it is lost.
        char *message = nullptr;
        result = sqlite3_exec(handle, createTable, nullptr, nullptr, &message);
        if (result != SQLITE_OK && message)
            error = QString::fromUtf8(message);
        sqlite3_free(message);
        // A read-only file that already holds the table still serves lookups.
        if (result == SQLITE_READONLY) {
            // The probe is destroyed at the end of this block, so its statement is finalised
            // before any sqlite3_close below.
            Statement probe(handle, "SELECT count(*) FROM Servers");
            try {
                probe.step();
                // A readable table turns the read-only result into success; the CREATE message
                // left in error is then not returned.
                result = SQLITE_OK;
            } catch (const HistoryError &) {
            }
        }
    } else {
        error = handle ? lastError(handle) : QString::fromUtf8(sqlite3_errstr(result));
    }
    if (result != SQLITE_OK) {
        sqlite3_close(handle);
        // sqlite3_errstr gives the generic text for the result code when SQLite left no message.
        return error.isEmpty() ? QString::fromUtf8(sqlite3_errstr(result)) : error;
    }
    handle_ = handle;
    return {};
}

QStringList LoginHistory::servers(const QString &windowsUser) const
{
    // The text times sort as times because of timeFormat; rowid breaks ties by putting the
    // later-inserted row first.
    Statement query(handle_, "SELECT ServerName FROM Servers WHERE WindowsLoginName=?1"
                             " ORDER BY LastConnectTime DESC, rowid DESC");
    query.bind(1, windowsUser);
    QStringList names;
    while (query.step())
        names << query.text(0);
    return names;
}

std::optional<LoginHistory::Entry> LoginHistory::find(const QString &windowsUser,
                                                      const QString &server) const
{
    Statement query(handle_, "SELECT ServerName, WindowsLoginName, LoginName, Port, PWHash,"
                             " LastConnectTime FROM Servers"
                             " WHERE WindowsLoginName=?1 AND ServerName=?2");
    query.bind(1, windowsUser);
    // The NOCASE collation of both columns lets "HOST" find a row stored as "host".
    query.bind(2, server);
    // The UNIQUE constraint allows at most one row, so only the first step matters.
    if (!query.step())
        return std::nullopt;
    Entry entry;
    entry.serverName = query.text(0);
    entry.windowsLoginName = query.text(1);
    entry.loginName = query.text(2);
    // PWHash (column 4) is not read, so password stays empty.
    entry.port = query.text(3);
    entry.lastConnectTime = QDateTime::fromString(query.text(5), QString::fromLatin1(timeFormat));
    // The stored text is UTC, but fromString reads it as local time, so the spec is set afterwards
    // with the clock fields kept. An empty or unreadable time stays invalid.
    entry.lastConnectTime.setTimeSpec(Qt::UTC);
    return entry;
}

void LoginHistory::recordConnection(const QString &windowsUser, const QString &server,
                                    const QString &login, const QString &port,
                                    const QDateTime &when)
{
    // PWHash becomes NULL for new and existing rows alike, so any old scrambled password in this
    // row is dropped at the next recorded connection.
    Statement upsert(handle_,
                     "INSERT INTO Servers (ServerName, WindowsLoginName, LoginName, Port, PWHash,"
                     " LastConnectTime) VALUES (?1, ?2, ?3, ?4, NULL, ?5)"
                     " ON CONFLICT (WindowsLoginName, ServerName) DO UPDATE SET"
                     " LoginName=excluded.LoginName, Port=excluded.Port,"
                     " PWHash=NULL, LastConnectTime=excluded.LastConnectTime");
    upsert.bind(1, server);
    upsert.bind(2, windowsUser);
    upsert.bind(3, login);
    upsert.bind(4, port);
    // Converting to UTC before formatting keeps text order equal to time order across time zones
    // and clock changes.
    upsert.bind(5, when.toUTC().toString(QString::fromLatin1(timeFormat)));
    upsert.step();
}

QList<LoginHistory::Entry> LoginHistory::takeOldPasswords()
{
    QList<Entry> found;
    {
        // The enclosing braces finalise this query before the statements below run; VACUUM fails
        // while another statement of the connection is still active.
        Statement query(handle_, "SELECT ServerName, WindowsLoginName, LoginName, PWHash FROM Servers"
                                 " WHERE PWHash IS NOT NULL AND PWHash <> ''");
        while (query.step()) {
            Entry entry;
            entry.serverName = query.text(0);
            entry.windowsLoginName = query.text(1);
            entry.loginName = query.text(2);
            // The value is unscrambled without salt, and the plain text exists only in the
            // returned entries.
            entry.password = UnscramblePassword(query.text(3), loginHistoryKey, false);
            found.append(entry);
        }
    }
    // With nothing to take, the file is left untouched and no VACUUM runs.
    if (found.isEmpty())
        return found;
    // Freed pages would still hold the old bytes: overwrite them, then compact.
    Statement(handle_, "PRAGMA secure_delete = ON").step();
    // All rows are cleared, not only those read, so a PWHash holding '' is emptied as well.
    Statement(handle_, "UPDATE Servers SET PWHash = NULL").step();
    // VACUUM rebuilds the file, leaving out the freed pages that held the old values.
    Statement(handle_, "VACUUM").step();
    return found;
}

} // namespace app
