/*
 * Keeps login rows in the history file and, when a secret store is given, passwords in that store
 * under a key built from local user, server and login. The first store operation that fails sets
 * unavailable_: from then on remember and find no longer touch the store, and takeNotice hands out
 * the warning text a single time. find and recordConnection go straight to the history, so open is
 * expected to have succeeded first.
 */
#include "app/savedlogins.h"

#include "platform/secrets/secretstore.h"

#include <QCoreApplication>

namespace app {

using Outcome = secrets::SecretStore::Outcome;

// Example: user "DOM\Ann", server "Db1" and login "Sa" give the key "dom\ann/db1/Sa".
QString SavedLogins::secretKey(const QString &windowsUser, const QString &server, const QString &login)
{
    // User and host names compare without regard to case; logins do not.
    return windowsUser.toLower() + QLatin1Char('/') + server.toLower() + QLatin1Char('/') + login;
}

QString SavedLogins::open(const QString &path)
{
    const QString error = history_.open(path);
    if (!error.isEmpty())
        return error;
    try {
        // Each old password goes through remember, which returns at once without a store or after
        // an earlier failure, so those passwords are not stored anywhere.
        for (const LoginHistory::Entry &old : history_.takeOldPasswords())
            remember(secretKey(old.windowsLoginName, old.serverName, old.loginName), old.password);
    } catch (const HistoryError &failure) {
        // A read-only file keeps what it holds; it is never written again either.
        qWarning("Old passwords in the login history were not moved: %s",
                 qPrintable(failure.description()));
    }
    return {};
}

std::optional<LoginHistory::Entry> SavedLogins::find(const QString &windowsUser, const QString &server)
{
    std::optional<LoginHistory::Entry> entry = history_.find(windowsUser, server);
    if (!entry || !store_ || unavailable_)
        return entry;
    // The key uses the server and login of the row found, not the caller's server text. An outcome
    // that is neither Done nor Unavailable leaves the entry's password as the history gave it.
    const auto reading = store_->read(secretKey(windowsUser, entry->serverName, entry->loginName));
    if (reading.outcome == Outcome::Done)
        entry->password = reading.secret;
    else if (reading.outcome == Outcome::Unavailable)
        unavailable_ = true;
    return entry;
}

void SavedLogins::recordConnection(const QString &windowsUser, const QString &server,
                                   const QString &login, const QString &port, const QString &password)
{
    history_.recordConnection(windowsUser, server, login, port);
    remember(secretKey(windowsUser, server, login), password);
}

void SavedLogins::remember(const QString &key, const QString &password)
{
    if (!store_ || unavailable_)
        return;
    // Any outcome other than Done, not only Unavailable, stops later writes and reads.
    if (store_->write(key, password) != Outcome::Done)
        unavailable_ = true;
}

QString SavedLogins::takeNotice()
{
    // The result is empty while the store has answered, and after the notice was taken once.
    if (!unavailable_ || told_)
        return {};
    told_ = true;
    return QCoreApplication::translate(
        "SavedLogins",
        "Your password is not remembered: no secret store (keyring) answers on this computer. "
        "Type the password each time you log in.");
}

} // namespace app
