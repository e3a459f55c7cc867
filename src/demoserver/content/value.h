#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string>
#include <variant>

namespace demo::content {

// One value of a row to insert. Made implicitly from the C++ value, so that a
// row reads as a braced list: {id, "Anna Berg", 1033, nullptr}.
class Value final {
public:
    Value(std::nullptr_t) {}
    Value(int number) : data_(static_cast<qint64>(number)) {}
    Value(qint64 number) : data_(number) {}
    Value(double number) : data_(number) {}
    Value(bool flag) : data_(static_cast<qint64>(flag ? 1 : 0)) {}
    Value(const char *text) : data_(std::string(text)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(const QString &text) : data_(text.toStdString()) {}
    Value(const QByteArray &bytes) : data_(bytes) {}

    const auto &data() const { return data_; }

private:
    std::variant<std::monostate, qint64, double, std::string, QByteArray> data_;
};

// Text or null: empty text stands for a missing value.
inline Value optional(const std::string &text)
{
    return text.empty() ? Value(nullptr) : Value(text);
}

} // namespace demo::content
