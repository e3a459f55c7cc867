/*
 * Holds at most one driver Session, owned through a unique_ptr. Being open means having a session.
 * Every statement goes through session(), which throws db::Error when there is none.
 */
#include "platform/db/connection.h"

#include "platform/db/error.h"

namespace db {

Connection::Connection(Driver &driver) : driver_(driver) {}

Connection::~Connection() = default;

void Connection::open(const QString &connectionString)
{
    // Closing first drops any old session before the driver is called, so when connect throws the
    // connection is left closed.
    close();
    connectionString_ = connectionString;
    session_ = driver_.connect(connectionString, connectionTimeout_);
}

void Connection::adopt(const QString &connectionString, std::unique_ptr<Session> session)
{
    close();
    connectionString_ = connectionString;
    session_ = std::move(session);
}

void Connection::close()
{
    session_.reset();
}

bool Connection::isOpen() const
{
    return session_ != nullptr;
}

qint64 Connection::execute(const QString &sql)
{
    return execute(sql, commandTimeout_);
}

qint64 Connection::execute(const QString &sql, int timeoutSeconds)
{
    return session().execute(sql, timeoutSeconds)->affectedRows();
}

Session &Connection::session() const
{
    if (!session_)
        throw Error::closed();
    return *session_;
}

} // namespace db
