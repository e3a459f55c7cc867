/*
 * Runs navigation::ObjectResolver against a DemoServer and checks what strGetObjectIDData returns
 * for a table name and an object identifier: the description text, the jump table and the error
 * list. Most rows are data-driven. A row's sample is either "=" followed by a literal identifier,
 * or a SQL query whose first column is the identifier and whose other columns fill %1, %2, … in
 * the expected template, so each expectation is read from the demo's own tables. initTestCase
 * creates the one server. Resolvers are made on demand, one per database, and cached in
 * resolvers_. cleanupTestCase destroys the resolvers before the server, because each resolver
 * holds a connection taken from it. Separate slots cover kinds answered without any lookup,
 * identifiers containing quotes, a statement that fails, and the alias join used for older
 * servers.
 */
#include "demoserver.h"
#include "navigation/objectresolver.h"
#include "demoserver/content/landmarks.h"
#include "support/testregistry.h"

#include <QTest>

#include <map>

namespace {

using namespace demo::landmarks;

// QTest runs the private slots in declaration order, calling initTestCase before the first slot
// and cleanupTestCase after the last; each *_data slot fills the rows for the slot of the same
// name without the suffix.
class ObjectResolverTest final : public QObject {
    Q_OBJECT

private slots:
    // Must succeed before any other slot, since every test reads server_.
    void initTestCase();
    void cleanupTestCase();
    // Each row names the database, the table kind passed to the resolver, the sample, and the
    // expected text template.
    void describes_data();
    void describes();
    // Rows whose text comes from the table name alone, with no database lookup and no error.
    void textWithoutLookup_data();
    void textWithoutLookup();
    // Rows whose identifier holds single quotes, each expecting that kind's not-found text.
    void quoteInIdentifierCannotWidenTheQuery_data();
    void quoteInIdentifierCannotWidenTheQuery();
    // Checks that a failing statement ends up in the error list while the text falls back to the
    // table name.
    void failingLookupIsReturnedNotShown();
    // Checks the alias join used when aliases are not keyed by the global user.
    void aliasesOfOlderServers();

private:
    // Returns the cached resolver for a database name, building it on first use; callers get a
    // reference that stays valid until cleanupTestCase.
    navigation::ObjectResolver &resolver(const QString &database);

    // Owned here; null until initTestCase and again after cleanupTestCase.
    std::unique_ptr<DemoServer> server_;
    // Keyed by database name, so every slot that uses the same database shares one resolver
    // instance and whatever state it keeps between calls.
    std::map<QString, std::unique_ptr<navigation::ObjectResolver>> resolvers_;
};

// Database name passed to server_->connection and server_->row; most kinds live here.
const QString directory = QStringLiteral("orviadirdb");
// Second database, used for the folder info and quota rows.
const QString mailboxes = QStringLiteral("orviambxdb1");
// Literal-form sample used only by rows whose expected text is a not-found error.
const QString missing = QStringLiteral("=00000000-0000-0000-0000-000000000000");

// Marks an identifier as literal so that describes takes the rest of the sample as the object
// identifier rather than running it as SQL; for example, "abc" becomes "=abc".
QString literal(const char *id)
{
    return QLatin1Char('=') + QLatin1StringView(id);
}

// The template with %1, %2, ... replaced by the values.
QString filled(QString text, const QStringList &values)
{
    // Replaces from the highest index down so that "%1" cannot eat the front of "%10": with ten
    // values, going upwards would turn "%10" into the first value followed by "0". With no values
    // the template comes back unchanged.
    for (qsizetype i = values.size(); i >= 1; --i)
        text.replace(QLatin1Char('%') + QString::number(i), values[i - 1]);
    return text;
}

// Runs once before all slots; a failed QVERIFY2 here skips the whole class and reports the
// server's own failure text.
void ObjectResolverTest::initTestCase()
{
    server_ = std::make_unique<DemoServer>();
    QVERIFY2(server_->isValid(), qPrintable(server_->failure()));
}

// Clears the resolvers first because they were built from server_ connections; resetting the
// server first would leave them pointing at a destroyed server.
void ObjectResolverTest::cleanupTestCase()
{
    resolvers_.clear();
    server_.reset();
}

navigation::ObjectResolver &ObjectResolverTest::resolver(const QString &database)
{
    // operator[] inserts a null unique_ptr for a new key, so the reference can be filled in place.
    // The entry is then reused for every later call with the same name.
    std::unique_ptr<navigation::ObjectResolver> &resolver = resolvers_[database];
    if (!resolver)
        resolver = std::make_unique<navigation::ObjectResolver>(server_->connection(database));
    // The map owns the resolver; the reference stays valid until resolvers_ is cleared, because
    // std::map never moves its elements.
    return *resolver;
}

// Rows are grouped by how many steps the resolver needs; describes turns each row into one call
// and three comparisons.
void ObjectResolverTest::describes_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("table");
    // "=" and the identifier, or a query giving the identifier and then the
    // values the text shows, read straight from the tables.
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("expected");

    // Converts the Latin-1 literals to QString and appends one named row; the row name appears in
    // QTest's output on failure.
    const auto row = [](const char *name, const QString &database, const char *table,
                        const QString &sample, const char *expected) {
        QTest::newRow(name) << database << QString::fromLatin1(table) << sample
                            << QString::fromLatin1(expected);
    };
    // Wraps a query that picks its own sample, usually the lowest identifier through "first 1 …
    // order by 1", so that the chosen row is the same on every run.
    const auto sql = [](const char *text) { return QString::fromLatin1(text); };
    // The query text ends in an opening quote, so the result is "…ObjectID='<id>'", which pins the
    // sample to a known landmark row.
    const auto where = [](const char *text, const char *id) {
        return QString::fromLatin1(text) + QLatin1StringView(id) + QLatin1Char('\'');
    };

