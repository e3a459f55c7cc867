/*
 * Runs a Command's SQL on its connection and resets the affected-row count to -1 before each run,
 * so a throw leaves the count unknown rather than stale.
 */
#include "platform/db/command.h"

#include "platform/db/error.h"

namespace db {

std::unique_ptr<Recordset> Command::execute()
{
    recordsAffected_ = -1;
    Connection &connection = openConnection();
    auto recordset = std::make_unique<Recordset>();
    recordset->open(connection.session().execute(text_, timeout_), text_, connection,
                    CursorLocation::Client, timeout_);
    recordsAffected_ = recordset->affectedRows();
    return recordset;
}

qint64 Command::executeNoRecords()
{
    recordsAffected_ = -1;
    recordsAffected_ = openConnection().execute(text_, timeout_);
    return recordsAffected_;
}

Connection &Command::openConnection() const
{
    // A connection that is set but closed throws too.
    if (!connection_ || !connection_->isOpen())
        throw Error::closed();
    return *connection_;
}

} // namespace db
