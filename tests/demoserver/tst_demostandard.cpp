/*
 * Builds the shipped demo server once in a temporary folder and then checks it through db
 * sessions. initTestCase prepares a DemoDriver from the assets under KASKEL_SOURCE_DIR and opens
 * the shared session_. The data-driven slots use that session, or connections of their own per
 * database, to check the catalogues, the statements the program sends, the configuration and
 * directory procedures, and a walk over every shipped procedure. Slots that touch driver_ or
 * session_ need initTestCase to have succeeded, since both are only set there. The procedure tests
 * change shared data, so each reads the counts it compares against just before its own call.
 */
#include "demofixture.h"
#include "procedurewalk.h"

#include "demoserver/contentsource.h"
#include "demoserver/databases.h"
#include "demoserver/demodriver.h"
#include "demoserver/procedures.h"
#include "support/testregistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>

namespace {

// Root of the shipped demo assets. If KASKEL_SOURCE_DIR is unset, qEnvironmentVariable returns an
// empty string and the path becomes "/assets/demo", which the existence check in initTestCase then
// rejects.
QString assetFolder()
{
    return qEnvironmentVariable("KASKEL_SOURCE_DIR") + QStringLiteral("/assets/demo");
}

// Reads the first column of the first row as a number, for count(*) queries. QList::value returns
// a default-constructed value when the index is out of range, so an empty result gives 0 instead
// of reading out of bounds.
qint64 count(db::Session &session, const QString &sql)
{
    return DemoFixture::rows(session, sql).value(0).value(0).toLongLong();
}

} // namespace

