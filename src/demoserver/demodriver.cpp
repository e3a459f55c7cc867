/*
 * Opens demo sessions. connect() parses the connection string and checks host, port, account and
 * database in that order, then makes sure the files are built and current before it opens a
 * session. The driver owns the DatabaseFiles and shares one read-only procedure table with every
 * session it creates.
 */
#include "demoserver/demodriver.h"

#include "demoserver/accounts.h"
#include "demoserver/connectionstring.h"
#include "demoserver/databasefiles.h"
#include "demoserver/databases.h"
#include "demoserver/demosession.h"
#include "demoserver/informixerror.h"

namespace demo {

DemoDriver::DemoDriver(const QString &folder, ContentSource content, Procedures procedures)
    : files_(std::make_unique<DatabaseFiles>(folder, std::move(content))),
      procedures_(std::make_shared<const Procedures>(std::move(procedures)))
{
}

DemoDriver::~DemoDriver() = default;

void DemoDriver::prepare()
{
    files_->ensure();
}

std::unique_ptr<db::Session> DemoDriver::connect(const QString &connectionString, int)
{
    const ConnectionString settings(connectionString);
    const QString host = settings.value(QLatin1StringView("Host")).trimmed();
    // Without a Server key the port error names a fixed default server.
    const QString server = settings.has(QLatin1StringView("Server")) ? settings.value(QLatin1StringView("Server"))
                                                                     : QStringLiteral("norlaxorvia");
    // Only an empty host fails; any other name is accepted.
    if (host.isEmpty())
        throw informixError(-930, host);
    bool numeric = false;
    // "Service=9088" passes; "abc", "0" or "70000" fails.
    const int port = settings.value(QLatin1StringView("Service")).trimmed().toInt(&numeric);
    if (!numeric || port <= 0 || port > 65535)
        throw informixError(-908, server);

    const QString login = settings.value(QLatin1StringView("UID"));
    const QString password = settings.value(QLatin1StringView("PWD"));
    bool known = false;
    // Login and password must both match the same account.
    for (const Account &account : accounts())
        known = known || (account.login == login && account.password == password);
    if (!known)
        throw informixError(-951, login + QLatin1Char('@') + host);

    const QString database = settings.value(QLatin1StringView("Database")).trimmed().toLower();
    // An empty database is allowed and gives a session with no current database.
    if (!database.isEmpty() && !databaseNames().contains(database))
        throw informixError(-329);

    // Only one connect at a time checks and rebuilds the files.
    const std::lock_guard lock(connecting_);
    files_->ensure();
    // ensure() may have passed on an earlier call; the header read catches files replaced or
    // removed since then and forces a full check.
    if (!files_->headersCurrent()) {
        files_->invalidate();
        files_->ensure();
    }
    try {
        return std::make_unique<DemoSession>(*files_, database, procedures_);
    } catch (const db::Error &) {
        // Changed under us since they were checked: check (and rebuild) once more.
        files_->invalidate();
        files_->ensure();
        return std::make_unique<DemoSession>(*files_, database, procedures_);
    }
}

} // namespace demo