    // One query, a heading line.
    row("class of service", directory, "vw_COS",
        where("select ObjectID, DisplayName from tbl_Cos where ObjectID='", standardCos),
        "Class of Service\r\nDisplay Name=%1");
    // A literal identifier gives no values, so the expected text is exactly the table name, with
    // nothing left to fill.
    row("class of service without a name keeps the table name", directory, "vw_COS",
        literal(cosWithoutName), "vw_COS");
    // Not-found rows still expect an empty error list: the message is carried in the text.
    row("class of service not found", directory, "vw_COS", missing,
        "(error) could not find COS for this ObjectID");
    row("credential policy", directory, "tbl_CredentialPolicy",
        where("select ObjectID, DisplayName from tbl_CredentialPolicy where ObjectID='",
              defaultCredentialPolicy),
        "Credential Policy\r\nDisplay name=%1");
    row("directory handler", directory, "vw_DirectoryHandler",
        where("select h.ObjectID, h.DisplayName from tbl_Handler h inner join tbl_DirectoryHandler "
              "d on d.ObjectID = h.ObjectID where h.ObjectID='",
              companyDirectory),
        "Directory Handler\r\nDisplay name=%1");
    // The identifier is the operator handler, which other rows use as a call handler; asked as a
    // directory handler, it yields the not-found text.
    row("directory handler not found", directory, "tbl_DirectoryHandler", literal(operatorHandler),
        "(error) could not find the directory handler for this ObjectID");
    row("distribution list", directory, "vw_DistributionList",
        where("select l.ObjectID, a.Alias, l.DisplayName from tbl_DistributionList l inner join "
              "tbl_Alias a on a.Object_DistributionListObjectID = l.ObjectID where l.ObjectID='",
              allUsersList),
        "Distribution List\r\nAlias=%1\r\nDisplay Name=%2");
    row("distribution list not found", directory, "tbl_DistributionList", literal(deletedList),
        "(error) could not find Distribution List for this ObjectID");
    // The query returns the identifier and one value, so only %1 is filled; for example, a display
    // name D gives "External Service\r\nName=D".
    row("external service", directory, "vw_ExternalService",
        sql("select first 1 ObjectID, DisplayName from tbl_ExternalService order by 1"),
        "External Service\r\nName=%1");
    // Read through the mailbox database connection, both for the sample and for the resolver.
    row("folder info", mailboxes, "tbl_FolderInfo",
        sql("select first 1 FolderInfoObjectID, Name from tbl_FolderInfo order by 1"),
        "Folder Info\r\nName=%1");
    row("interview handler", directory, "vw_InterviewHandler",
        where("select ObjectID, DisplayName from tbl_Handler where ObjectID='", surveyInterviewer),
        "Interview handler\r\nDisplay Name=%1");
    row("location", directory, "vw_Location",
        where("select ObjectID, DisplayName from tbl_Location where ObjectID='", localLocation),
        "Location\r\nDisplay Name=%1");
    // Reads tbl_Location like the plain location row; the table name given to the resolver
    // differs, but the heading is the same.
    row("VMS location", directory, "tbl_LocationVMS",
        where("select ObjectID, DisplayName from tbl_Location where ObjectID='", vmsLocation),
        "Location\r\nDisplay Name=%1");
    // The table name is lower case here, and the expected text is still the location kind's
    // message, so matching the kind does not depend on case in this row.
    row("location not found", directory, "vw_location", literal(deletedLocation),
        "(error) could not find location for this ObjectID");
    row("mailbox store map", directory, "vw_MailboxStoreMap",
        where("select ObjectID, DisplayName from tbl_MailboxStoreMap where ObjectID='",
              mailboxStore2),
        "Mailbox store map\r\nName=%1");
    row("media port group", directory, "vw_MediaPortGroup",
        sql("select first 1 ObjectID, DisplayName from tbl_MediaPortGroup order by 1"),
        "Media port group\r\nDisplay Name=%1");
    row("media switch", directory, "vw_MediaSwitch",
        sql("select first 1 ObjectID, DisplayName from tbl_MediaSwitch order by 1"),
        "Media switch\r\nDisplay Name=%1");
    row("media switch manufacturer", directory, "tbl_MediaSwitchManufacturer",
        sql("select first 1 ObjectID, DisplayName from tbl_MediaSwitchManufacturer order by 1"),
        "Media switch manufacturer\r\nDisplay Name=%1");
    row("media switch model", directory, "tbl_MediaSwitchModel",
        sql("select first 1 ObjectID, DisplayName from tbl_MediaSwitchModel order by 1"),
        "Media switch model\r\nDisplay Name=%1");
    // Runs on the directory connection, so the sample query names the mailbox database before
    // tbl_Message to reach the message rows.
    row("message of the first store", directory, "vw_Message",
        sql("select first 1 MessageObjectID, Subject, Sender from orviambxdb1:tbl_Message where "
            "Subject is not null and Sender is not null order by 1"),
        "Message\r\nSubject=%1\r\nSender=%2");
    // Uses the directory database even though messages are stored in the mailbox database.
    row("message not found", directory, "vw_Message", missing,
        "(error) could not find tbl_Message entry for this ObjectID");
    row("restriction table", directory, "vw_RestrictionTable",
        sql("select first 1 ObjectID, DisplayName from tbl_RestrictionTable order by 1"),
        "Restriction Table\r\nDisplay Name=%1");
    row("notification device", directory, "vw_NotificationDevice",
        sql("select first 1 ObjectID, DisplayName from tbl_NotificationDevice where DisplayName "
            "is not null order by 1"),
        "Notification device\r\nDisplay Name=%1");
    row("notification MWI", directory, "tbl_NotificationMwi",
        sql("select first 1 ObjectID, DisplayName from tbl_NotificationMwi where DisplayName is "
            "not null order by 1"),
        "Notification MWI\r\nDisplay Name=%1");
    row("notification rule", directory, "vw_NotificationRule",
        sql("select first 1 ObjectID, DisplayName from tbl_NotificationRule where DisplayName is "
            "not null order by 1"),
        "Notification rule\r\nDisplay Name=%1");
    row("personal contact", directory, "tbl_PersonalContact",
        sql("select first 1 ObjectID, DisplayName from tbl_PersonalContact where DisplayName is "
            "not null order by 1"),
        "Personal contact\r\nDisplay Name=%1");
    row("phone number", directory, "vw_PhoneNumber",
        sql("select first 1 ObjectID, DisplayName, PhoneNumber from tbl_PhoneNumber where "
            "DisplayName is not null and PhoneNumber is not null order by 1"),
        "Phone number\r\nDisplay Name=%1\r\nPhone number=%2");
    row("privilege", directory, "vw_Privilege",
        sql("select first 1 ObjectID, PrivilegeName from tbl_Privilege order by 1"),
        "Privilege\r\nName=%1");
    row("role", directory, "vw_Role",
        sql("select first 1 ObjectID, RoleName, RoleDescription from tbl_Role where "
            "RoleDescription is not null order by 1"),
        "Role\r\nName=%1\r\nDescription=%2");
    row("routing rule", directory, "vw_RoutingRule",
        sql("select first 1 ObjectID, DisplayName from tbl_RoutingRule order by 1"),
        "RoutingRule\r\nDisplay Name=%1");
    row("stream file", directory, "vw_StreamFile",
        sql("select first 1 ObjectID, FileName from tbl_StreamFile order by 1"),
        "Stream file\r\nFile Name=%1");
    // Values come in DisplayName, Alias order to match %1 and %2 in the template.
    row("subscriber", directory, "vw_Subscriber",
        where("select u.ObjectID, u.DisplayName, a.Alias from tbl_User u inner join tbl_Alias a "
              "on a.Object_GlobalUserObjectID = u.ObjectID where u.ObjectID='",
              exampleSubscriber),
        "Subscriber\r\nDisplay Name=%1\r\nAlias=%2");
    // A different table name with the same heading and layout as the subscriber row.
    row("user subscriber", directory, "tbl_UserSubscriber",
        where("select u.ObjectID, u.DisplayName, a.Alias from tbl_User u inner join tbl_Alias a "
              "on a.Object_GlobalUserObjectID = u.ObjectID where u.ObjectID='",
              exampleSubscriber),
        "Subscriber\r\nDisplay Name=%1\r\nAlias=%2");
    // Lower-case table name again, expecting the subscriber not-found text.
    row("subscriber not found", directory, "vw_subscriber", literal(deletedUser),
        "(error) could not find subscriber for this ObjectID");
    row("user template", directory, "vw_UserTemplate",
        where("select t.ObjectID, t.Alias, u.DisplayName from tbl_UserTemplate t inner join "
              "tbl_User u on u.ObjectID = t.ObjectID where t.ObjectID='",
              defaultUserTemplate),
        "User template\r\nAlias=%1\r\nDisplay Name=%2");
    row("wave format", directory, "vw_WaveFormat",
        sql("select first 1 ObjectID, FormatName from tbl_WaveFormat order by 1"),
        "Wave Format\r\nFormatName=%1");
    row("VMS server", directory, "vw_VMSServer",
        sql("select first 1 ObjectID, ServerName, IPAddress from tbl_VMSServer order by 1"),
        "VMS Server\r\nServer name=%1\r\nIP=%2");
    row("VMS role", directory, "vw_VMSRole",
        sql("select first 1 ObjectID, RoleName from tbl_VMSRole order by 1"), "VMS Role\r\nName=%1");
    row("VMS template", directory, "vw_VMSTemplate",
        sql("select first 1 ObjectID, TemplateName from tbl_VMSTemplate order by 1"),
        "VMS Template\r\nName=%1");
    row("media port", directory, "vw_MediaPort",
        sql("select first 1 ObjectID, DisplayName from tbl_MediaPort order by 1"),
        "Media Port\r\nDisplay name=%1");
    row("periodic task", directory, "vw_TaskPeriodic",
        sql("select first 1 ObjectID, ClassName from tbl_TaskPeriodic order by 1"),
        "Task Periodic\r\nName=%1");
    row("search space", directory, "vw_SearchSpace",
        where("select ObjectID, Name, Description from tbl_SearchSpace where ObjectID='",
              mainSearchSpace),
        "Search Space\r\nName=%1\r\nDescription=%2");
    row("search space partition", directory, "vw_SearchSpacePartition",
        sql("select first 1 m.ObjectID, p.Name, s.Name from tbl_SearchSpaceMember m inner join "
            "tbl_Partition p on p.ObjectID = m.PartitionObjectID inner join tbl_SearchSpace s on "
            "s.ObjectID = m.SearchSpaceObjectID order by 1"),
        "Search Space Partition\r\nName=%1\r\nSearch Space=%2");
    // The sample is pinned to the headquarters partition by its landmark identifier.
    row("partition", directory, "vw_partition",
        where("select ObjectID, Name, Description from tbl_Partition where ObjectID='",
              headquartersPartition),
        "Partition\r\nName=%1\r\nDescription=%2");
    // The identifier of a partition deleted from the demo, expecting the partition not-found text.
    row("partition not found", directory, "vw_partition", literal(deletedPartition),
        "(error) could not find partition for this ObjectID");
    row("SMTP server", directory, "vw_SmtpServer",
        sql("select first 1 ObjectID, DisplayName, DomainName from tbl_SmtpServer order by 1"),
        "SMTP Server\r\nName=%1\r\nDomain=%2");
    row("key map file", directory, "vw_KeyMapFile",
        sql("select first 1 k.ObjectID, k.FileName, c.ConversationName from tbl_KeyMapFile k "
            "inner join tbl_Conversation c on c.ObjectID = k.ConversationObjectID order by 1"),
        "Key map file\r\nFile name=%1\r\nConversation name=%2");
    row("remote network", directory, "vw_RemoteNetwork",
        sql("select first 1 ObjectID, DisplayName, LocalIdentity from tbl_RemoteNetwork order by 1"),
        "Remote network\r\nDisplay name=%1\r\nLocal identity=%2");
    row("media remote service", directory, "vw_MediaRemoteService",
        sql("select first 1 ObjectID, DisplayName, HostOrIPAddress from tbl_MediaRemoteService "
            "order by 1"),
        "Media remote service\r\nDisplay name=%1\r\nHost Address=%2");
    row("media port group template", directory, "vw_MediaPortGroupTemplate",
        sql("select first 1 ObjectID, TemplateNameDefault from tbl_MediaPortGroupTemplate order "
            "by 1"),
        "Media port group template\r\nName=%1");
    row("codec definition", directory, "vw_RTPCodecDef",
        sql("select first 1 ObjectID, DisplayName from tbl_RTPCodecDef order by 1"),
        "RTP Codec definition\r\nDisplay name=%1");
    row("message aging policy", directory, "vw_MessageAgingPolicy",
        where("select ObjectID, DisplayName from tbl_MessageAgingPolicy where ObjectID='",
              defaultAgingPolicy),
        "Message aging policy\r\nDisplay name=%1");
    // The certificate column is compared exactly as the sample query returns it.
    row("encryption key", directory, "vw_EncryptionKey",
        sql("select first 1 ObjectID, Certificate from tbl_EncryptionKey order by 1"),
        "Encryption key\r\nCertificate=%1");

