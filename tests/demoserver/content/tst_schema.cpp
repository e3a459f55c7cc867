/*
 * Checks the demo server's content databases against what the program expects to read: declared
 * column types, views that run, named tables and views, and the program's own queries. Data-driven
 * slots take their rows from the matching _data slot, and everyViewSelects reuses the per-database
 * rows of declaredTypesAreServerTypes. Two kinds of session come from fixture(): all(), where a
 * database is reached by qualifying names with it, and on(database), an owned session on one
 * database where unqualified names resolve there. Each check gathers every failure into a list and
 * compares it with an empty list at the end.
 */
#include "contenttest.h"
#include "demoserver/content/landmarks.h"
#include "support/testregistry.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace landmarks = demo::landmarks;

// The schema scripts: that they build, use the server's type names, and hold
// every object and column that the program reads.
class SchemaTest final : public ContentTest {
    Q_OBJECT

private slots:
    // QtTest runs each slot once per row that its _data partner adds, and the slot fetches that
    // row's values with QFETCH under the names given to addColumn.
    void declaredTypesAreServerTypes_data();
    void declaredTypesAreServerTypes();
    void everyViewSelects_data();
    void everyViewSelects();
    void objectsTheProgramNamesExist();
    void tablesMapToTheirViews();
    void queriesOfTheProgramFindRows_data();
    void queriesOfTheProgramFindRows();

private:
};

void SchemaTest::declaredTypesAreServerTypes_data()
{
    // One column and one row per content database; the row tag is the database name, so a failure
    // names the database it happened in.
    QTest::addColumn<QString>("database");
    for (const QString &database : ContentFixture::databases())
        QTest::newRow(qPrintable(database)) << database;
}

