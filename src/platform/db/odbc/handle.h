#pragma once

#include <QtGlobal>

#include <sql.h>
#include <sqlext.h>

#include <memory>

namespace db::odbc {

// One ODBC handle (environment, connection or statement), freed on destruction.
// A child keeps its parent alive, so a statement stays valid after the session
// that made it is gone.
class Handle final {
public:
    // Allocates a handle of `type` under `parent` (none for an environment).
    // Throws db::Error.
    Handle(SQLSMALLINT type, std::shared_ptr<Handle> parent);
    ~Handle();
    Q_DISABLE_COPY_MOVE(Handle)

    SQLHANDLE get() const { return handle_; }
    SQLSMALLINT type() const { return type_; }

    // Throws db::Error built from this handle's diagnostics when `result` is a failure.
    void check(SQLRETURN result) const;
    // A connection handle that is connected is disconnected before it is freed.
    void setConnected(bool connected) { connected_ = connected; }

private:
    SQLSMALLINT type_;
    SQLHANDLE handle_ = SQL_NULL_HANDLE;
    std::shared_ptr<Handle> parent_;
    bool connected_ = false;
};

inline bool succeeded(SQLRETURN result)
{
    return result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO;
}

} // namespace db::odbc