    // One query, no heading line.
    row("menu entry", directory, "vw_MenuEntry",
        where("select first 1 m.ObjectID, m.TouchtoneKey, h.DisplayName from tbl_MenuEntry m "
              "inner join tbl_Handler h on h.ObjectID = m.CallHandlerObjectID where "
              "m.CallHandlerObjectID='",
              operatorHandler),
        "Menu entry key: %1\r\nOwner Display Name=%2");
    // No heading line: the whole text is the template with the display name filled in.
    row("service", directory, "vw_Service",
        sql("select first 1 ObjectID, DisplayName from tbl_Service order by 1"), "Service=%1");
    row("SMPP provider", directory, "vw_SMPPProvider",
        where("select ObjectID, TextName from tbl_SMPPProvider where ObjectID='",
              systemSmppProvider),
        "SMPP Provider Server=%1");
    // The identifier is the MailboxID from tbl_MailboxMap, and the alias comes from the user that
    // the mailbox maps to.
    row("mailbox", directory, "vw_Mailbox",
        sql("select first 1 m.MailboxID, a.Alias from tbl_MailboxMap m inner join tbl_Alias a on "
            "a.Object_GlobalUserObjectID = m.UserObjectID order by 1"),
        "Mailbox:%1");
    // The identifier is an orphan mailbox, expecting the mailbox not-found text.
    row("mailbox not found", directory, "vw_Mailbox", literal(orphanMailbox),
        "(error) could not find mailbox for this ObjectID");

