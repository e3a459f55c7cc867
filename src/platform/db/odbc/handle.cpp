/*
 * Allocates one ODBC handle under its parent, and frees it on destruction, disconnecting a
 * connected connection first; check() turns a failed result into an error built from this handle's
 * own diagnostics.
 */
#include "platform/db/odbc/handle.h"

#include "platform/db/error.h"
#include "platform/db/odbc/diagnostics.h"

namespace db::odbc {

Handle::Handle(SQLSMALLINT type, std::shared_ptr<Handle> parent)
    : type_(type), parent_(std::move(parent))
{
    const SQLHANDLE input = parent_ ? parent_->get() : SQL_NULL_HANDLE;
    const SQLRETURN result = SQLAllocHandle(type, input, &handle_);
    if (!succeeded(result)) {
        // The handle is reset so that the destructor frees nothing; only a parent has diagnostics
        // that can explain the failure.
        handle_ = SQL_NULL_HANDLE;
        if (parent_)
            throw errorFrom(parent_->type(), parent_->get(),
                            QStringLiteral("The ODBC driver manager could not allocate a handle."));
        throw Error(0, QStringLiteral("The ODBC driver manager could not be initialised."));
    }
}

Handle::~Handle()
{
    if (handle_ == SQL_NULL_HANDLE)
        return;
    // A connection must be disconnected before it can be freed.
    if (type_ == SQL_HANDLE_DBC && connected_)
        SQLDisconnect(handle_);
    SQLFreeHandle(type_, handle_);
}

void Handle::check(SQLRETURN result) const
{
    if (!succeeded(result))
        throw errorFrom(type_, handle_, QStringLiteral("The ODBC call failed."));
}

} // namespace db::odbc
