#pragma once

#include "platform/db/connection.h"
#include "demoserver/demodriver.h"

#include <QTemporaryDir>

#include <map>
#include <memory>

// The embedded demo server, built once into a temporary folder, with the shared
// connection open on the directory database as the program opens it.
class DemoServer final {
public:
    DemoServer();
    Q_DISABLE_COPY_MOVE(DemoServer)

    bool isValid() const { return failure_.isEmpty(); }
    const QString &failure() const { return failure_; }
    // A connection of its own on the database, opened on first use; the
    // directory database when none is named. Throws db::Error.
    db::Connection &connection(const QString &database = QStringLiteral("orviadirdb"));

    // The first column of the first row of a query, or empty text.
    QString value(const QString &sql, const QString &database = QStringLiteral("orviadirdb"));
    // Every column of the first row as text (null as empty); empty when no row.
    QStringList row(const QString &sql, const QString &database = QStringLiteral("orviadirdb"));

private:
    QTemporaryDir folder_;
    std::unique_ptr<demo::DemoDriver> driver_;
    std::map<QString, std::unique_ptr<db::Connection>> connections_;
    QString failure_;
};