    // More than one step.
    row("call action", directory, "vw_CallAction",
        sql("select first 1 ObjectID, Action, TargetConversation from tbl_CallAction where "
            "TargetConversation is not null and Action >= 0 order by 1"),
        "Call Action\r\nAction= %1\r\nTarget Conversation=%2");
    // The query returns only the identifier and Action, so %2 does not appear and the expected
    // text ends in the literal "(empty)".
    row("call action without a conversation", directory, "tbl_CallAction",
        sql("select first 1 ObjectID, Action from tbl_CallAction where TargetConversation is "
            "null and Action >= 0 order by 1"),
        "Call Action\r\nAction= %1\r\nTarget Conversation=(empty)");
    // The identifier of a deleted call action, expecting the call action not-found text.
    row("call action not found", directory, "vw_CallAction", literal(deletedCallAction),
        "(error) could not find the call action for this ObjectID");
    // The handler has both a list and a subscriber recipient, and the expected owner line names
    // the list, so the list is checked first.
    row("call handler owned by a list and a subscriber shows the list", directory, "vw_Handler",
        where("select h.ObjectID, h.DisplayName, l.DisplayName from tbl_Handler h inner join "
              "tbl_CallHandler c on c.ObjectID = h.ObjectID inner join tbl_DistributionList l on "
              "l.ObjectID = c.Recipient_DistributionListObjectID where h.ObjectID='",
              bothRecipientsHandler),
        "Call Handler\r\nDisplay Name=%1\r\nOwner distribution list display name=%2");
    // Restricted to handlers with no list recipient and with a user recipient who is also a
    // subscriber, matching the subscriber owner line.
    row("call handler owned by a subscriber", directory, "tbl_CallHandler",
        sql("select first 1 h.ObjectID, h.DisplayName, u.DisplayName from tbl_Handler h inner "
            "join tbl_CallHandler c on c.ObjectID = h.ObjectID inner join tbl_User u on "
            "u.ObjectID = c.Recipient_GlobalUserObjectID inner join tbl_UserSubscriber s on "
            "s.ObjectID = u.ObjectID where c.Recipient_DistributionListObjectID is null and "
            "u.DisplayName is not null order by 1"),
        "Call Handler\r\nDisplay Name=%1\r\nOwner subscriber display name=%2");
    // With no owner of either kind, the text still ends in "\r\n" after the display name, and the
    // comparison is exact.
    row("call handler without an owner ends with a line break", directory, "vw_CallHandler",
        sql("select first 1 h.ObjectID, h.DisplayName from tbl_Handler h inner join "
            "tbl_CallHandler c on c.ObjectID = h.ObjectID where c.Recipient_GlobalUserObjectID is "
            "null and c.Recipient_DistributionListObjectID is null order by 1"),
        "Call Handler\r\nDisplay Name=%1\r\n");
    // The same handler as the interview handler row, asked through vw_Handler, gives the plain
    // "Handler" heading because it is not a call handler.
    row("handler that is no call handler", directory, "vw_Handler",
        where("select ObjectID, DisplayName from tbl_Handler where ObjectID='", surveyInterviewer),
        "Handler\r\nDisplay Name=%1");
    // The identifier of a deleted handler, expecting the call handler not-found text.
    row("call handler not found", directory, "vw_CallHandler", literal(deletedHandler),
        "(error) could not find call handler for this ObjectID");
    // The member points at a list; the text has two heading lines before the alias and the display
    // name.
    row("list member that is a list", directory, "vw_DistributionListMember",
        sql("select first 1 m.ObjectID, a.Alias, l.DisplayName from tbl_DistributionListMember m "
            "inner join tbl_DistributionList l on l.ObjectID = m.MemberDistributionListObjectID "
            "inner join tbl_Alias a on a.Object_DistributionListObjectID = l.ObjectID where "
            "l.DisplayName is not null order by 1"),
        "Distribution List Member\r\nDistribution list\r\nAlias=%1\r\nDisplay name=%2");
    // The member points at a user; the heading spelling differs from the list case and is compared
    // exactly.
    row("list member that is a user", directory, "vw_DistributionListMember",
        sql("select first 1 m.ObjectID, a.Alias, u.DisplayName from tbl_DistributionListMember m "
            "inner join tbl_User u on u.ObjectID = m.MemberUserObjectID inner join tbl_Alias a on "
            "a.Object_GlobalUserObjectID = u.ObjectID where m.MemberDistributionListObjectID is "
            "null and u.DisplayName is not null order by 1"),
        "Distribution list member\r\nUser\r\nAlias=%1\r\nDisplay name=%2");
    // Only the identifier is returned, so nothing is filled; the error wording is part of the text
    // while the error list stays empty.
    row("list member that is a contact", directory, "tbl_DistributionListMember",
        sql("select first 1 ObjectID from tbl_DistributionListMember where MemberUserObjectID is "
            "null and MemberDistributionListObjectID is null order by 1"),
        "(error) Distribution list member contains no valid link to a user or a distribution "
        "list");
    // Picks a member whose user identifier is a deleted user, so the first step finds the member
    // and the second step fails.
    row("list member whose user is gone", directory, "vw_DistributionListMember",
        where("select first 1 ObjectID from tbl_DistributionListMember where MemberUserObjectID='",
              deletedUser),
        "(error) the user referenced by this distribution list member could not be found.");
    // The member itself is missing, which gives a different text from the gone-user case.
    row("list member not found", directory, "vw_DistributionListMember", missing,
        "(error) could not find the Distribution List Member for this ObjectID");
    // The parent is a list, and that list must also have an alias and a display name.
    row("extension of a list", directory, "vw_DtmfAccessId",
        sql("select first 1 d.ObjectID, a.Alias, l.DisplayName from tbl_DtmfAccessId d inner "
            "join tbl_DistributionList l on l.ObjectID = d.Parent_DistributionListObjectID inner "
            "join tbl_Alias a on a.Object_DistributionListObjectID = l.ObjectID where "
            "l.DisplayName is not null order by 1"),
        "Distribution list\r\nAlias=%1\r\nDisplay name=%2");
    // The parent is the operator handler, with no list parent.
    row("extension of a handler", directory, "vw_DtmfAccessId",
        where("select d.ObjectID, h.DisplayName from tbl_DtmfAccessId d inner join tbl_Handler h "
              "on h.ObjectID = d.Parent_HandlerObjectID where d.Parent_DistributionListObjectID "
              "is null and h.ObjectID='",
              operatorHandler),
        "Call handler\r\nDisplay name=%1");
    // The expected text holds an empty line between the heading and the display name.
    row("extension of a location has a blank line", directory, "tbl_DtmfAccessId",
        sql("select first 1 d.ObjectID, l.DisplayName from tbl_DtmfAccessId d inner join "
            "tbl_Location l on l.ObjectID = d.Parent_LocationObjectID where "
            "d.Parent_DistributionListObjectID is null and d.Parent_HandlerObjectID is null and "
            "l.DisplayName is not null order by 1"),
        "Location\r\n\r\nDisplay name=%1");
    // The parent is the example subscriber, with no handler parent.
    row("extension of a subscriber", directory, "vw_DtmfAccessId",
        where("select d.ObjectID, a.Alias, u.DisplayName from tbl_DtmfAccessId d inner join "
              "tbl_User u on u.ObjectID = d.Parent_SubscriberObjectID inner join tbl_Alias a on "
              "a.Object_GlobalUserObjectID = u.ObjectID where d.Parent_HandlerObjectID is null "
              "and u.ObjectID='",
              exampleSubscriber),
        "Subscriber\r\nAlias=%1\r\nDisplay name=%2");
    // With no parent of any of the four kinds, the expected text is the same as in the contact
    // list member row.
    row("extension of something else", directory, "vw_DtmfAccessId",
        sql("select first 1 ObjectID from tbl_DtmfAccessId where Parent_DistributionListObjectID "
            "is null and Parent_HandlerObjectID is null and Parent_LocationObjectID is null and "
            "Parent_SubscriberObjectID is null order by 1"),
        "(error) Distribution list member contains no valid link to a user or a distribution "
        "list");
    // The parent handler is deleted, so the extension is found but its handler is not.
    row("extension of a handler that is gone", directory, "vw_DtmfAccessId",
        where("select first 1 ObjectID from tbl_DtmfAccessId where Parent_HandlerObjectID='",
              deletedHandler),
        "(error) the handler referenced by this DTMFAccessID entry could not be found.");
    row("extension not found", directory, "vw_DtmfAccessId", missing,
        "(error) could not find the DTMFAccessID entry for this ObjectID");
    // Read in the mailbox database; only non-negative Receive and Send values are chosen, and the
    // spacing after "=" is compared exactly.
    row("quota", mailboxes, "tbl_Quota",
        sql("select first 1 QuotaObjectID, Receive, Send from tbl_Quota where Receive >= 0 and "
            "Send >= 0 order by 1"),
        "Quota\r\nRecieve= %1\r\nSend= %2");
    // Asked with the vw_Quota table name in the mailbox database, expecting the quota not-found
    // text.
    row("quota not found", mailboxes, "vw_Quota", missing,
        "(error) could not find Quota for this ObjectID");
    row("schedule", directory, "vw_Schedule",
        sql("select first 1 ObjectID, DisplayName from tbl_Schedule order by 1"),
        "Schedule\r\nDisplay Name=%1");
    // A schedule set uses the same "Schedule" heading as a single schedule.
    row("schedule set", directory, "tbl_ScheduleSet",
        sql("select first 1 ObjectID, DisplayName from tbl_ScheduleSet order by 1"),
        "Schedule\r\nDisplay Name=%1");
    // Either schedule kind falls back to the schedule not-found text.
    row("schedule not found", directory, "vw_ScheduleSet", missing,
        "(error) could not find schedule for this ObjectID");
    // The same sample as the subscriber row, asked as a user, which gives the "User" heading.
    row("user", directory, "vw_User",
        where("select u.ObjectID, u.DisplayName, a.Alias from tbl_User u inner join tbl_Alias a "
              "on a.Object_GlobalUserObjectID = u.ObjectID where u.ObjectID='",
              exampleSubscriber),
        "User\r\nDisplay Name=%1\r\nAlias=%2");
    // The identifier of a deleted user, expecting the user not-found text.
    row("user not found", directory, "tbl_User", literal(deletedUser),
        "(error) could not find user for this ObjectID");
    // The identifier is built in SQL as the handler identifier, a colon and the greeting type, so
    // the resolver receives the pair as one string; the values come from the call action run after
    // the greeting.
    row("greeting", directory, "tbl_Greeting",
        sql("select first 1 g.CallHandlerObjectID || ':' || g.GreetingType, a.Action, "
            "a.TargetConversation from tbl_Greeting g inner join tbl_CallAction a on a.ObjectID = "
            "g.AfterGreetingCallActionObjectID where a.TargetConversation is not null order by 1"),
        "Greeting\r\nAction=%1\r\nTarget conversation=%2");
    // An identifier with no colon and no type gives no lookup, so the text is the table name.
    row("greeting without the type keeps the table name", directory, "tbl_Greeting",
        literal(operatorHandler), "tbl_Greeting");
    // The handler exists but the type after the colon does not match, which gives the pair
    // not-found text.
    row("greeting of another type", directory, "tbl_Greeting",
        QLatin1Char('=') + QLatin1StringView(operatorHandler) + QStringLiteral(":NoSuchType"),
        "(error) could not find Greeting for this ObjectID and Greeting type pair");
    // The extension is the primary DTMF access identifier of the global user.
    row("global user", directory, "vw_GlobalUser",
        sql("select first 1 g.ObjectID, a.Alias, g.DisplayName, d.DTMFAccessID from "
            "tbl_GlobalUser g inner join tbl_Alias a on a.Object_GlobalUserObjectID = g.ObjectID "
            "inner join tbl_DtmfAccessId d on d.Parent_GlobalUserObjectID = g.ObjectID and "
            "d.IsPrimary = 1 where g.DisplayName is not null order by 1"),
        "Global User\r\nAlias=%1\r\nDisplay Name=%2\r\nExtension=%3");
    // The sample uses DigNetObjectID only where it differs from ObjectID, so a match proves that
    // lookup goes through that column and not through ObjectID.
    row("global user found by its digital network identifier", directory, "vw_GlobalUser",
        sql("select first 1 g.DigNetObjectID, a.Alias, g.DisplayName, d.DTMFAccessID from "
            "tbl_GlobalUser g inner join tbl_Alias a on a.Object_GlobalUserObjectID = g.ObjectID "
            "inner join tbl_DtmfAccessId d on d.Parent_GlobalUserObjectID = g.ObjectID and "
            "d.IsPrimary = 1 where g.DigNetObjectID <> g.ObjectID order by 1"),
        "Global User\r\nAlias=%1\r\nDisplay Name=%2\r\nExtension=%3");
    // A template identifier given as a global user: the heading changes, and the values come in
    // DisplayName, Alias order.
    row("global user that is a user template", directory, "vw_GlobalUser",
        where("select t.ObjectID, u.DisplayName, t.Alias from tbl_UserTemplate t inner join "
              "tbl_User u on u.ObjectID = t.ObjectID where t.ObjectID='",
              defaultUserTemplate),
        "User Template\r\nDisplay Name=%1\r\nAlias=%2");
    // Expects the same text as the user not-found row.
    row("global user not found", directory, "vw_GlobalUser", literal(deletedUser),
        "(error) could not find user for this ObjectID");
    row("contact", directory, "vw_Contact",
        sql("select first 1 c.ObjectID, a.Alias, c.DisplayName, d.DTMFAccessID from tbl_Contact "
            "c inner join tbl_Alias a on a.Object_ContactObjectID = c.ObjectID inner join "
            "tbl_DtmfAccessId d on d.Parent_ContactObjectID = c.ObjectID and d.IsPrimary = 1 "
            "where c.DisplayName is not null order by 1"),
        "Contact\r\nAlias=%1\r\nDisplay Name=%2\r\nExtension=%3");
    // Asked as a contact, with the identifier taken from tbl_ContactTemplate, which gives the
    // template heading and no extension line.
    row("contact template", directory, "vw_Contact",
        sql("select first 1 ObjectID, Alias, DisplayName from tbl_ContactTemplate where Alias is "
            "not null order by 1"),
        "Contact Template\r\nAlias=%1\r\nDisplay Name=%2");
    row("contact not found", directory, "vw_Contact", missing,
        "(error) could not find contact for this ObjectID");
    row("SMTP proxy address", directory, "vw_SmtpProxyAddress",
        sql("select first 1 ObjectID, SMTPAddress from tbl_SmtpProxyAddress order by 1"),
        "SMTP Proxy Address=%1");
    // The table name is the proxy one, but the identifier comes from tbl_SmtpAddress, so the
    // heading shows where the row was found.
    row("SMTP address", directory, "vw_SmtpProxyAddress",
        sql("select first 1 ObjectID, SMTPAddress from tbl_SmtpAddress order by 1"),
        "SMTP Address=%1");
    // Expects the proxy address not-found text.
    row("SMTP address not found", directory, "vw_SmtpProxyAddress", missing,
        "(error) could not find smtp proxy address for this ObjectID");
}

