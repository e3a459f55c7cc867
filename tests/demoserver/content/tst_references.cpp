/*
 * Checks referential integrity of the demo databases with SQL run on the fixture's combined
 * connection. Declared references come from each database's data dictionary XML, and a fixed list
 * adds columns known by their name alone. For each column, dangling counts values with no matching
 * key in the target, and that count must equal the entry in deliberate(), which lists the
 * references left broken on purpose. Greeting recordings are checked on their own because a
 * greeting is keyed by handler and type together.
 */
#include "contenttest.h"
#include "support/testregistry.h"

#include <QHash>
#include <QTest>

#include <pugixml.hpp>

#include <memory>

// Identifiers in the demo data name rows that exist, except where the demo
// deliberately keeps what a real server keeps after deletions. Checked over
// every reference the dictionary declares and every column whose name alone
// says what it refers to.
class ReferencesTest final : public ContentTest {
    Q_OBJECT

private slots:
    void declaredReferencesResolve_data();
    void declaredReferencesResolve();
    void wellKnownColumnsResolve_data();
    void wellKnownColumnsResolve();
    void greetingRecordingsBelongToGreetings();

private:
    // Values of database.table.column not found in the target's key column.
    qint64 dangling(const QString &database, const QString &table, const QString &column, const QString &target,
                    const QString &key) const;
};

// Counts non-null values in the column that do not appear in the target's key column; a null
// column is not a reference and is left out. The target arrives already qualified with its
// database, while the checked table is qualified here. For example, database db, table t, column
// c, target db.u and key ObjectID give SELECT count(*) FROM db.t WHERE c IS NOT NULL AND c NOT IN
// (SELECT ObjectID FROM db.u).
qint64 ReferencesTest::dangling(const QString &database, const QString &table, const QString &column,
                                const QString &target, const QString &key) const
{
    return fixture().all().count(QStringLiteral("SELECT count(*) FROM %1.%2 WHERE %3 IS NOT NULL AND %3 NOT IN (SELECT %4 FROM %5)")
                                     .arg(database, table, column, key, target));
}

namespace {

// References left dangling on purpose: the number of rows for each.
const QHash<QString, qint64> &deliberate()
{
    // Keys are lower case database.table.column, because both tests lower the names they look up.
    // A reference missing from this table reads as 0 through value(), so it must resolve
    // completely. A listed one must have exactly the count given, neither more nor fewer.
    static const QHash<QString, qint64> counts = {
        {QStringLiteral("orviadirdb.tbl_callaction.targethandlerobjectid"), 1},
        {QStringLiteral("orviadirdb.tbl_routingrule.route_targethandlerobjectid"), 1},
        {QStringLiteral("orviadirdb.tbl_menuentry.callactionobjectid"), 1},
        {QStringLiteral("orviadirdb.tbl_distributionlistmember.memberdistributionlistobjectid"), 1},
        {QStringLiteral("orviadirdb.tbl_distributionlistmember.memberuserobjectid"), 1},
        {QStringLiteral("orviadirdb.tbl_dtmfaccessid.parent_distributionlistobjectid"), 1},
        {QStringLiteral("orviadirdb.tbl_dtmfaccessid.parent_handlerobjectid"), 1},
        {QStringLiteral("orviadirdb.tbl_dtmfaccessid.parent_locationobjectid"), 1},
        {QStringLiteral("orviadirdb.tbl_dtmfaccessid.parent_subscriberobjectid"), 1},
        {QStringLiteral("orviadirdb.tbl_dtmfaccessid.partitionobjectid"), 1},
        {QStringLiteral("orviadirdb.tbl_searchspacemember.partitionobjectid"), 1},
        {QStringLiteral("orviadirdb.tbl_personalcontact.callerglobaluserobjectid"), 1},
        {QStringLiteral("orviambxdb3.tbl_folder.mailboxobjectid"), 4},
        {QStringLiteral("orviambxdb3.tbl_message.mailboxobjectid"), 3},
    };
    return counts;
}

// The column a target is looked up by.
QString keyOf(const QString &target)
{
    // Targets are compared in lower case. The views listed here are keyed by their own identifier
    // column and every other target by ObjectID; for example, vw_mailbox gives MailboxID.
    if (target == QLatin1String("vw_folderinfo"))
        return QStringLiteral("FolderInfoObjectID");
    if (target == QLatin1String("vw_quota"))
        return QStringLiteral("QuotaObjectID");
    if (target == QLatin1String("vw_mailbox"))
        return QStringLiteral("MailboxID");
    if (target == QLatin1String("vw_message"))
        return QStringLiteral("MessageObjectID");
    return QStringLiteral("ObjectID");
}

} // namespace

void ReferencesTest::declaredReferencesResolve_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("database");
    QTest::newRow("directory") << "OrviaDirDB.xml" << "orviadirdb";
    QTest::newRow("dynamic") << "OrviaDynDB.xml" << "orviadyndb";
    // The same dictionary file describes both mailbox stores, so each store is checked against it
    // separately.
    QTest::newRow("mailbox store 1") << "OrviaMbxDB.xml" << "orviambxdb1";
    QTest::newRow("mailbox store 3") << "OrviaMbxDB.xml" << "orviambxdb3";
    QTest::newRow("report") << "OrviaRptDB.xml" << "orviarptdb";
}

