/*
 * Builds the demo server's content in a temporary folder: one SQLite file per name in databases(),
 * each created by running its schema script from the assets folder. The constructor then opens an
 * in-memory connection, attaches every file under its own name, fills them through demo::populate
 * and keeps that connection as all_. on() later opens one database read-write with the others
 * attached, so queries can use the same schema names. Any SQLite failure is thrown as
 * std::runtime_error carrying SQLite's message.
 */
#include "contentfixture.h"

#include <QFile>

#include <sqlite3.h>

#include <stdexcept>

namespace {

[[noreturn]] void fail(sqlite3 *handle, const QString &context)
{
    // Reads the message from the handle, which sqlite3_open may set even when opening fails.
    throw std::runtime_error((context + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(handle))).toStdString());
}

} // namespace

QString ContentFixture::assetPath(const QString &relative)
{
    // Paths rest on the KASKEL_SOURCE_DIR environment variable; when it is unset, they start at
    // /assets.
    return qEnvironmentVariable("KASKEL_SOURCE_DIR") + QStringLiteral("/assets/") + relative;
}

QString ContentFixture::readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + path).toStdString());
    return QString::fromUtf8(file.readAll());
}

QStringList ContentFixture::databases()
{
    return {QStringLiteral("orviadirdb"), QStringLiteral("orviadyndb"), QStringLiteral("orviambxdb1"),
            QStringLiteral("orviambxdb2"), QStringLiteral("orviambxdb3"), QStringLiteral("orviarptdb"),
            QStringLiteral("sysutils")};
}

QString ContentFixture::scriptFor(const QString &database)
{
    // All mailbox stores share one script, so orviambxdb2 uses demo/schema/orviambxdb.sql.
    const QString name = database.startsWith(QLatin1String("orviambxdb")) ? QStringLiteral("orviambxdb") : database;
    return assetPath(QStringLiteral("demo/schema/%1.sql").arg(name));
}

QStringList ContentFixture::statements(const QString &script)
{
    QStringList result;
    // Splits on every semicolon, so a script may not hold semicolons inside literals or bodies.
    // Lines starting with -- are dropped, and empty chunks are skipped.
    for (const QString &chunk : script.split(QLatin1Char(';'))) {
        QStringList lines;
        for (const QString &line : chunk.split(QLatin1Char('\n'))) {
            if (!line.trimmed().startsWith(QLatin1String("--")))
                lines << line;
        }
        const QString statement = lines.join(QLatin1Char('\n')).trimmed();
        if (!statement.isEmpty())
            result << statement;
    }
    return result;
}

ContentFixture::ContentFixture(const demo::ContentOptions &options)
{
    if (!folder_.isValid())
        throw std::runtime_error("no temporary folder");
    for (const QString &database : databases()) {
        sqlite3 *single = nullptr;
        const QString path = folder_.filePath(database + QStringLiteral(".db"));
        if (sqlite3_open(path.toUtf8().constData(), &single) != SQLITE_OK)
            fail(single, path);
        // Each file is built on its own connection before any of them is attached below.
        Session owner(single);
        for (const QString &statement : statements(readText(scriptFor(database)))) {
            if (sqlite3_exec(single, statement.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
                fail(single, database + QStringLiteral(" running ") + statement);
        }
    }
    sqlite3 *handle = nullptr;
    if (sqlite3_open(":memory:", &handle) != SQLITE_OK)
        fail(handle, QStringLiteral("open"));
    // Handed to a Session at once, before the attaches that may throw.
    all_ = std::make_unique<Session>(handle);
    for (const QString &database : databases()) {
        // Each file is attached under its database name, so its tables are reached as
        // orviadirdb.name and so on.
        const QString sql = QStringLiteral("ATTACH DATABASE '%1' AS %2")
                                .arg(folder_.filePath(database + QStringLiteral(".db")), database);
        if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(handle, sql);
    }
    demo::populate(handle, options);
}

std::unique_ptr<Session> ContentFixture::on(const QString &database) const
{
    sqlite3 *handle = nullptr;
    const QString path = folder_.filePath(database + QStringLiteral(".db"));
    // Opened read-write without create, so a name with no file fails here instead of producing an
    // empty database.
    if (sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        fail(handle, path);
    auto session = std::make_unique<Session>(handle);
    for (const QString &other : databases()) {
        // The opened file is already the main schema, so it is not attached again under its own
        // name.
        if (other == database)
            continue;
        const QString sql = QStringLiteral("ATTACH DATABASE '%1' AS %2")
                                .arg(folder_.filePath(other + QStringLiteral(".db")), other);
        if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(handle, sql);
    }
    return session;
}