// Resolves one row and requires an empty error list, the filled text and a jump table equal to the
// table name given.
void ObjectResolverTest::describes()
{
    QFETCH(QString, database);
    QFETCH(QString, table);
    QFETCH(QString, sample);
    QFETCH(QString, expected);

    QString objectId;
    QStringList values;
    // A literal sample leaves values empty, so filled returns the expected text unchanged.
    if (sample.startsWith(QLatin1Char('='))) {
        objectId = sample.mid(1);
    } else {
        // Runs the sample query on the row's own database and takes the first row's columns as
        // strings; an empty result means the demo holds no such row, and the row then fails with
        // the query shown.
        values = server_->row(sample, database);
        QVERIFY2(!values.isEmpty(), qPrintable(QStringLiteral("the demo holds none: ") + sample));
        // Removing the identifier leaves values[0] as the value for %1, values[1] for %2, and so
        // on.
        objectId = values.takeFirst();
    }
    const navigation::ObjectDescription description =
        resolver(database).strGetObjectIDData(table, objectId);
    // Every row, including the not-found ones, expects no entries here; lookup misses are reported
    // in the text.
    QCOMPARE(description.errors, QStringList());
    QCOMPARE(description.text, filled(expected, values));
    // In each row the jump table is the table name passed in, whatever the text turns out to be.
    QCOMPARE(description.jumpTable, table);
}

