/*
 * Writes a scrambled password straight into the PWHash column of an existing history file through
 * SQLite. Tests use it to plant a password that LoginHistory itself never stores.
 */
#include "oldhistory.h"

#include "app/passwordscramble.h"

#include <sqlite3.h>

bool storeOldPassword(const QString &path, const QString &server, const QString &password)
{
    sqlite3 *handle = nullptr;
    // The file is opened read-write without SQLITE_OPEN_CREATE, so a missing file fails instead of
    // being created. SQLite can hand back a handle even when the open fails, which is why the
    // handle is closed here.
    if (sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(handle);
        return false;
    }
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(handle, "UPDATE Servers SET PWHash=?1 WHERE ServerName=?2", -1, &statement, nullptr);
    const QByteArray scrambled = app::ScramblePassword(password, app::loginHistoryKey, false).toUtf8();
    const QByteArray name = server.toUtf8();
    sqlite3_bind_text(statement, 1, scrambled.constData(), int(scrambled.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    // True only when the update ran and touched at least one row. An unknown server name still
    // gives SQLITE_DONE, but with zero changes, so the result is false.
    const bool stored = sqlite3_step(statement) == SQLITE_DONE && sqlite3_changes(handle) > 0;
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return stored;
}
