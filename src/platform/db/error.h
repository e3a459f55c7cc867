#pragma once

#include "platform/error.h"

#include <QString>

namespace db {

// A failed database call: the driver's native error number and its message,
// with the SQLSTATE when the driver gave one.
class Error : public platform::Error {
public:
    Error(long number, QString description, QString state = {})
        : platform::Error(number, std::move(description)), state_(std::move(state))
    {
    }

    // The five-character SQLSTATE when a driver gave one, otherwise empty.
    const QString &state() const { return state_; }

    // Failures of the access layer itself carry the numbers callers of an
    // ADO-style interface know.
    static Error closed()
    {
        return {3704, QStringLiteral("Operation is not allowed when the object is closed.")};
    }
    static Error noCurrentRecord()
    {
        return {3021, QStringLiteral("Either BOF or EOF is True, or the current record has been "
                                     "deleted. Requested operation requires a current record.")};
    }
    static Error noSuchItem()
    {
        return {3265, QStringLiteral("Item cannot be found in the collection corresponding to "
                                     "the requested name or ordinal.")};
    }
    static Error timeout()
    {
        return {-2147217871, QStringLiteral("Query timeout expired"), QStringLiteral("HYT00")};
    }
    static Error cancelled()
    {
        return {-2147217842, QStringLiteral("Operation cancelled"), QStringLiteral("HY008")};
    }

private:
    QString state_;
};

} // namespace db
