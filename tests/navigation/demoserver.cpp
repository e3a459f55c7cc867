/*
 * Builds the demo server into a temporary folder from the assets under KASKEL_SOURCE_DIR. It opens
 * connections on the server, one per database name, each created on first use and kept for later
 * calls. value and row run a query on such a connection and return its first row as text.
 */
#include "demoserver.h"

#include "app/connectionstring.h"
#include "demoserver/accounts.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"

#include <QDir>

DemoServer::DemoServer()
{
    const QString assets =
        QDir(qEnvironmentVariable("KASKEL_SOURCE_DIR")).filePath(QStringLiteral("assets/demo"));
    try {
        driver_ = std::make_unique<demo::DemoDriver>(folder_.path(), demo::standardContent(assets));
        driver_->prepare();
        // Opening the default connection here turns a login failure into failure_ instead of an
        // exception in the first test.
        connection();
    } catch (const db::Error &error) {
        // Both kinds of failure are caught, so callers test isValid rather than handle throws.
        failure_ = QString::number(error.number()) + QLatin1Char(' ') + error.description();
    } catch (const std::exception &error) {
        failure_ = QString::fromLocal8Bit(error.what());
    }
}

db::Connection &DemoServer::connection(const QString &database)
{
    // operator[] adds an empty slot for a new name; if open throws, the slot stays empty and the
    // next call tries again.
    std::unique_ptr<db::Connection> &connection = connections_[database];
    if (!connection) {
        auto opened = std::make_unique<db::Connection>(*driver_);
        opened->setConnectionTimeout(5);
        opened->setCommandTimeout(5);
        opened->setCursorLocation(db::CursorLocation::Client);
        const demo::Account account = demo::accounts().front();
        const app::LoginFields login{QStringLiteral("localhost"), QStringLiteral("20532"),
                                     account.login, account.password};
        opened->open(app::connectionString(login, database));
        connection = std::move(opened);
    }
    return *connection;
}

QString DemoServer::value(const QString &sql, const QString &database)
{
    return row(sql, database).value(0);
}

QStringList DemoServer::row(const QString &sql, const QString &database)
{
    db::Recordset recordset;
    recordset.open(sql, connection(database), db::CursorLocation::Client);
    QStringList values;
    // No row gives an empty list, and value(0) on that list gives empty text.
    if (recordset.eof())
        return values;
    for (int i = 0; i < recordset.fieldCount(); ++i)
        values << recordset.field(i).text();
    return values;
}
