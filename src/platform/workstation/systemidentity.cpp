/*
 * Reads this machine's and its user's identity from the operating system afresh at each call. The
 * host name is split into a computer name and a DNS domain. On Unix, the number of distinct
 * logged-on users comes from the utmpx database, and the user name comes from the password
 * database. Fields these reads do not set keep their defaults.
 */
#include "platform/workstation/systemidentity.h"

#include <QSet>
#include <QStringList>
#include <QSysInfo>
#include <QVersionNumber>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#include <utmpx.h>
#endif

namespace workstation {

namespace {

// How many different users have a session on this machine now.
long loggedOnUsers()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_ANDROID)
    // A set, so a user with several sessions counts once.
    QSet<QString> users;
    // Rewinds to the first entry; endutxent below closes the database again.
    setutxent();
    while (const utmpx *entry = getutxent()) {
        if (entry->ut_type != USER_PROCESS)
            continue;
        // The name fills its field without a terminating zero when it is long.
        const char *name = entry->ut_user;
        // The search is bounded by the field's size because a full-length name has no terminating
        // zero.
        const char *end = std::find(name, name + sizeof entry->ut_user, '\0');
        users.insert(QString::fromLocal8Bit(QByteArrayView(name, end)));
    }
    endutxent();
    return users.size();
#else
    // No count is read here, so it is 0.
    return 0;
#endif
}

QString currentUserName()
{
#ifdef Q_OS_UNIX
    // The account the program runs as; the environment can lie, the password database does not.
    if (const passwd *entry = getpwuid(geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    // Only when the password database has no entry for the account.
    return qEnvironmentVariable("USER");
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

} // namespace

std::pair<QString, QString> SystemIdentity::splitHostName(const QString &hostName)
{
    // For example, "alpha.beta.gamma" gives ("alpha", "beta.gamma"), and a name without a dot
    // gives an empty domain.
    const qsizetype dot = hostName.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return {hostName, QString()};
    return {hostName.left(dot), hostName.mid(dot + 1)};
}

std::optional<MachineIdentity> SystemIdentity::readMachine()
{
    const QString hostName = QSysInfo::machineHostName();
    if (hostName.isEmpty())
        return std::nullopt;
    MachineIdentity machine;
    std::tie(machine.computerName, machine.domain) = splitHostName(hostName);
    machine.loggedOnUsers = loggedOnUsers();
    // Only the leading numbers count: "6.5.0-generic" gives 6 and 5, and text without a leading
    // number gives 0 and 0.
    const QVersionNumber kernel = QVersionNumber::fromString(QSysInfo::kernelVersion());
    machine.verMajor = kernel.majorVersion();
    machine.verMinor = kernel.minorVersion();
    return machine;
}

std::optional<UserIdentity> SystemIdentity::readUser()
{
    const QString userName = currentUserName();
    if (userName.isEmpty())
        return std::nullopt;
    UserIdentity user;
    user.userName = userName;
    // The logon domain is the host's DNS domain.
    user.logonDomain = splitHostName(QSysInfo::machineHostName()).second;
    return user;
}

} // namespace workstation