// Column types are the server's own, which the demo server maps to field types.
void SchemaTest::declaredTypesAreServerTypes()
{
    QFETCH(QString, database);
    // Anchored at both ends and case-sensitive, so the whole declared type must be one alternative
    // as written: CHAR(36) and DECIMAL(10,2) pass, while NVARCHAR(20, 4), SMALLFLOAT, DATETIME
    // HOUR TO SECOND, DECIMAL(10, 2) with a space or a lower-case integer fail. Static, so the
    // pattern is compiled once for all rows.
    static const QRegularExpression known(QStringLiteral(
        R"(^(CHAR\(\d+\)|VARCHAR\(\d+\)|LVARCHAR\(\d+\)|DECIMAL\(\d+,\d+\)|TEXT|BYTE|INTEGER|SMALLINT|BIGINT|)"
        R"(SERIAL|BOOLEAN|FLOAT|DATE|DATETIME YEAR TO SECOND)$)"));
    QStringList unknown;
    const Session &session = fixture().all();
    // The all-databases session is used here, so sqlite_master is qualified with the row's
    // database to list only that database's tables.
    for (const QString &table : session.column(
             QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table'").arg(database))) {
        for (const QString &row : session.rows(
                 QStringLiteral("SELECT name, type FROM pragma_table_info('%1', '%2')").arg(table, database))) {
            if (!known.match(row.section(QLatin1Char('|'), 1)).hasMatch())
                unknown << table + QLatin1Char('.') + row;
        }
    }
    // Comparing the collected list with an empty one makes a failure print every offending column
    // at once instead of stopping at the first.
    QCOMPARE(unknown, QStringList());
}

void SchemaTest::everyViewSelects_data()
{
    // Same databases, same row tags.
    declaredTypesAreServerTypes_data();
}

void SchemaTest::everyViewSelects()
{
    QFETCH(QString, database);
    // A session on the row's database alone, so the unqualified sqlite_master below lists that
    // database's views; the unique_ptr closes it when the slot ends.
    const std::unique_ptr<Session> session = fixture().on(database);
    QStringList failing;
    for (const QString &view :
         session->column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'view'"))) {
        // Selecting from the view makes the server resolve every table and column it reads, and
        // LIMIT 5 keeps the run short on large views. Any non-empty error text counts as a failure
        // and is kept beside the view's name.
        const QString error = session->error(QStringLiteral("SELECT * FROM %1 LIMIT 5").arg(view));
        if (!error.isEmpty())
            failing << view + QStringLiteral(": ") + error;
    }
    QCOMPARE(failing, QStringList());
}

// Every table and view that the program's windows and lookups name, in the
// database where they look for it.
void SchemaTest::objectsTheProgramNamesExist()
{
    // These six are looked for only in the first mailbox store, orviambxdb1.
    const QStringList mailboxStore = {
        QStringLiteral("tbl_Message"), QStringLiteral("vw_Message"), QStringLiteral("vw_Folder"),
        QStringLiteral("tbl_FolderInfo"), QStringLiteral("tbl_Quota"), QStringLiteral("vw_Mailbox")};
    // One space-separated string, split on single spaces below; names keep the case the program
    // writes them in, such as VW_Location beside vw_Mailbox, since the lookup lowers both sides.
    const QString directory = QStringLiteral(
        "tbl_AccountLogonPolicy tbl_Agency tbl_AgencyExtensionRange tbl_Alias tbl_BridgeLocationPrefix "
        "tbl_BroadcastMessage tbl_BroadcastMessageRecipient tbl_CallAction tbl_CallHandler tbl_Configuration "
        "tbl_Conversation tbl_Cos tbl_Credential tbl_CredentialPolicy tbl_DialogicTone tbl_DialogicTSPDevice "
        "tbl_DirectoryHandler tbl_DistributionList tbl_DistributionListMember tbl_DistributionListSet "
        "tbl_DistributionListSetMember tbl_DtmfAccessId tbl_Greeting tbl_GreetingStreamFile tbl_Handler "
        "tbl_InterviewHandler tbl_InterviewQuestion tbl_IPPortReservation tbl_LocalizedText tbl_Location "
        "tbl_LocationAMIS tbl_LocationBridge tbl_LocationVMS tbl_LocationVPIM tbl_MailboxMap tbl_MailboxStoreMap "
        "tbl_MediaAnalogProtocol tbl_MediaPort tbl_MediaPortConfigState tbl_MediaPortGroup tbl_MediaPortGroupIPPort "
        "tbl_MediaPortGroupTemplate tbl_MediaRemoteService tbl_MediaSerialMWI tbl_MediaSerialProtocol "
        "tbl_MediaSwitch tbl_MediaSwitchManufacturer tbl_MediaSwitchModel tbl_MediaSwitchTrunk tbl_MenuEntry "
        "tbl_NotificationDevice tbl_NotificationDeviceConversation tbl_NotificationDeviceMP3 "
        "tbl_NotificationDevicePager tbl_NotificationDeviceSMS tbl_NotificationDeviceSMTP tbl_NotificationMwi "
        "tbl_NotificationRule tbl_NotificationRuleCriteria tbl_NotificationRuleEvent tbl_PersonalContact "
        "tbl_PersonalContactPhone tbl_PersonalDestination tbl_PersonalDestinationGroup "
        "tbl_PersonalDestinationGroupItem tbl_PersonalGroup tbl_PersonalGroupMember tbl_PersonalGroupMemberSet "
        "tbl_PersonalRule tbl_PersonalRuleCaller tbl_PersonalRuleSet tbl_PhoneNumber tbl_Policy tbl_Privilege "
        "tbl_RestrictionPattern tbl_RestrictionTable tbl_Role tbl_RolePrivilegeMap tbl_RoutingRule "
        "tbl_RoutingRuleParameter tbl_Schedule tbl_ScheduleDetail tbl_ScheduleSet tbl_ScheduleSetMemberMap "
        "tbl_SerialLink tbl_SerialLinkPort tbl_SMPPProvider tbl_StreamFile tbl_TimeZone tbl_TransferOption "
        "tbl_TreeControlNode tbl_User tbl_UserCredentialHistory tbl_UserSubscriber tbl_UserTemplate tbl_VMSRole "
        "tbl_VMSRoleTemplate tbl_VMSServer tbl_VMSServerRole tbl_VMSTemplate tbl_WaveFormat vm_vmcluster "
        "vw_CallAction vw_Callhandler vw_callhandlernonprimary vw_callhandler_objectlinks vw_Configuration "
        "vw_contact vw_ContactSearch vw_contacttemplate vw_COS vw_devicecustomconvsetting_effective "
        "vw_DirectoryHandler_list vw_DistributionList vw_DistributionListMember vw_DTMFAccessID "
        "vw_dtmfaccessid_conversationsearch vw_EncryptionKey vw_ExternalService vw_globaluser vw_GlobalUserSearch "
        "vw_Greeting vw_Handler vw_InterviewHandler vw_InterviewHandlerQuestion vw_InterviewHandler_list "
        "vw_keymapfile VW_Location vw_Mailbox vw_mailboxmap VW_MediaPort vw_MediaPortGroupTemplate "
        "vw_MediaRemoteService vw_MediaSwitch vw_MenuEntry vw_MessageAgingPolicy vw_NotificationDevice "
        "vw_partition vw_RemoteNetwork vw_RestrictionTable vw_RoutingRule vw_RTPCodecDef vw_Schemainformation "
        "vw_SearchSpace vw_SearchSpaceMember vw_service vw_smppprovider vw_SMTPAddress vw_smtpProxyAddress "
        "vw_smtpserver vw_subscriber vw_TaskPeriodic vw_TransferOption vw_User vw_UserSearch VW_UserTemplate "
        "VW_VMSRole VW_VMSServer VW_VMSTemplate VW_WaveFormat");
    QStringList missing;
    // Requires exactly one catalogue entry for the name: none means it is missing, and two would
    // mean objects whose names differ only in case. Example: VW_Location is looked for as
    // lower(name) = 'vw_location' and must be found once.
    const auto check = [&](const QString &database, const QString &name) {
        // The server's catalogue holds names in lower case; the program writes them in any case.
        if (fixture().all().count(QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE lower(name) = '%2'")
                                      .arg(database, name.toLower()))
            != 1)
            missing << database + QLatin1Char(':') + name;
    };
    for (const QString &name : directory.split(QLatin1Char(' ')))
        check(QStringLiteral("orviadirdb"), name);
    for (const QString &name : mailboxStore)
        check(QStringLiteral("orviambxdb1"), name);
    // The dynamic, second mailbox and report databases are only required to hold
    // vw_Schemainformation.
    for (const QString &database : {QStringLiteral("orviadyndb"), QStringLiteral("orviambxdb2"),
                                    QStringLiteral("orviarptdb")})
        check(database, QStringLiteral("vw_Schemainformation"));
    QCOMPARE(missing, QStringList());
}

// Jumping from a table to the view that shows it needs each mapped view.
void SchemaTest::tablesMapToTheirViews()
{
    // Names whose table and view differ only in prefix; each becomes the pair tbl_Name and vw_Name
    // below.
    const QStringList sameName = QStringLiteral(
        "Agency AgencyExtensionRange BroadcastMessage BroadcastMessageRecipient CallAction Configuration "
        "Conversation Cos Credential CredentialPolicy DialogicTone DialogicTSPDevice DirectoryHandler "
        "DistributionList DistributionListMember DtmfAccessId Greeting GreetingStreamFile Handler InterviewHandler "
        "IPPortReservation MailboxStoreMap MediaAnalogProtocol MediaPort MediaPortConfigState MediaPortGroup "
        "MediaPortGroupIPPort MediaPortGroupTemplate MediaRemoteService MediaSerialMWI MediaSerialProtocol "
        "MediaSwitch MediaSwitchManufacturer MediaSwitchModel MediaSwitchTrunk MenuEntry NotificationDevice "
        "NotificationDeviceConversation NotificationDeviceMP3 NotificationDevicePager NotificationDeviceSMS "
        "NotificationDeviceSMTP NotificationMwi NotificationRule NotificationRuleCriteria NotificationRuleEvent "
        "PersonalContact PersonalContactPhone PersonalDestination PersonalDestinationGroup "
        "PersonalDestinationGroupItem PersonalGroup PersonalGroupMember PersonalGroupMemberSet PersonalRule "
        "PersonalRuleCaller PersonalRuleSet PhoneNumber Policy Privilege RestrictionPattern RestrictionTable Role "
        "RolePrivilegeMap RoutingRule RoutingRuleParameter Schedule ScheduleDetail ScheduleSet "
        "ScheduleSetMemberMap SerialLink SerialLinkPort SMPPProvider StreamFile TimeZone TransferOption "
        "TreeControlNode User UserTemplate VMSRole VMSRoleTemplate VMSServer VMSServerRole VMSTemplate WaveFormat")
                                      .split(QLatin1Char(' '));
    // Pins the list at 85 names, so deleting one, or losing a space so that two names run
    // together, fails here instead of quietly shrinking the check.
    QCOMPARE(sameName.size(), 85);
    QList<QPair<QString, QString>> pairs;
    for (const QString &name : sameName)
        pairs << qMakePair(QStringLiteral("tbl_") + name, QStringLiteral("vw_") + name);
    // Pairs whose view name does not follow the table's name are added by hand.
    pairs << qMakePair(QStringLiteral("tbl_CallHandler"), QStringLiteral("vw_Callhandler"))
          << qMakePair(QStringLiteral("tbl_InterviewQuestion"), QStringLiteral("vw_InterviewHandlerQuestion"))
          << qMakePair(QStringLiteral("tbl_MailboxMap"), QStringLiteral("vw_Mailbox"))
          << qMakePair(QStringLiteral("tbl_UserSubscriber"), QStringLiteral("vw_Subscriber"));
    QStringList missing;
    for (const auto &[table, view] : pairs) {
        // One query counts both objects: the table by its exact name and the view in lower case.
        // found is 2 only when both exist; a present tbl_UserSubscriber without vw_Subscriber
        // gives 1 and is reported as "tbl_UserSubscriber -> vw_Subscriber".
        const qint64 found = fixture().all().count(
            QStringLiteral("SELECT count(*) FROM orviadirdb.sqlite_master WHERE (type = 'table' AND name = '%1') "
                           "OR (type = 'view' AND lower(name) = '%2')")
                .arg(table, view.toLower()));
        if (found != 2)
            missing << table + QStringLiteral(" -> ") + view;
    }
    QCOMPARE(missing, QStringList());
}

void SchemaTest::queriesOfTheProgramFindRows_data()
{
    // Each row holds the database the query runs on, the query text, and the fewest rows it must
    // return.
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("minimumRows");
    // The example subscriber's object identifier from the landmarks; queries below take it as a
    // quoted literal.
    const QString anna = QString::fromLatin1(landmarks::exampleSubscriber);
    // A scalar subquery, not a value: it is spliced unquoted after '=' in the greeting and
    // transfer rows, so the handler is looked up inside the tested query itself.
    const QString annaHandler = QStringLiteral("(SELECT CallHandlerObjectID FROM vw_Subscriber WHERE ObjectID = '%1')").arg(anna);
    const QString dir = QStringLiteral("orviadirdb");

    // Names are spelled in mixed case, as in VW_Location or vw_Interviewhandler, and SQLite
    // resolves table and view names without regard to case.
    QTest::newRow("mailbox stores") << dir << "SELECT MailDatabase FROM tbl_MailboxStoreMap" << 3;
    QTest::newRow("keep-alive") << dir << "SELECT DisplayName FROM VW_Location" << 5;
    QTest::newRow("current version") << dir << "SELECT * FROM vw_Schemainformation WHERE IsCurrent=1" << 1;
    QTest::newRow("configuration value by name")
        << dir << "SELECT FullName, Value FROM vw_Configuration WHERE FullName='System.Notification.Smtp.Port'" << 1;
    QTest::newRow("object view call handlers")
        << dir << "SELECT ObjectID, DisplayName, DTMFAccessID FROM vw_callhandlernonprimary LIMIT 500" << 20;
    QTest::newRow("object view subscribers")
        << dir << "SELECT ObjectID, Alias, DisplayName, FirstName, LastName, DTMFAccessID, CallHandlerObjectID FROM vw_Subscriber LIMIT 500" << 100;
    QTest::newRow("object view interviewers")
        << dir << "SELECT ObjectID, DisplayName, DTMFAccessID FROM vw_Interviewhandler LIMIT 500" << 6;
    QTest::newRow("object view filter")
        << dir << "SELECT ObjectID, DisplayName FROM vw_callhandlernonprimary WHERE lower(DisplayName) LIKE 'de%'" << 20;
    QTest::newRow("primary call handler")
        << dir << QStringLiteral("SELECT * FROM vw_CallHandler WHERE Recipient_SubscriberObjectID='%1'").arg(anna) << 1;
    QTest::newRow("extensions")
        << dir << QStringLiteral("SELECT * FROM vw_DTMFAccessID WHERE Parent_SubscriberObjectID='%1'").arg(anna) << 1;
    QTest::newRow("greeting rules")
        << dir << QStringLiteral("SELECT GreetingType, * FROM vw_Greeting WHERE CallHandlerObjectID=%1").arg(annaHandler) << 7;
    QTest::newRow("notification devices")
        << dir << QStringLiteral("SELECT * FROM tbl_NotificationDevice WHERE SubscriberObjectID='%1'").arg(anna) << 2;
    QTest::newRow("transfer rules")
        << dir << QStringLiteral("SELECT TransferOptionType, * FROM vw_TransferOption WHERE CallHandlerObjectID=%1").arg(annaHandler) << 3;
    QTest::newRow("interview questions")
        << dir << QStringLiteral("SELECT * FROM vw_InterviewHandlerQuestion vw_InterviewHandlerQuestion WHERE InterviewHandlerObjectID='%1'")
                      .arg(QString::fromLatin1(landmarks::surveyInterviewer)) << 4;
    QTest::newRow("user input rules")
        << dir << QStringLiteral("SELECT TouchToneKey, * FROM vw_MenuEntry vw_Menuentry WHERE CallHandlerObjectID='%1'")
                      .arg(QString::fromLatin1(landmarks::openingGreetingHandler)) << 8;
    QTest::newRow("per-device settings")
        << dir << "SELECT vw_DTMFAccessID.DTMFaccessID, vw_DeviceCustomConvSetting_effective.* FROM "
                  "vw_DeviceCustomConvSetting_effective INNER JOIN vw_DTMFAccessID ON "
                  "vw_DeviceCustomConvSetting_effective.device_dtmfaccessidobjectid=vw_DTMFAccessID.objectid" << 2;
    QTest::newRow("mailbox map") << dir << QStringLiteral("SELECT MailboxID from vw_mailboxmap WHERE UserObjectId='%1'").arg(anna) << 1;
    // This row runs on the first mailbox store yet reads orviadirdb.vw_mailboxmap, so it passes
    // only if a session on that store reaches the directory database by that name; the subquery
    // maps the example subscriber to the mailbox whose messages are counted.
    QTest::newRow("messages of the first store")
        << "orviambxdb1"
        << QStringLiteral("SELECT ArrivalTime, ByteSize, CallerANI, CreationTime, Deleted, Delivered, Dispatch, Duration, "
                          "ModificationTime, Notified, Priority, ReadReceiptRequested, ReadReceiptSent, Secure, Seen, "
                          "Sender, SenderDisplayName, Sensitivity, Subject FROM vw_message WHERE MailboxObjectID="
                          "(SELECT MailboxID FROM orviadirdb.vw_mailboxmap WHERE UserObjectId='%1')").arg(anna) << 10;
    // Lowering the catalogue names makes the lookup find vw_Greeting however its name is stored.
    QTest::newRow("table number") << dir << "select tabname from (select lower(name) as tabname from sqlite_master) where tabname='vw_greeting'" << 1;
    QTest::newRow("routing rules of a handler")
        << dir << QStringLiteral("SELECT DisplayName, ObjectID FROM vw_RoutingRule WHERE route_targethandlerobjectid='%1' AND Type in (1,3)")
                      .arg(QString::fromLatin1(landmarks::openingGreetingHandler)) << 1;
    QTest::newRow("personal transfer rule callers")
        << dir << QStringLiteral("SELECT tbl_user.displayname FROM tbl_user INNER JOIN tbl_PersonalRuleCaller On "
                                 "tbl_PersonalRuleCaller.SubscriberObjectId=tbl_user.ObjectID WHERE "
                                 "tbl_PersonalRuleCaller.CallerGlobalUserObjectID='%1'").arg(anna) << 1;
    QTest::newRow("search spaces") << dir << "SELECT Description, Name, ObjectID from vw_SearchSpace" << 3;
    // The partitions come back in the search space's SortOrder, and at least four must be members
    // of the main search space.
    QTest::newRow("partitions of a search space")
        << dir << QStringLiteral("SELECT vw_Partition.Description, vw_Partition.Name, vw_Partition.ObjectID, vw_SearchSpaceMember.SortOrder "
                                 "FROM vw_Partition INNER JOIN vw_SearchSpaceMember ON vw_Partition.ObjectId=vw_SearchSpaceMember.PartitionObjectID "
                                 "WHERE vw_SearchSpaceMember.SearchSpaceObjectID='%1' ORDER BY vw_SearchSpaceMember.SortOrder")
                      .arg(QString::fromLatin1(landmarks::mainSearchSpace)) << 4;
    // The LEFT OUTER JOIN keeps entries whose parent handler has no vw_Handler row, with a NULL
    // objecttype, so they still count toward the 150.
    QTest::newRow("addressable objects")
        << dir << QStringLiteral("SELECT c.*, vw_handler.objecttype FROM vw_dtmfaccessid_conversationsearch as c LEFT OUTER JOIN "
                                 "vw_Handler ON vw_handler.objectid=c.parent_handlerobjectid WHERE c.SearchSpaceObjectID='%1' "
                                 "ORDER BY SortOrder ASC").arg(QString::fromLatin1(landmarks::mainSearchSpace)) << 150;
    QTest::newRow("configuration root") << dir << "SELECT * FROM vw_Configuration WHERE Type=1" << 1;
    QTest::newRow("configuration values") << dir << "SELECT * FROM vw_Configuration WHERE HasChildNodes=0" << 50;
}

// What the windows ask for finds rows, with the columns they name.
void SchemaTest::queriesOfTheProgramFindRows()
{
    QFETCH(QString, database);
    QFETCH(QString, sql);
    QFETCH(int, minimumRows);
    const std::unique_ptr<Session> session = fixture().on(database);
    // The error is checked first so a broken query fails with the server's message rather than a
    // bare row count.
    const QString error = session->error(sql);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The query runs once for the count and again for the failure message, which shows how many
    // rows came back.
    QVERIFY2(session->rows(sql).size() >= minimumRows, qPrintable(QString::number(session->rows(sql).size())));
}

KASKEL_TEST(SchemaTest)
#include "tst_schema.moc"
