/*
 * Runs the SQL lookups that turn an identifier into display text, one data row each, on a session
 * opened on the row's database. Identifiers come either from fixed landmark constants or from a
 * sub-select that picks the lowest value of a column, optionally filtered, so each row finds a
 * real object without writing its identifier in. Each row states its expected result: no rows, a
 * first row with no nulls, or an exact first row. The not-found rows use deleted, orphaned or
 * wrongly kinded identifiers, so the lookups are shown to return nothing rather than fail.
 */
#include "contenttest.h"
#include "demoserver/content/landmarks.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

namespace landmarks = demo::landmarks;

// Every kind of object that an identifier can name is on the demo server,
// and so is every way of not finding one: the lookups of the hover texts,
// run with identifiers taken from the demo data.
class ResolutionTest final : public ContentTest {
    Q_OBJECT

private slots:
    void lookups_data();
    void lookups();

private:
};

namespace {

QString quoted(const char *identifier)
{
    // The identifier is inserted as is between single quotes, so a quote inside it would end the
    // literal.
    return QStringLiteral("'%1'").arg(QString::fromLatin1(identifier));
}

// An identifier of the first row of a table, as a sub-select.
QString first(const QString &column, const QString &table, const QString &where = {})
{
    // ORDER BY 1 sorts on the selected column, so the sub-select yields its smallest value and
    // picks the same row on every run. When nothing matches it yields null, and the outer equality
    // then finds no row. The filter goes before the ordering; for example, first("ObjectID",
    // "tbl_Role") gives (SELECT ObjectID FROM tbl_Role  ORDER BY 1 LIMIT 1).
    return QStringLiteral("(SELECT %1 FROM %2 %3 ORDER BY 1 LIMIT 1)").arg(column, table, where);
}

} // namespace

