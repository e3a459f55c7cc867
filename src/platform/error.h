#pragma once

#include <QString>

#include <exception>
#include <string>

namespace platform {

// A failure the program reports in its standard form: the error number (for a
// server error, the driver's native number) and its description. Every error
// the program throws is one of these, so one handler catches them all.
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

} // namespace platform