// Every row uses the identifier "X" except the empty one, so any lookup would miss; a descriptive
// text therefore shows that no lookup was made.
void ObjectResolverTest::textWithoutLookup_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("objectId");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("jumpTable");

    // An empty identifier gives empty text and an empty jump table, even for a kind that normally
    // looks up its object.
    QTest::newRow("empty identifier") << "vw_COS" << "" << "" << "";
    // A table name with no underscore also gives empty text and an empty jump table.
    QTest::newRow("table name without underscore") << "COS" << "X" << "" << "";
    // A kind with no lookup and no fixed text gives back the table name as both text and jump
    // table.
    QTest::newRow("kind without a lookup") << "tbl_Agency" << "X" << "tbl_Agency" << "tbl_Agency";
    // Only the part between the first and the second underscore counts as the key, so this name is
    // not read as a directory handler and falls back to the table name.
    QTest::newRow("key after the first underscore only")
        << "vw_DirectoryHandler_List" << "X" << "vw_DirectoryHandler_List"
        << "vw_DirectoryHandler_List";
    // Fixed texts for kinds that need no lookup; the jump table still echoes the table name.
    QTest::newRow("account lockout") << "tbl_AccountLockout" << "X" << "Account lockout policy"
                                     << "tbl_AccountLockout";
    QTest::newRow("application") << "vw_Application" << "X" << "Application: Not currently used."
                                 << "vw_Application";
    QTest::newRow("policy") << "vw_Policy" << "X" << "Security policy" << "vw_Policy";
    // This table prefix is not "tbl" or "vw", yet the part after the underscore still selects a
    // fixed text.
    QTest::newRow("cluster") << "vm_vmcluster" << "X" << "VM cluster" << "vm_vmcluster";
    QTest::newRow("alias") << "tbl_Alias" << "X" << "Alias mapping" << "tbl_Alias";
    QTest::newRow("feeder") << "tbl_FeederObjectChange" << "X" << "Feeder object change event"
                            << "tbl_FeederObjectChange";
    QTest::newRow("folder") << "vw_Folder" << "X" << "Message folder" << "vw_Folder";
    // Ends in the schedule key, but a table name that is not a plain name is neither used in a
    // statement nor reported as an error: both text and jump table echo it.
    QTest::newRow("schedule table that is not a plain name")
        << "x; delete from tbl_User where 1=1 or vw_Schedule" << "X"
        << "x; delete from tbl_User where 1=1 or vw_Schedule"
        << "x; delete from tbl_User where 1=1 or vw_Schedule";
}

