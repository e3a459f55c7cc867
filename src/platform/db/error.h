#pragma once

#include <QString>

#include <exception>
#include <string>

namespace db {

// A failed database call: the driver's native error number and its message.
class Error : public std::exception {
public:
    Error(long number, QString description, QString state = {})
        : number_(number), description_(std::move(description)), state_(std::move(state)),
          what_(description_.toStdString())
    {
    }

    long number() const { return number_; }
    const QString &description() const { return description_; }
    // The five-character SQLSTATE when a driver gave one, otherwise empty.
    const QString &state() const { return state_; }
    const char *what() const noexcept override { return what_.c_str(); }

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
    long number_;
    QString description_;
    QString state_;
    std::string what_;
};

} // namespace db
