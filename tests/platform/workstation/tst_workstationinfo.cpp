/*
 * Checks WorkStationInfo against the live operating system and against a scripted identity source.
 * The live test compares the user, host and domain with getpwuid and gethostname. The scripted
 * tests use ChangingSource, whose references let the test change identities and failure flags
 * between reads. They show that values are read at construction and again only on Refresh. A
 * failed read leaves that part's earlier values in place, or empty if it was never read.
 */
#include "platform/workstation/systemidentity.h"
#include "platform/workstation/workstationinfo.h"
#include "support/testregistry.h"

#include <QTest>

#include <pwd.h>
#include <unistd.h>

using workstation::MachineIdentity;
using workstation::UserIdentity;
using workstation::WorkStationInfo;

namespace {

// Identities the test changes between reads, as a logon of another user would.
// Each read can be made to fail.
class ChangingSource final : public workstation::IdentitySource {
public:
    // Holds references, not copies, so the caller's objects must outlive the source. Any change
    // made to them shows up on the next read.
    ChangingSource(MachineIdentity &machine, UserIdentity &user, bool &machineFails, bool &userFails)
        : machine_(machine), user_(user), machineFails_(machineFails), userFails_(userFails)
    {
    }

    std::optional<MachineIdentity> readMachine() override
    {
        return machineFails_ ? std::nullopt : std::optional(machine_);
    }
    std::optional<UserIdentity> readUser() override
    {
        return userFails_ ? std::nullopt : std::optional(user_);
    }

private:
    MachineIdentity &machine_;
    UserIdentity &user_;
    bool &machineFails_;
    bool &userFails_;
};

class WorkStationInfoTest final : public QObject {
    Q_OBJECT

private slots:
    void readsTheOperatingSystem();
    void hostNameSplit_data();
    void hostNameSplit();
    void refreshPicksUpChanges();
    void failedReadKeepsItsLevel();
};

void WorkStationInfoTest::readsTheOperatingSystem()
{
    const WorkStationInfo info;
    const passwd *account = getpwuid(geteuid());
    QVERIFY(account);
    QCOMPARE(info.UserName(), QString::fromLocal8Bit(account->pw_name));

    char host[256] = {};
    // One byte is held back from gethostname so the zero-filled buffer stays terminated even if
    // the name is cut short.
    QCOMPARE(gethostname(host, sizeof host - 1), 0);
    const QString hostName = QString::fromLocal8Bit(host);
    // The computer name is the text before the first dot and the domain is everything after it. A
    // name without a dot gives an empty domain.
    QCOMPARE(info.ComputerName(), hostName.section(QLatin1Char('.'), 0, 0));
    QCOMPARE(info.Domain(), hostName.section(QLatin1Char('.'), 1));
    QCOMPARE(info.LogonDomain(), info.Domain());
    QVERIFY(info.VerMajor() > 0);
    QVERIFY(info.LoggedOnUsers() >= 0);
}

void WorkStationInfoTest::hostNameSplit_data()
{
    QTest::addColumn<QString>("hostName");
    QTest::addColumn<QString>("computer");
    QTest::addColumn<QString>("domain");

    QTest::newRow("plain name") << "vmsrv01" << "vmsrv01" << "";
    QTest::newRow("dns name") << "ws17.corp.example.com" << "ws17" << "corp.example.com";
    // The dot is dropped as a separator, so nothing follows it and the domain is empty rather than
    // a dot.
    QTest::newRow("trailing dot") << "ws17." << "ws17" << "";
}

void WorkStationInfoTest::hostNameSplit()
{
    QFETCH(QString, hostName);
    QFETCH(QString, computer);
    QFETCH(QString, domain);

    const auto [computerName, domainName] = workstation::SystemIdentity::splitHostName(hostName);
    QCOMPARE(computerName, computer);
    QCOMPARE(domainName, domain);
}

void WorkStationInfoTest::refreshPicksUpChanges()
{
    // The numbers include one logged-on user and minor version 1, which the checks below rely on.
    MachineIdentity machine{QStringLiteral("WS17"), QStringLiteral("CORP"), {}, 1, 0, 6, 1};
    UserIdentity user{QStringLiteral("alice"), QStringLiteral("CORP"), {}, {}};
    bool machineFails = false;
    bool userFails = false;
    WorkStationInfo info(std::make_unique<ChangingSource>(machine, user, machineFails, userFails));
    QCOMPARE(info.UserName(), QStringLiteral("alice"));

    user.userName = QStringLiteral("bob");
    // The user part and the machine part both change, so Refresh must be shown to reread each of
    // them.
    machine.loggedOnUsers = 2;
    // Until Refresh the first reading stands.
    QCOMPARE(info.UserName(), QStringLiteral("alice"));
    QCOMPARE(info.LoggedOnUsers(), 1L);

    info.Refresh();
    QCOMPARE(info.UserName(), QStringLiteral("bob"));
    QCOMPARE(info.LoggedOnUsers(), 2L);
    // Fields that did not change come through the Refresh unchanged.
    QCOMPARE(info.ComputerName(), QStringLiteral("WS17"));
    QCOMPARE(info.VerMinor(), 1L);
}

void WorkStationInfoTest::failedReadKeepsItsLevel()
{
    MachineIdentity machine{QStringLiteral("WS17"), QStringLiteral("CORP"), {}, 1, 0, 6, 1};
    UserIdentity user{QStringLiteral("alice"), QStringLiteral("CORP"), {}, {}};
    bool machineFails = false;
    // The user read fails at construction, so the user fields start empty while the machine fields
    // are filled.
    bool userFails = true;
    WorkStationInfo info(std::make_unique<ChangingSource>(machine, user, machineFails, userFails));
    // Never read: empty.
    QCOMPARE(info.UserName(), QString());
    QCOMPARE(info.ComputerName(), QStringLiteral("WS17"));

    userFails = false;
    // Now the user read succeeds and the machine read fails. The user fields pick up alice, while
    // the computer name stays WS17 although the source now says WS18.
    machineFails = true;
    machine.computerName = QStringLiteral("WS18");
    info.Refresh();
    QCOMPARE(info.UserName(), QStringLiteral("alice"));
    QCOMPARE(info.LogonDomain(), QStringLiteral("CORP"));
    QCOMPARE(info.ComputerName(), QStringLiteral("WS17"));
}

} // namespace

KASKEL_TEST(WorkStationInfoTest)
#include "tst_workstationinfo.moc"