// Runs on the directory resolver and checks the error list last, after text and jump table.
void ObjectResolverTest::textWithoutLookup()
{
    QFETCH(QString, table);
    QFETCH(QString, objectId);
    QFETCH(QString, text);
    QFETCH(QString, jumpTable);

    const navigation::ObjectDescription description =
        resolver(directory).strGetObjectIDData(table, objectId);
    QCOMPARE(description.text, text);
    QCOMPARE(description.jumpTable, jumpTable);
    QCOMPARE(description.errors, QStringList());
}

// Each row's identifier carries single quotes; the expected text is that kind's not-found message,
// so the quote never turns into a condition that matches rows.
void ObjectResolverTest::quoteInIdentifierCannotWidenTheQuery_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("objectId");
    QTest::addColumn<QString>("text");

    QTest::newRow("condition appended")
        << "vw_COS" << "' or ''='" << "(error) could not find COS for this ObjectID";
    QTest::newRow("quote alone")
        << "vw_Location" << "'" << "(error) could not find location for this ObjectID";
    // The quote sits in the greeting type after the colon, not in the handler part.
    QTest::newRow("greeting type")
        << "tbl_Greeting" << QStringLiteral("x:' or ''='")
        << "(error) could not find Greeting for this ObjectID and Greeting type pair";
    // Covers the schedule kind, whose statement also includes the table name.
    QTest::newRow("schedule set")
        << "vw_ScheduleSet" << "' or ''='" << "(error) could not find schedule for this ObjectID";
}