void ResolutionTest::lookups_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("sql");
    // "row" for any row with no null in it, "none" for no row, otherwise the exact first row.
    QTest::addColumn<QString>("expected");
    const QString dir = QStringLiteral("orviadirdb");
    // Most rows open the directory database. Rows on a mailbox store reach directory tables
    // through their qualified names.
    const QString mbx = QStringLiteral("orviambxdb1");
    // The example subscriber appears in many rows, so it is quoted once here.
    const QString anna = quoted(landmarks::exampleSubscriber);
    // Adds one data row tagged with name; the database, SQL and expectation become the row's three
    // columns.
    const auto add = [](const char *name, const QString &database, const QString &sql, const QString &expected) {
        QTest::newRow(name) << database << sql << expected;
    };
    const QString row = QStringLiteral("row");
    const QString none = QStringLiteral("none");

    add("class of service", dir, "select DisplayName from vw_COS WHERE ObjectID=" + quoted(landmarks::standardCos), "Standard Users");
    // A class of service whose name is null: the row exists, and its single column is compared as
    // <null>.
    add("class of service without name", dir, "select DisplayName from vw_COS WHERE ObjectID=" + quoted(landmarks::cosWithoutName), "<null>");
    // An identifier of another kind of object finds no class of service, which gives an empty
    // result rather than an error.
    add("class of service not found", dir, "select DisplayName from vw_COS WHERE ObjectID=" + quoted(landmarks::deletedUser), none);
    add("credential policy", dir, "SELECT DisplayName from tbl_CredentialPolicy WHERE ObjectID=" + quoted(landmarks::defaultCredentialPolicy), row);
    add("directory handler", dir, "SELECT DisplayName from vw_DirectoryHandler_list WHERE ObjectId=" + quoted(landmarks::companyDirectory), "Company Directory");
    // Exact expectations join the columns with | in selected order and write a null as <null>, as
    // the rows below show.
    add("distribution list", dir, "select Alias, DisplayName from vw_DistributionList WHERE ObjectID=" + quoted(landmarks::allUsersList), "alluserslist|All Users");
    add("external service", dir, "select DisplayName from vw_ExternalService WHERE ObjectID=" + first("ObjectID", "tbl_ExternalService"), row);
    // Folder info and quota are read unqualified on the first mailbox store, so those tables must
    // be reachable from a session on that store.
    add("folder info", mbx, "select Name from tbl_FolderInfo WHERE FolderInfoObjectID=" + first("FolderInfoObjectID", "tbl_FolderInfo"), row);
    add("interview handler", dir, "select DisplayName from vw_InterviewHandler WHERE ObjectID=" + quoted(landmarks::surveyInterviewer), "Customer Survey");
    // Runs on a mailbox store, so the directory prefix stays in place; lookups removes it only
    // when the session is on the directory database.
    add("location", mbx, "select DisplayName from orviadirdb.tbl_Location WHERE ObjectID=" + quoted(landmarks::localLocation), "Headquarters");
    add("networked location", dir, "select DisplayName from orviadirdb.tbl_Location WHERE ObjectID=" + quoted(landmarks::vmsLocation), row);
    add("mailbox store map", dir, "select DisplayName from tbl_MailboxStoreMap WHERE ObjectID=" + quoted(landmarks::mailboxStore3), "Mailbox Store 3");
    add("media port group", dir, "select DisplayName from tbl_MediaPortGroup WHERE ObjectID=" + first("ObjectID", "tbl_MediaPortGroup"), row);
    add("media switch", dir, "select DisplayName from tbl_MediaSwitch WHERE ObjectID=" + first("ObjectID", "tbl_MediaSwitch"), row);
    add("media switch manufacturer", dir, "select DisplayName from tbl_MediaSwitchManufacturer WHERE ObjectID=" + first("ObjectID", "tbl_MediaSwitchManufacturer"), row);
    add("media switch model", dir, "select DisplayName from tbl_MediaSwitchModel WHERE ObjectID=" + first("ObjectID", "tbl_MediaSwitchModel"), row);
    // A directory session reads the first mailbox store's messages through the store's qualified
    // name; only the directory prefix is stripped before running.
    add("message", dir, "select Subject, Sender from orviambxdb1.tbl_Message WHERE MessageObjectID=" + first("MessageObjectID", "orviambxdb1.tbl_Message"), row);
    add("restriction table", dir, "select DisplayName from vw_RestrictionTable WHERE ObjectID=" + first("ObjectID", "tbl_RestrictionTable"), row);
    add("notification device", dir, "select DisplayName from tbl_NotificationDevice WHERE ObjectID=" + first("ObjectID", "tbl_NotificationDevice"), row);
    add("notification lamp", dir, "select DisplayName from tbl_NotificationMWI WHERE ObjectID=" + first("ObjectID", "tbl_NotificationMwi"), row);
    add("notification rule", dir, "select DisplayName from tbl_NotificationRule WHERE ObjectID=" + first("ObjectID", "tbl_NotificationRule"), row);
    add("personal contact", dir, "select DisplayName from tbl_PersonalContact WHERE ObjectID=" + first("ObjectID", "tbl_PersonalContact"), row);
    add("phone number", dir, "select DisplayName, PhoneNumber from tbl_PhoneNumber WHERE ObjectID=" + first("ObjectID", "tbl_PhoneNumber"), row);
    add("privilege", dir, "select PrivilegeName from tbl_Privilege WHERE ObjectID=" + first("ObjectID", "tbl_Privilege"), row);
    add("role", dir, "select RoleName, RoleDescription from tbl_Role WHERE ObjectID=" + first("ObjectID", "tbl_Role"), row);
    add("routing rule", dir, "select DisplayName from vw_RoutingRule WHERE ObjectID=" + first("ObjectID", "tbl_RoutingRule"), row);
    add("stream file", dir, "select FileName from tbl_StreamFile WHERE ObjectID=" + first("ObjectID", "tbl_StreamFile"), row);
    add("subscriber", dir, "select tbl_user.DisplayName, tbl_alias.alias from tbl_User inner join tbl_Alias on tbl_alias.Object_GlobalUserObjectID=tbl_user.ObjectID WHERE tbl_user.Objectid=" + anna, "Anna Berg|aberg");
    add("user template", dir, "select Alias, DisplayName from VW_UserTemplate WHERE ObjectID=" + quoted(landmarks::defaultUserTemplate), "defaultsubscriber|Default Subscriber Template");
    add("wave format", dir, "select FormatName from VW_WaveFormat WHERE ObjectID=" + first("ObjectID", "tbl_WaveFormat"), row);
    add("server", dir, "select ServerName, IPAddress from VW_VMSServer WHERE ObjectID=" + first("ObjectID", "tbl_VMSServer"), row);
    add("server role", dir, "select RoleName from VW_VMSRole WHERE ObjectID=" + first("ObjectID", "tbl_VMSRole"), row);
    add("server template", dir, "select TemplateName from VW_VMSTemplate WHERE ObjectID=" + first("ObjectID", "tbl_VMSTemplate"), row);
    add("media port", dir, "select DisplayName from VW_MediaPort WHERE ObjectID=" + first("ObjectID", "tbl_MediaPort"), row);
    add("periodic task", dir, "select ClassName from VW_TaskPeriodic WHERE ObjectID=" + first("ObjectID", "tbl_TaskPeriodic"), row);
    add("search space", dir, "select Description, Name from vw_SearchSpace WHERE ObjectID=" + quoted(landmarks::mainSearchSpace), row);
    // The row is chosen by its null description rather than by identifier. The expectation checks
    // that the null column keeps its place, with the name after it.
    add("search space without description", dir, "select Description, Name from vw_SearchSpace WHERE Description IS NULL", "<null>|Internal Only");
    add("search space partition", dir, "select PartitionName, SearchSpaceName from vw_SearchSpaceMember WHERE ObjectID=" + first("ObjectID", "tbl_SearchSpaceMember"), row);
    add("partition", dir, "select Name, Description from vw_Partition WHERE ObjectID=" + quoted(landmarks::headquartersPartition), row);
    // The IS NOT NULL filters in this and similar sub-selects keep the chosen row's displayed
    // columns set, since a row expectation fails on any <null> in the first row.
    add("mail server", dir, "select DisplayName, DomainName from vw_smtpserver WHERE ObjectID=" + first("ObjectID", "tbl_SmtpServer", "WHERE DomainName IS NOT NULL"), row);
    add("key map file", dir, "select FileName, ConversationName from vw_keymapfile WHERE ObjectID=" + first("ObjectID", "tbl_KeyMapFile"), row);
    add("remote network", dir, "select DisplayName, localidentity from vw_RemoteNetwork WHERE ObjectID=" + first("ObjectID", "tbl_RemoteNetwork"), row);
    add("media remote service", dir, "select DisplayName, HostorIPAddress from vw_MediaRemoteService WHERE ObjectID=" + first("ObjectID", "tbl_MediaRemoteService", "WHERE DisplayName IS NOT NULL"), row);
    add("port group template", dir, "select TemplateNameDefault from vw_MediaPortGroupTemplate WHERE ObjectID=" + first("ObjectID", "tbl_MediaPortGroupTemplate", "WHERE TemplateNameDefault IS NOT NULL"), row);
    add("codec", dir, "select DisplayName from vw_RTPCodecDef WHERE ObjectID=" + first("ObjectID", "tbl_RTPCodecDef", "WHERE DisplayName IS NOT NULL"), row);
    add("message aging policy", mbx, "select DisplayName from orviadirdb.vw_MessageAgingPolicy WHERE ObjectID=" + quoted(landmarks::defaultAgingPolicy), "Default Aging");
    add("encryption key", dir, "select Certificate from vw_EncryptionKey WHERE ObjectID=" + first("ObjectID", "tbl_EncryptionKey", "WHERE Certificate IS NOT NULL"), row);
    // Joins the menu entry to its handler. The entry is picked by the opening greeting handler and
    // key 1, so the expected row is that key and that handler's name.
    add("menu entry", dir, "select vw_MenuEntry.touchtonekey, vw_Handler.DisplayName FROM vw_MenuEntry INNER JOIN vw_Handler on vw_MenuEntry.CallHandlerObjectID=vw_Handler.ObjectID WHERE vw_MenuEntry.ObjectID="
        + first("ObjectID", "tbl_MenuEntry", "WHERE CallHandlerObjectID=" + quoted(landmarks::openingGreetingHandler) + " AND TouchtoneKey='1'"), "1|Opening Greeting");
    add("service", dir, "select DisplayName from vw_service WHERE ObjectID=" + first("ObjectID", "tbl_Service"), row);
    add("text message provider", dir, "select TextName from vw_smppprovider WHERE ObjectID=" + quoted(landmarks::systemSmppProvider), row);
    // Finds the example subscriber's mailbox through the mailbox map, then resolves its owner back
    // to an alias.
    add("mailbox", mbx, "select orviadirdb.vw_User.Alias FROM orviadirdb.vw_Mailbox INNER JOIN orviadirdb.vw_User On orviadirdb.vw_Mailbox.UserObjectId=orviadirdb.vw_User.ObjectID WHERE orviadirdb.vw_Mailbox.MailboxID="
        + first("MailboxID", "orviadirdb.tbl_MailboxMap", "WHERE UserObjectID=" + anna), "aberg");
    // The orphan mailbox has no user, so the inner join drops it and the lookup returns nothing.
    add("mailbox without user", "orviambxdb3", "select orviadirdb.vw_User.Alias FROM orviadirdb.vw_Mailbox INNER JOIN orviadirdb.vw_User On orviadirdb.vw_Mailbox.UserObjectId=orviadirdb.vw_User.ObjectID WHERE orviadirdb.vw_Mailbox.MailboxID="
        + quoted(landmarks::orphanMailbox), none);
    add("call action", dir, "SELECT TargetConversation, Action from tbl_CallAction WHERE ObjectID=" + first("ObjectID", "tbl_CallAction", "WHERE TargetConversation IS NOT NULL"), row);
    add("call action lost", dir, "SELECT TargetConversation, Action from tbl_CallAction WHERE ObjectID=" + quoted(landmarks::deletedCallAction), none);
    // A handler with both recipient columns set. The expected row lists the list identifier, the
    // subscriber identifier and the name, in that order.
    add("call handler", dir, "select Recipient_DistributionListObjectID, Recipient_SubscriberObjectID, DisplayName from orviadirdb.vw_CallHandler WHERE ObjectID=" + quoted(landmarks::bothRecipientsHandler),
        QString::fromLatin1(landmarks::allUsersList) + "|" + QString::fromLatin1(landmarks::exampleSubscriber) + "|Order Desk");
    add("call handler owner list", dir, "SELECT DisplayName FROM vw_DistributionList WHERE ObjectID=" + quoted(landmarks::allUsersList), "All Users");
    add("call handler owner user", dir, "SELECT DisplayName FROM orviadirdb.vw_Subscriber WHERE ObjectID=" + anna, "Anna Berg");
    // The interviewer is a handler but not a call handler: the call handler view finds nothing,
    // while the general handler view in the next row finds it.
    add("handler that is no call handler", dir, "select DisplayName from orviadirdb.vw_CallHandler WHERE ObjectID=" + quoted(landmarks::surveyInterviewer), none);
    add("handler", dir, "select DisplayName from orviadirdb.vw_Handler WHERE ObjectID=" + quoted(landmarks::surveyInterviewer), "Customer Survey");
    add("handler deleted", dir, "select DisplayName from orviadirdb.vw_Handler WHERE ObjectID=" + quoted(landmarks::deletedHandler), none);
    // Shared prefix for the member rows below; each appends a sub-select that picks a member by
    // what it points at.
    const QString member = "SELECT MemberDistributionListObjectID, MemberUserObjectID from vw_DistributionListMember WHERE ObjectID=";
    add("list member list", dir, "SELECT MemberDistributionListObjectID from vw_DistributionListMember WHERE ObjectID="
        + first("ObjectID", "tbl_DistributionListMember", "WHERE MemberDistributionListObjectID IN (SELECT ObjectID FROM tbl_DistributionList)"), row);
    // A member that points at a deleted list still carries that list's identifier, while its user
    // column is null.
    add("list member deleted list", dir, member + first("ObjectID", "tbl_DistributionListMember", "WHERE MemberDistributionListObjectID=" + quoted(landmarks::deletedList)), QString::fromLatin1(landmarks::deletedList) + "|<null>");
    add("list member deleted user", dir, member + first("ObjectID", "tbl_DistributionListMember", "WHERE MemberUserObjectID=" + quoted(landmarks::deletedUser)), "<null>|" + QString::fromLatin1(landmarks::deletedUser));
    // A member with all three member columns null resolves to a row of nulls, not to an empty
    // result.
    add("list member without member", dir, member + first("ObjectID", "tbl_DistributionListMember", "WHERE MemberUserObjectID IS NULL AND MemberDistributionListObjectID IS NULL AND MemberContactObjectID IS NULL"), "<null>|<null>");
    add("list member user", dir, "SELECT Alias, DisplayName from vw_User WHERE ObjectID=" + anna, "aberg|Anna Berg");
    // Shared prefix for the extension rows; the four parent columns come back in this order. Each
    // owner row below expects one parent set and the other three as <null>.
    const QString extension = "SELECT Parent_DistributionListObjectID, Parent_HandlerObjectID, Parent_LocationObjectID, Parent_SubscriberObjectID from vw_DTMFAccessID WHERE ObjectID=";
    add("extension of a list", dir, extension + first("ObjectID", "tbl_DtmfAccessId", "WHERE Parent_DistributionListObjectID=" + quoted(landmarks::allUsersList)), QString::fromLatin1(landmarks::allUsersList) + "|<null>|<null>|<null>");
    add("extension of a handler", dir, extension + first("ObjectID", "tbl_DtmfAccessId", "WHERE Parent_HandlerObjectID=" + quoted(landmarks::operatorHandler)), "<null>|" + QString::fromLatin1(landmarks::operatorHandler) + "|<null>|<null>");
    add("extension of a subscriber", dir, extension + first("ObjectID", "tbl_DtmfAccessId", "WHERE Parent_SubscriberObjectID=" + anna + " AND IsPrimary=1"), "<null>|<null>|<null>|" + QString::fromLatin1(landmarks::exampleSubscriber));
    // The extension with this access number has all four parents null.
    add("extension without owner", dir, extension + first("ObjectID", "tbl_DtmfAccessId", "WHERE DTMFAccessID='5905'"), "<null>|<null>|<null>|<null>");
    // This row and the next three each take the parent of one fixed extension, named by its access
    // number, and look that parent up in its own view. As the row names say, the parent was
    // deleted, so no row is expected.
    add("extension of a deleted list", dir, "SELECT Alias, DisplayName from vw_DistributionList WHERE ObjectID=" + first("Parent_DistributionListObjectID", "tbl_DtmfAccessId", "WHERE DTMFAccessID='5901'"), none);
    add("extension of a deleted handler", dir, "SELECT DisplayName from vw_Handler WHERE ObjectID=" + first("Parent_HandlerObjectID", "tbl_DtmfAccessId", "WHERE DTMFAccessID='5902'"), none);
    add("extension of a deleted location", dir, "SELECT DisplayName from tbl_Location WHERE ObjectID=" + first("Parent_LocationObjectID", "tbl_DtmfAccessId", "WHERE DTMFAccessID='5903'"), none);
    add("extension of a deleted subscriber", dir, "SELECT Alias, DisplayName from vw_Subscriber WHERE ObjectID=" + first("Parent_SubscriberObjectID", "tbl_DtmfAccessId", "WHERE DTMFAccessID='5904'"), none);
    add("extension of a location", dir, extension + first("ObjectID", "tbl_DtmfAccessId", "WHERE Parent_LocationObjectID=" + quoted(landmarks::localLocation)), "<null>|<null>|" + QString::fromLatin1(landmarks::localLocation) + "|<null>");
    // Quota is keyed by QuotaObjectID, not ObjectID, so both the lookup and the sub-select use
    // that column.
    add("quota", mbx, "select Receive, Send from tbl_Quota WHERE QuotaObjectID=" + first("QuotaObjectID", "tbl_Quota"), row);
    add("schedule", dir, "select DisplayName from vw_Schedule WHERE ObjectID=" + first("ObjectID", "tbl_Schedule"), row);
    add("schedule set", dir, "select DisplayName from tbl_ScheduleSet WHERE ObjectID=" + first("ObjectID", "tbl_ScheduleSet"), row);
    add("user", dir, "select tbl_User.DisplayName, tbl_Alias.Alias from tbl_User INNER JOIN tbl_Alias ON tbl_Alias.Object_GlobalUserObjectID=tbl_User.ObjectID WHERE tbl_User.Objectid=" + anna, "Anna Berg|aberg");
    // The default template's identifier has no user joined to an alias, so the user lookup finds
    // nothing. The next row then finds it through the template view.
    add("user that is a template", dir, "select tbl_User.DisplayName, tbl_Alias.Alias from tbl_User INNER JOIN tbl_Alias ON tbl_Alias.Object_GlobalUserObjectID=tbl_User.ObjectID WHERE tbl_User.Objectid=" + quoted(landmarks::defaultUserTemplate), none);
    add("user template fallback", dir, "select DisplayName, Alias from vw_UserTemplate WHERE Objectid=" + quoted(landmarks::defaultUserTemplate), "Default Subscriber Template|defaultsubscriber");
    // Greeting type is compared as text. The expected row is the after-greeting action and target
    // of the opening handler's greeting 0.
    add("greeting", dir, "SELECT AfterGreeting_Action, AfterGreeting_TargetConversation from vw_Greeting WHERE CallHandlerObjectID=" + quoted(landmarks::openingGreetingHandler) + " AND GreetingType='0'", "2|PHGreeting");
    // Takes the lowest greeting type above 6 found among recordings and expects the operator
    // handler to have no greeting of that type.
    add("greeting type that does not exist", dir, "SELECT AfterGreeting_Action from vw_Greeting WHERE CallHandlerObjectID=" + quoted(landmarks::operatorHandler) + " AND GreetingType="
        + first("GreetingType", "tbl_GreetingStreamFile", "WHERE GreetingType > 6"), none);
    add("global user", dir, "select DisplayName, DTMFAccessID, Alias from vw_GlobalUser WHERE ObjectID=" + anna, row);
    // A global user of another location is picked by IsLocal=0; the next two rows reuse the same
    // filter.
    add("global user of another location", dir, "select DisplayName, DTMFAccessID, Alias from vw_GlobalUser WHERE ObjectID=" + first("ObjectID", "tbl_GlobalUser", "WHERE IsLocal=0"), row);
    add("global user by network identifier", dir, "select DisplayName, DTMFAccessID, Alias from vw_GlobalUser WHERE DigNetObjectid=" + first("DigNetObjectID", "tbl_GlobalUser", "WHERE IsLocal=0"), row);
    // That user's network identifier does not match as an ObjectID, so the two columns cannot
    // stand in for each other.
    add("global user not by network identifier", dir, "select DisplayName from vw_GlobalUser WHERE ObjectID=" + first("DigNetObjectID", "tbl_GlobalUser", "WHERE IsLocal=0"), none);
    // The contact must have both an alias and an extension, so all three displayed columns are
    // set.
    add("contact", dir, "select DisplayName, DTMFAccessID, Alias from vw_contact WHERE ObjectID=" + first("ObjectID", "tbl_Contact", "WHERE ObjectID IN (SELECT Object_ContactObjectID FROM tbl_Alias) AND ObjectID IN (SELECT Parent_ContactObjectID FROM tbl_DtmfAccessId)"), row);
    add("contact template", dir, "select DisplayName, Alias from vw_contacttemplate WHERE ObjectID=" + first("ObjectID", "tbl_ContactTemplate"), row);
    add("proxy address", dir, "select SMTPAddress from vw_smtpProxyAddress WHERE ObjectID=" + first("ObjectID", "tbl_SmtpProxyAddress"), row);
    // The example subscriber's first address must match the expected text exactly.
    add("mail address", dir, "SELECT SMTPAddress FROM vw_SMTPAddress WHERE ObjectID=" + first("ObjectID", "tbl_SmtpAddress", "WHERE Object_GlobalUserObjectID=" + anna), "anna.berg@example.org");
}

void ResolutionTest::lookups()
{
    QFETCH(QString, database);
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    // A connection reaches its own database without the database's name.
    if (database == QLatin1String("orviadirdb"))
        sql.replace(QLatin1String("orviadirdb."), QString());
    // The session is owned here and closed when the row's test returns, including when a check
    // fails and returns early.
    const std::unique_ptr<Session> session = fixture().on(database);
    // The error is asked for first, so a faulty statement fails with its message instead of
    // returning an empty result that would satisfy a none row.
    const QString error = session->error(sql);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Only the first row counts for row and exact expectations; any later rows are ignored.
    const QStringList rows = session->rows(sql);
    if (expected == QLatin1String("none")) {
        QCOMPARE(rows, QStringList());
    } else if (expected == QLatin1String("row")) {
        QVERIFY(!rows.isEmpty());
        // The first row's text must contain no <null> anywhere.
        QVERIFY2(!rows.front().contains(QLatin1String("<null>")), qPrintable(rows.front()));
    } else {
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.front(), expected);
    }
}

KASKEL_TEST(ResolutionTest)
#include "tst_resolution.moc"
