#pragma once

#include <QString>

#include <exception>
#include <string>

namespace db {

// A failed database call: the driver's native error number and its message.
class Error : public std::exception {
public:
    Error(long number, QString description)
        : number_(number), description_(std::move(description)),
          what_(description_.toStdString())
    {
    }

    long number() const { return number_; }
    const QString &description() const { return description_; }
    const char *what() const noexcept override { return what_.c_str(); }

private:
    long number_;
    QString description_;
    std::string what_;
};

} // namespace db
