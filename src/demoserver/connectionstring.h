#pragma once

#include <QList>
#include <QString>

#include <utility>

// The keys of an ODBC connection string: "Key=value;..." where a value may be
// put between braces ("{a;b}", "}}" standing for "}"). Keys ignore letter case.
namespace demo {

class ConnectionString final {
public:
    explicit ConnectionString(const QString &text);

    // Empty when the key is absent; the last occurrence wins.
    QString value(QLatin1StringView key) const;
    bool has(QLatin1StringView key) const;

private:
    QList<std::pair<QString, QString>> pairs_;
};

} // namespace demo