void ReferencesTest::declaredReferencesResolve()
{
    QFETCH(QString, file);
    QFETCH(QString, database);
    // The whole dictionary is lowered before parsing, so element, attribute and table names are
    // lower case both in the XPath and in the names built below. They still run as SQL because
    // SQLite matches identifiers without regard to case.
    const QByteArray text = ContentFixture::readText(ContentFixture::assetPath(QStringLiteral("DataDictionary/QTR90/") + file))
                                .toLower().toUtf8();
    pugi::xml_document document;
    QVERIFY(document.load_buffer(text.constData(), static_cast<size_t>(text.size())));
    QStringList unexpected;
    // Each link sits under table/links, so the owning table is the link node's grandparent. The
    // objectid attribute names the referring column, and linkdata's table attribute names the
    // target.
    for (const pugi::xpath_node &link : document.select_nodes("orviadatadictionary/tables/table/links/link")) {
        const QString table = QString::fromUtf8(link.node().parent().parent().attribute("name").value());
        const QString column = QString::fromUtf8(link.node().attribute("objectid").value());
        const QString target = QString::fromUtf8(link.node().child("linkdata").attribute("table").value());
        if (target == QLatin1String("tbl_greeting"))
            continue; // named by handler and type together; checked on its own
        const QString name = database + QLatin1Char('.') + table + QLatin1Char('.') + column;
        const qint64 count = dangling(database, table, column, database + QLatin1Char('.') + target, keyOf(target));
        // Mismatches are collected rather than failing at once, so one run reports every column
        // together with its actual count.
        if (count != deliberate().value(name))
            unexpected << name + QLatin1Char('=') + QString::number(count);
    }
    QCOMPARE(unexpected, QStringList());
}

void ReferencesTest::wellKnownColumnsResolve_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("target");
    // Columns that are understood by their name, without a dictionary entry.
    const QString dir = QStringLiteral("orviadirdb");
    QTest::newRow("subscriber") << dir << "SubscriberObjectID" << "orviadirdb.vw_Subscriber";
    QTest::newRow("location") << dir << "LocationObjectID" << "orviadirdb.vw_Location";
    QTest::newRow("member location") << dir << "MemberLocationObjectID" << "orviadirdb.vw_Location";
    QTest::newRow("partition") << dir << "PartitionObjectID" << "orviadirdb.vw_Partition";
    QTest::newRow("telephone system") << dir << "MediaSwitchObjectID" << "orviadirdb.vw_MediaSwitch";
    QTest::newRow("port group template") << dir << "MediaPortGroupTemplateObjectID" << "orviadirdb.vw_MediaPortGroupTemplate";
    QTest::newRow("encryption key") << dir << "EncryptionKeyObjectID" << "orviadirdb.vw_EncryptionKey";
    QTest::newRow("cluster") << dir << "ClusterMasterObjectID" << "orviadirdb.vm_VMCluster";
    QTest::newRow("administrator list") << dir << "Admin_DistributionListObjectID" << "orviadirdb.tbl_DistributionList";
    QTest::newRow("administrator") << dir << "Admin_UserObjectID" << "orviadirdb.tbl_User";
    // Each mailbox store gets the same four columns. Mailbox and aging policy resolve in the
    // directory database, while folder and message resolve in the store itself.
    for (const char *store : {"orviambxdb1", "orviambxdb2", "orviambxdb3"}) {
        const QString database = QLatin1String(store);
        QTest::newRow(qPrintable(database + " mailbox")) << database << "MailboxObjectID" << "orviadirdb.vw_Mailbox";
        QTest::newRow(qPrintable(database + " folder")) << database << "FolderObjectID" << database + ".vw_Folder";
        QTest::newRow(qPrintable(database + " aging policy")) << database << "AgingPolicyObjectID" << "orviadirdb.vw_MessageAgingPolicy";
        QTest::newRow(qPrintable(database + " message")) << database << "MessageObjectID" << database + ".vw_Message";
    }
}

void ReferencesTest::wellKnownColumnsResolve()
{
    QFETCH(QString, database);
    QFETCH(QString, column);
    QFETCH(QString, target);
    // The key follows the target's table name: for example, a target ending in .vw_Mailbox gives
    // vw_mailbox and so MailboxID. Targets not listed in keyOf use ObjectID.
    const QString key = column == QLatin1String("DigNetObjectID") ? column : keyOf(target.section(QLatin1Char('.'), 1).toLower());
    QStringList unexpected;
    int tables = 0;
    for (const QString &table : fixture().all().column(
             QStringLiteral("SELECT m.name FROM %1.sqlite_master m WHERE m.type = 'table' AND EXISTS "
                            "(SELECT 1 FROM pragma_table_info(m.name, '%1') p WHERE lower(p.name) = lower('%2'))")
                 .arg(database, column))) {
        ++tables;
        // Lowered so the name matches the lower-case keys of deliberate().
        const QString name = (database + QLatin1Char('.') + table + QLatin1Char('.') + column).toLower();
        const qint64 count = dangling(database, table, column, target, key);
        if (count != deliberate().value(name))
            unexpected << name + QLatin1Char('=') + QString::number(count);
    }
    // At least one table must carry the column; otherwise a renamed column would pass with nothing
    // checked.
    QVERIFY(tables > 0);
    QCOMPARE(unexpected, QStringList());
}

void ReferencesTest::greetingRecordingsBelongToGreetings()
{
    // The left join keeps recordings that have no greeting of the same handler and type. For those
    // the greeting side is null, and the recording's own type is listed.
    const QStringList orphans = fixture().all().column(QStringLiteral(
        "SELECT s.GreetingType FROM orviadirdb.tbl_GreetingStreamFile s LEFT JOIN orviadirdb.tbl_Greeting g "
        "ON g.CallHandlerObjectID = s.CallHandlerObjectID AND g.GreetingType = s.GreetingType WHERE g.GreetingType IS NULL"));
    // One recording of a withdrawn greeting type stays behind.
    QCOMPARE(orphans, QStringList{QStringLiteral("9")});
}

KASKEL_TEST(ReferencesTest)
#include "tst_references.moc"