// The demo server as it ships: the shipped schema scripts, procedure sources
// and generator, built once for this program.
class DemoStandardContentTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // One known schema script is checked first, so a wrong asset folder fails here with a
        // plain message rather than somewhere inside prepare.
        QVERIFY(QFile::exists(assetFolder() + QStringLiteral("/schema/orviadirdb.sql")));
        // The driver builds into folder_, which lives as long as the test object, from content
        // assembled out of the shipped assets.
        driver_ = std::make_unique<demo::DemoDriver>(folder_.path(), demo::standardContent(assetFolder()));
        QElapsedTimer timer;
        timer.start();
        try {
            // prepare must finish before connect. Either can throw db::Error, and the catch turns
            // that into a failure carrying the error's description. The 5 given to connect here is
            // passed unchanged on every connect and execute in this test. session_ is then reused
            // by every later slot that takes no database of its own.
            driver_->prepare();
            session_ = driver_->connect(DemoFixture::connectionString(), 5);
        } catch (const db::Error &error) {
            QFAIL(qPrintable(error.description()));
        }
        qInfo("demo built in %lld ms", timer.elapsed());
    }

    // One row per database name, so each catalogue is checked on its own connection.
    void catalogueOfEveryDatabase_data()
    {
        QTest::addColumn<QString>("database");
        for (const QString &database : demo::databaseNames())
            QTest::newRow(qPrintable(database)) << database;
    }

    void catalogueOfEveryDatabase()
    {
        QFETCH(QString, database);
        // A session of its own on the named database, released when the slot returns.
        std::unique_ptr<db::Session> session = driver_->connect(DemoFixture::connectionString(database), 5);
        // Each database must hold tables with tabid 100 or above. Every catalogued table must have
        // at least one row in syscolumns, and every table with tabtype 'V' must have a definition
        // in sysviews.
        QVERIFY(count(*session, QStringLiteral("select count(*) from systables where tabid >= 100")) > 0);
        QCOMPARE(count(*session, QStringLiteral("select count(*) from systables t where not exists "
                                                "(select 1 from syscolumns c where c.tabid = t.tabid)")),
                 qint64(0));
        QCOMPARE(count(*session, QStringLiteral("select count(*) from systables t where t.tabtype = 'V' and not "
                                                "exists (select 1 from sysviews v where v.tabid = t.tabid)")),
                 qint64(0));

        // Every shipped source is in the catalogue, whole.
        const QDir sources(assetFolder() + QStringLiteral("/procedures/") + demo::contentName(database));
        // The shipped sources are the .spl files in the folder named by contentName for this
        // database. Their number must equal the row count of sysprocedures.
        const QStringList files = sources.entryList({QStringLiteral("*.spl")}, QDir::Files);
        QCOMPARE(count(*session, QStringLiteral("select count(*) from sysprocedures")), qint64(files.size()));
        for (const QString &file : files) {
            QFile source(sources.filePath(file));
            QVERIFY(source.open(QIODevice::ReadOnly));
            // Names are looked up in lower case. For example, csp_GetDirectoryCounts.spl becomes
            // csp_getdirectorycounts.
            const QString name = QFileInfo(file).completeBaseName().toLower();
            QString text;
            // The stored text comes in pieces in sysprocbody. Rows with datakey 'T' are joined in
            // seqno order, and the result must equal the whole file decoded as UTF-8.
            for (const QVariantList &piece : DemoFixture::rows(
                     *session, QStringLiteral("select b.data from sysprocbody b, sysprocedures p where "
                                              "b.procid = p.procid and p.procname = '%1' and b.datakey = 'T' "
                                              "order by b.seqno")
                                   .arg(name)))
                text += piece[0].toString();
            QCOMPARE(text, QString::fromUtf8(source.readAll()));
        }
    }

    // Statements written exactly as the program sends them, mixed letter case included. Each must
    // return at least one row on the default session.
    void statementsOfTheProgram_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::newRow("view list") << "select tabname, tabid from systables where tabname like 'vw_%' order by tabname";
        QTest::newRow("table list") << "select tabname,tabid from systables where tabname like 'tbl_%' order by tabname";
        QTest::newRow("completion list") << "select tabname, tabid from systables where tabname like 'vw_%' or "
                                            "tabname like 'tbl_%' order by tabname";
        QTest::newRow("completion columns") << "SELECT ColName, tabID FROM SysColumns ORDER BY ColName";
        QTest::newRow("table number") << "select tabid, tabname from systables WHERE tabname='vw_user'";
        QTest::newRow("mailbox stores") << "SELECT MailDatabase FROM tbl_MailboxStoreMap";
        QTest::newRow("keep-alive") << "SELECT DisplayName FROM VW_Location";
        QTest::newRow("server version") << "SELECT * FROM vw_Schemainformation WHERE IsCurrent=1";
        QTest::newRow("procedure list") << "select procname, procid from sysprocedures where procname like 'csp_%' "
                                           "order by procname";
        QTest::newRow("configuration root") << "SELECT * FROM vw_Configuration WHERE Type=1";
        QTest::newRow("object view filter")
            << "SELECT FIRST 500 ObjectID, Alias, DisplayName, FirstName, LastName, DTMFAccessID, "
               "CallHandlerObjectID FROM vw_Subscriber WHERE fn_tolower(Alias) LIKE '%a%'";
        QTest::newRow("first hundred of a view") << "SELECT FIRST 100 Alias, objectid, DisplayName FROM vw_User";
        // Reads another database through the database:table form, so cross-database reads must
        // work from the default connection.
        QTest::newRow("a mailbox store from the directory")
            << "select first 1 Subject, Sender from OrviaMbxDb1:tbl_Message";
    }

    void statementsOfTheProgram()
    {
        QFETCH(QString, statement);
        try {
            // An empty result fails as well as a refusal. A refusal's failure message leads with
            // the error number.
            QVERIFY(!DemoFixture::rows(*session_, statement).isEmpty());
        } catch (const db::Error &error) {
            QFAIL(qPrintable(QStringLiteral("%1 %2").arg(error.number()).arg(error.description())));
        }
    }

    // Each row names a modify procedure and the configuration Type whose leaf it targets. It also
    // gives the value literal as written into the call, the vw_Configuration column that holds it,
    // and the QVariant expected back.
    void configurationProcedures_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("value");  // as the execution window writes it
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("stored");

        QTest::newRow("bool") << "csp_ConfigurationModifyBool" << 11 << "'1'" << "ValueBool" << QVariant(true);
        QTest::newRow("long") << "csp_ConfigurationModifyLong" << 3 << "'42'" << "ValueLong" << QVariant(qint64(42));
        QTest::newRow("string") << "csp_ConfigurationModifyString" << 8 << "'hello, world'::lvarchar" << "ValueString"
                                << QVariant(QStringLiteral("hello, world"));
        QTest::newRow("date") << "csp_ConfigurationModifyDate" << 7 << "'2024-05-06 07:08:09'" << "ValueDate"
                              << QVariant(QStringLiteral("2024-05-06 07:08:09"));
        QTest::newRow("float") << "csp_ConfigurationModifyFloat" << 5 << "'2.5'" << "ValueFloat" << QVariant(2.5);
        // The GUID goes in upper case and must come back lower-cased.
        QTest::newRow("guid") << "csp_ConfigurationModifyGuid" << 88 << "'0F8FAD5B-D9CB-469F-A165-70867728950E'"
                              << "ValueGUID" << QVariant(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
        // csp_ConfigurationModifyValue takes text and stores it in the column of the target's own
        // type. For example, '17' must come back as qint64 17 in ValueLong, and 'f' as false in
        // ValueBool.
        QTest::newRow("value given to a long") << "csp_ConfigurationModifyValue" << 3 << "'17'::lvarchar"
                                               << "ValueLong" << QVariant(qint64(17));
        QTest::newRow("value given to a bool") << "csp_ConfigurationModifyValue" << 11 << "'f'::lvarchar"
                                               << "ValueBool" << QVariant(false);
        QTest::newRow("value given to a string") << "csp_ConfigurationModifyValue" << 8 << "'x'::lvarchar"
                                                 << "ValueString" << QVariant(QStringLiteral("x"));
    }

    void configurationProcedures()
    {
        QFETCH(QString, procedure);
        QFETCH(int, type);
        QFETCH(QString, value);
        QFETCH(QString, column);
        QFETCH(QVariant, stored);
        // Picks the first leaf (HasChildNodes=0) of the wanted Type by FullName, so every run
        // targets the same value. Nodes with children are left out.
        const QList<QVariantList> leaf = DemoFixture::rows(
            *session_, QStringLiteral("SELECT FIRST 1 ObjectID, FullName FROM vw_Configuration WHERE Type=%1 and "
                                      "HasChildNodes=0 ORDER BY FullName").arg(type));
        QVERIFY2(!leaf.isEmpty(), "no configuration value of the type");
        const QString id = leaf[0][0].toString();
        const QString fullName = leaf[0][1].toString();
        // Row counts before the call. The change log and the audit log are reached through the
        // orviadyndb: and orviarptdb: prefixes from the default session.
        const qint64 changes = count(*session_, QStringLiteral("select count(*) from orviadyndb:tbl_ConfigurationChange"));
        const qint64 audits = count(*session_, QStringLiteral("select count(*) from orviarptdb:tbl_AuditLog"));

        try {
            // The audit alias given here is what the audit row check below expects to find.
            session_->execute(QStringLiteral("execute procedure %1( pFullName='%2',pValue=%3,pAuditAlias='DEMO-tester',"
                                             "pAuditComponent='TAVLO')")
                                  .arg(procedure, fullName, value),
                              5);
        } catch (const db::Error &error) {
            QFAIL(qPrintable(QStringLiteral("%1 %2").arg(error.number()).arg(error.description())));
        }
        // After the call, the column must hold exactly the expected value: one row, one column.
        QCOMPARE(DemoFixture::rows(*session_, QStringLiteral("SELECT %1 FROM vw_Configuration WHERE FullName='%2'")
                                                  .arg(column, fullName)),
                 (QList<QVariantList>{{stored}}));
        // At least one change row must point at the modified value's ObjectID.
        QCOMPARE(count(*session_, QStringLiteral("select count(*) from orviadyndb:tbl_ConfigurationChange "
                                                 "where ConfigurationObjectID = '%1'").arg(id)) > 0,
                 true);
        // Exactly one change row is added per call in total, not just for this value.
        QCOMPARE(count(*session_, QStringLiteral("select count(*) from orviadyndb:tbl_ConfigurationChange")), changes + 1);
        // The new audit row is found by RecordID audits + 1, so record ids are taken to run from 1
        // without gaps. For example, with 12 rows before the call, the new row must be RecordID
        // 13, naming the procedure, the alias and the value's full name.
        QCOMPARE(DemoFixture::rows(*session_, QStringLiteral("select ProcedureName, AuditAlias, Description from "
                                                             "orviarptdb:tbl_AuditLog where RecordID = %1")
                                                  .arg(audits + 1)),
                 (QList<QVariantList>{{procedure, QStringLiteral("DEMO-tester"), fullName}}));
    }

    void configurationRefusals_data()
    {
        QTest::addColumn<QString>("procedure");
        // number is the expected error number. message is the expected text, where a %1 is
        // replaced by the full name.
        QTest::addColumn<int>("type"); // of the value named; 0 names a value that does not exist
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("message"); // %1 is the full name

        // Type 8 selects a string value, as in the rows above, so the Long modifier must refuse
        // it.
        QTest::newRow("a value of another type") << "csp_ConfigurationModifyLong" << 8 << "'1'" << -746
                                                 << "%1 is not a value of type Long";
        QTest::newRow("a name that is no value") << "csp_ConfigurationModifyString" << 0 << "'x'" << -746
                                                 << "No configuration value is named %1";
        QTest::newRow("a folder") << "csp_ConfigurationModifyString" << 1 << "'x'" << -746
                                  << "No configuration value is named %1";
        QTest::newRow("yes or no out of range") << "csp_ConfigurationModifyBool" << 11 << "'2'" << -746
                                                << "A yes or no value must be 0 or 1";
        // -1213 is the server's own conversion error, not a RAISE message from the procedure.
        QTest::newRow("text for a number") << "csp_ConfigurationModifyLong" << 3 << "'many'" << -1213
                                           << "A character to numeric conversion process failed.";
        // With braces the GUID is 38 characters, two more than the 36 of the plain form.
        QTest::newRow("guid with braces is too long for its parameter")
            << "csp_ConfigurationModifyGuid" << 88 << "'{0F8FAD5B-D9CB-469F-A165-70867728950E}'" << -1279
            << "Value exceeds string column length.";
    }

    void configurationRefusals()
    {
        QFETCH(QString, procedure);
        QFETCH(int, type);
        QFETCH(QString, value);
        QFETCH(int, number);
        QFETCH(QString, message);
        // Kept as is for type 0, which names no existing value.
        QString fullName = QStringLiteral("System.NoSuchValue");
        if (type != 0) {
            // Takes the last FullName of the type in descending order, without a leaf filter, so
            // nodes with children can be chosen.
            fullName = DemoFixture::rows(*session_, QStringLiteral("SELECT FIRST 1 FullName FROM vw_Configuration "
                                                                   "WHERE Type=%1 ORDER BY FullName DESC").arg(type))
                           .value(0)
                           .value(0)
                           .toString();
        }
        // The whole row is snapshotted as text before the call and compared after it, so a refused
        // call must change nothing. For a missing name both snapshots are empty.
        const QString before = DemoFixture::joined(DemoFixture::rows(
            *session_, QStringLiteral("SELECT * FROM vw_Configuration WHERE FullName='%1'").arg(fullName)));
        // refusal gives the error number and message of the failed call as a pair.
        const auto [gotNumber, gotMessage] = DemoFixture::refusal(
            *session_, QStringLiteral("execute procedure %1( pFullName='%2',pValue=%3)").arg(procedure, fullName, value));
        QCOMPARE(gotNumber, long(number));
        // Only templates with %1 get the name. QString::arg on text without a placeholder warns
        // and leaves the text unchanged.
        QCOMPARE(gotMessage, message.contains(QStringLiteral("%1")) ? message.arg(fullName) : message);
        QCOMPARE(DemoFixture::joined(DemoFixture::rows(
                     *session_, QStringLiteral("SELECT * FROM vw_Configuration WHERE FullName='%1'").arg(fullName))),
                 before);
    }

    void directoryProcedures()
    {
        // csp_GetDirectoryCounts must return one row of three counts. They are compared with
        // direct counts of users, of call handlers that are neither primary nor templates, and of
        // distribution lists.
        const QList<QVariantList> counts =
            DemoFixture::rows(*session_, QStringLiteral("execute function csp_GetDirectoryCounts()"));
        QCOMPARE(counts, (QList<QVariantList>{{count(*session_, QStringLiteral("select count(*) from tbl_UserSubscriber")),
                                                count(*session_, QStringLiteral("select count(*) from tbl_CallHandler "
                                                                                "where IsPrimary = 0 and IsTemplate = 0")),
                                                count(*session_, QStringLiteral("select count(*) from tbl_DistributionList"))}}));
        // Run again through execute to read the column metadata. The first column must be named
        // users.
        std::unique_ptr<db::Cursor> named = session_->execute(QStringLiteral("execute function csp_GetDirectoryCounts()"), 5);
        QCOMPARE(named->columns()[0].name, QStringLiteral("users"));

        // The lowest ObjectID gives a fixed user. The rename must report one row, and the new name
        // is read back from tbl_GlobalUser under that same ObjectID.
        const QString user = DemoFixture::rows(*session_, QStringLiteral("select first 1 ObjectID from tbl_User "
                                                                         "order by ObjectID"))[0][0].toString();
        QCOMPARE(DemoFixture::rows(*session_, QStringLiteral("execute procedure csp_UserModifyDisplayName( pObjectID='%1',"
                                                             "pDisplayName='Renamed Person')").arg(user)),
                 (QList<QVariantList>{{qint64(1)}}));
        QCOMPARE(DemoFixture::rows(*session_, QStringLiteral("select DisplayName from tbl_GlobalUser where ObjectID='%1'")
                                                  .arg(user)),
                 (QList<QVariantList>{{QStringLiteral("Renamed Person")}}));
        // An unknown identifier is refused with -746 and a message that names it.
        QCOMPARE(DemoFixture::refusal(*session_, QStringLiteral("execute procedure csp_UserModifyDisplayName("
                                                                "pObjectID='nobody', pDisplayName='x')")),
                 std::make_pair(-746L, QStringLiteral("No user has the identifier nobody")));

        const QString list = DemoFixture::rows(*session_, QStringLiteral("select first 1 ObjectID from "
                                                                         "tbl_DistributionList"))[0][0].toString();
        // The add returns one row whose first column is the new member row's ObjectID. That
        // ObjectID must link the list to the user exactly once.
        const QList<QVariantList> member = DemoFixture::rows(
            *session_, QStringLiteral("execute function csp_DistributionListMemberAdd(pDistributionListObjectID='%1', "
                                      "pMemberObjectID='%2')").arg(list, user));
        QCOMPARE(member.size(), 1);
        QCOMPARE(count(*session_, QStringLiteral("select count(*) from tbl_DistributionListMember where ObjectID='%1' "
                                                 "and MemberUserObjectID='%2'").arg(member[0][0].toString(), user)),
                 qint64(1));

        // csp_AuditWrite, called with just a procedure name and a target, must add exactly one
        // audit row.
        const qint64 audits = count(*session_, QStringLiteral("select count(*) from orviarptdb:tbl_AuditLog"));
        session_->execute(QStringLiteral("execute procedure csp_AuditWrite( pProcedureName='by hand',pTarget='t')"), 5);
        QCOMPARE(count(*session_, QStringLiteral("select count(*) from orviarptdb:tbl_AuditLog where "
                                                 "ProcedureName = 'by hand'")),
                 qint64(1));
        QCOMPARE(count(*session_, QStringLiteral("select count(*) from orviarptdb:tbl_AuditLog")), audits + 1);

        const QString partition = DemoFixture::rows(*session_, QStringLiteral("select first 1 PartitionObjectID from "
                                                                              "tbl_DtmfAccessId"))[0][0].toString();
        // The next DTMF access id for a partition taken from existing data must be four characters
        // long and not yet used in that partition.
        const QString extension = DemoFixture::rows(
            *session_, QStringLiteral("execute function csp_GetNextDtmfAccessId('%1')").arg(partition))[0][0].toString();
        QCOMPARE(extension.size(), 4);
        QCOMPARE(count(*session_, QStringLiteral("select count(*) from tbl_DtmfAccessId where PartitionObjectID='%1' "
                                                 "and DTMFAccessID='%2'").arg(partition, extension)),
                 qint64(0));
    }

    // Every shipped procedure, called with arguments from the demo's own data,
    // does what its source says, or refuses with its RAISE message; nothing of
    // a refused call stays behind.
    void everyShippedProcedure_data() { addProcedureWalkRows(); }

    // Each row gives the database to connect to, an optional setup statement, the call, an
    // optional check query and the expected text.
    void everyShippedProcedure()
    {
        QFETCH(QString, database);
        QFETCH(QString, setup);
        QFETCH(QString, call);
        QFETCH(QString, check);
        QFETCH(QString, expected);
        std::unique_ptr<db::Session> session = driver_->connect(DemoFixture::connectionString(database), 5);
        // The setup result is discarded; only its effect on the data matters.
        if (!setup.isEmpty())
            DemoFixture::rows(*session, setup);
        // Without a check query, the count of catalogue tables serves as the probe. That way a
        // refused call is still shown to leave no table behind.
        const QString probe = check.isEmpty() ? QStringLiteral("select count(*) from systables") : check;
        const QString before = DemoFixture::joined(DemoFixture::rows(*session, probe));
        QString got;
        try {
            got = DemoFixture::joined(DemoFixture::rows(*session, call));
        } catch (const db::Error &error) {
            // A refusal becomes text of the form 'refused <number>: <description>', matching the
            // expected strings. The probe must then read exactly as before the call.
            got = QStringLiteral("refused %1: %2").arg(error.number()).arg(error.description());
            QCOMPARE(DemoFixture::joined(DemoFixture::rows(*session, probe)), before);
        }
        // When the call went through and a check query exists, a non-empty expected is matched
        // against what check reads after the call. An empty expected instead means the call's own
        // result must equal a fresh run of check.
        if (!got.startsWith(QLatin1String("refused")) && !check.isEmpty())
            got = expected.isEmpty() ? got : DemoFixture::joined(DemoFixture::rows(*session, check));
        QCOMPARE(got, expected.isEmpty() ? DemoFixture::joined(DemoFixture::rows(*session, check)) : expected);
    }

    // Every .spl file in every database folder must be covered by some walk tag. The first
    // space-separated word of a tag, lower-cased, is the procedure it covers; for example, a tag
    // beginning "csp_AuditWrite " covers csp_auditwrite.spl.
    void walkCoversEveryProcedure()
    {
        QSet<QString> walked;
        for (const QString &tag : procedureWalkTags())
            walked.insert(tag.section(QLatin1Char(' '), 0, 0).toLower());
        const QDir root(assetFolder() + QStringLiteral("/procedures"));
        // NoDotAndDotDot keeps "." and ".." out of the database folders.
        for (const QString &database : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            for (const QString &file : QDir(root.filePath(database)).entryList({QStringLiteral("*.spl")}, QDir::Files))
                QVERIFY2(walked.contains(QFileInfo(file).completeBaseName().toLower()), qPrintable(file));
        }
    }

private:
    const demo::Procedures procedures_ = demo::Procedures::standard();
    // Declared before driver_. Members are destroyed in reverse order, so the folder outlives the
    // driver that builds in it.
    QTemporaryDir folder_;
    std::unique_ptr<demo::DemoDriver> driver_;
    // Declared last, so the shared session is released before the driver.
    std::unique_ptr<db::Session> session_;
};

KASKEL_TEST(DemoStandardContentTest)
#include "tst_demostandard.moc"
