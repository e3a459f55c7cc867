/*
 * Builds the fixture database in a temporary folder with the SQLite C API, then opens it through
 * the ODBC connection. If creating, filling or opening fails, connection_ stays null or closed,
 * and isValid() reports false.
 */
#include "sqlitefixture.h"

#include <sqlite3.h>

namespace {

// Each row covers a different value shape: line breaks, all nulls, bytes built with char(), an
// empty blob, and negative and fractional amounts.
const char *const script = R"(
create table items (id integer primary key, name varchar(40), notes text,
                    created timestamp, picture blob, amount double);
insert into items values (1, char(13, 10) || 'first', 'line one' || char(13, 10) || 'line two',
                          '2009-03-04 13:45:07', x'00ff10', 1.5);
insert into items values (2, null, null, null, null, null);
insert into items values (3, 'caf' || char(195) || char(169), char(9) || 'tabbed',
                          '1999-12-31 23:59:59', x'', -2);
insert into items values (4, 'x', '', '2024-02-29 00:00:00', x'01', 0.1);
)";

} // namespace

SqliteFixture::SqliteFixture()
{
    const QString file = folder_.filePath(QStringLiteral("fixture.db"));
    sqlite3 *handle = nullptr;
    if (sqlite3_open(file.toUtf8().constData(), &handle) != SQLITE_OK)
        return;
    const bool created = sqlite3_exec(handle, script, nullptr, nullptr, nullptr) == SQLITE_OK;
    // The file is closed before the ODBC connection opens it.
    sqlite3_close(handle);
    if (!created)
        return;
    connection_ = std::make_unique<db::Connection>(driver_);
    connection_->setCursorLocation(db::CursorLocation::Client);
    connection_->open(QStringLiteral("Driver=SQLite3;Database=") + file);
}