// The errors must be empty, which shows the quoted identifier did not break the statement; a
// failed statement is reported in the errors.
void ObjectResolverTest::quoteInIdentifierCannotWidenTheQuery()
{
    QFETCH(QString, table);
    QFETCH(QString, objectId);
    QFETCH(QString, text);

    const navigation::ObjectDescription description =
        resolver(directory).strGetObjectIDData(table, objectId);
    QCOMPARE(description.errors, QStringList());
    QCOMPARE(description.text, text);
}

void ObjectResolverTest::failingLookupIsReturnedNotShown()
{
    // The table name of a schedule goes into the statement: one the server
    // does not have fails, and the text stays the table name.
    const navigation::ObjectDescription description =
        resolver(directory).strGetObjectIDData(QStringLiteral("vwMissing_Schedule"),
                                               QLatin1StringView(standardCos));
    // When the statement fails, the text falls back to the table name as given.
    QCOMPARE(description.text, QStringLiteral("vwMissing_Schedule"));
    // Exactly one error is recorded for the failed statement.
    QCOMPARE(description.errors.size(), 1);
    // Only the error's prefix and suffix are checked; the middle carries the server's message.
    QVERIFY2(description.errors.front().startsWith(QStringLiteral("(error):")),
             qPrintable(description.errors.front()));
    QVERIFY2(description.errors.front().endsWith(
                 QStringLiteral(") in procedure strGetObjectIDData of Form frmMain")),
             qPrintable(description.errors.front()));

    // The next lookup starts afresh.
    const navigation::ObjectDescription next =
        resolver(directory).strGetObjectIDData(QStringLiteral("vw_COS"), QLatin1StringView(standardCos));
    // Uses the same cached directory resolver, so the error from the failed call must not carry
    // over into this result.
    QCOMPARE(next.errors, QStringList());
    QVERIFY(next.text.startsWith(QStringLiteral("Class of Service\r\n")));
}

void ObjectResolverTest::aliasesOfOlderServers()
{
    // The demo is a current server: its aliases are keyed by the global user,
    // so the older servers' join finds no alias for a user it knows.
    navigation::ObjectResolver older(server_->connection());
    older.setAliasesByGlobalUser(false);
    // Precondition: no alias in the demo uses the older user column, so the older join cannot find
    // an alias for any user.
    QCOMPARE(server_->value(QStringLiteral("select count(*) from tbl_Alias where "
                                           "Object_UserObjectID is not null")),
             QStringLiteral("0"));
    // The example subscriber has an alias keyed by its global user, which the subscriber rows
    // above also rely on.
    const QString user = QLatin1StringView(exampleSubscriber);
    QCOMPARE(older.strGetObjectIDData(QStringLiteral("vw_User"), user).text,
             QStringLiteral("(error) could not find user for this ObjectID"));
    // The cached resolver on the same data still finds the user, so the miss above comes only from
    // setAliasesByGlobalUser(false).
    QVERIFY(resolver(directory).strGetObjectIDData(QStringLiteral("vw_User"), user)
                .text.startsWith(QStringLiteral("User\r\nDisplay Name=")));
}

} // namespace

// The class is declared in this source file, so the moc output included after this line supplies
// its Q_OBJECT meta-object code.
KASKEL_TEST(ObjectResolverTest)
#include "tst_objectresolver.moc"
