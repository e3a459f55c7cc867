/*
 * Supplies the rows of a data-driven walk over stored procedures: each row names a database, setup
 * SQL, a procedure call, a check query and the expected text, and directory() and stores() emit
 * them in one fixed order through row(). addProcedureWalkRows declares the five columns and adds
 * the rows to the current QtTest data table; procedureWalkTags runs the same two functions with
 * the file-level names pointer set, so only the row names are collected, in the same order. Many
 * rows rely on objects made or changed by earlier rows, so they cannot run alone or be reordered.
 * Rows that expect a refusal leave the check empty and give "refused", the error number and the
 * message.
 */
#include "procedurewalk.h"

#include <QStringList>
#include <QTest>

#include <tuple>

namespace {

// Set while only the rows' names are wanted.
QStringList *names = nullptr;

void row(const QString &name, const QString &database, const QString &setup, const QString &call,
         const QString &check, const QString &expected)
{
    // With names set no QTest row is made, so this path also works outside a _data function;
    // otherwise the five values go in the column order addProcedureWalkRows declared.
    if (names)
        names->append(name);
    else
        QTest::newRow(qPrintable(name)) << database << setup << call << check << expected;
}

// Rows are taken in order: later ones use what earlier ones made.
void directory()
{
    // The directory rows all run on OrviaDirDB; expected texts take the form DemoFixture::joined
    // gives, values comma-separated and <null> for NULL.
    const QString dir = QStringLiteral("OrviaDirDB");
    // Gives the alias of the lowest Object_GlobalUserObjectID the value walker; the next row asks
    // the same for the highest one, which is refused only because this row ran first and the two
    // owners differ.
    row("csp_AliasModify", dir, "", "execute procedure csp_AliasModify((select min(Object_GlobalUserObjectID) from tbl_Alias), 'walker')",
        "select count(*) from tbl_Alias where Alias = 'walker' and Object_GlobalUserObjectID = (select min(Object_GlobalUserObjectID) from tbl_Alias)", "1");
    row("csp_AliasModify alias in use", dir, "", "execute procedure csp_AliasModify((select max(Object_GlobalUserObjectID) from tbl_Alias), 'walker')",
        "", "refused -746: The alias walker is already in use");
    row("csp_AliasModify no such object", dir, "", "execute procedure csp_AliasModify('nobody', 'walker2')",
        "", "refused -746: No alias belongs to nobody");
    // The check reads orviarptdb:tbl_AuditLog from the directory session, so that database must be
    // reachable through the colon prefix; the expected values are the Description and AuditAlias
    // passed in.
    row("csp_AuditWrite", dir, "", "execute procedure csp_AuditWrite('walk', 'w1', 'TAVLO', 'walk')",
        "select Description, AuditAlias from orviarptdb:tbl_AuditLog where ProcedureName = 'walk'", "w1,TAVLO");
    row("csp_CallHandlerCopy", dir, "",
        "execute function csp_CallHandlerCopy((select min(ObjectID) from tbl_CallHandler where IsTemplate = 0), 'Walk copy', NULL)",
        "select count(*) from tbl_Handler h, tbl_CallHandler c where c.ObjectID = h.ObjectID and h.DisplayName = 'Walk copy'", "1");
    // Expected 0,0,1: the new handler is neither a template nor primary, while extension 78787 is
    // its primary one and points back at it.
    row("csp_CallHandlerCreate", dir, "",
        "execute function csp_CallHandlerCreate('Walk handler', (select min(ObjectID) from tbl_CallHandler where IsTemplate = 1), '78787')",
        "select c.IsTemplate, c.IsPrimary, d.IsPrimary from tbl_Handler h, tbl_CallHandler c, tbl_DtmfAccessId d where c.ObjectID = h.ObjectID "
        "and h.DisplayName = 'Walk handler' and d.DTMFAccessID = '78787' and d.Parent_HandlerObjectID = h.ObjectID", "0,0,1");
    // This row and the next find the handler by the name the row before left, Walk handler and
    // then Walk handler 2, so the create, rename and delete rows must stay in this order.
    row("csp_CallHandlerModifyDisplayName", dir, "",
        "execute procedure csp_CallHandlerModifyDisplayName((select min(ObjectID) from tbl_Handler where DisplayName = 'Walk handler'), 'Walk handler 2')",
        "select count(*) from tbl_Handler where DisplayName = 'Walk handler 2'", "1");
    row("csp_CallHandlerDelete", dir, "",
        "execute procedure csp_CallHandlerDelete((select min(ObjectID) from tbl_Handler where DisplayName = 'Walk handler 2'))",
        "select count(*) from tbl_Handler where DisplayName = 'Walk handler 2'", "0");
    row("csp_CallHandlerDelete template", dir, "",
        "execute procedure csp_CallHandlerDelete((select min(ObjectID) from tbl_CallHandler where IsTemplate = 1))",
        "", "refused -746: A template cannot be deleted");
    // Each tuple gives the procedure, the configuration Type whose first leaf it changes, the
    // argument as an SQL literal, the column that holds it and the text the check must return.
    // Example: the Long tuple calls csp_ConfigurationModifyLong with the lowest FullName of Type 3
    // that has no children and '41', then expects that entry's ValueLong to read 41. The GUID goes
    // in upper case and is expected back in lower case.
    for (const auto &[name, type, value, column, stored] :
         {std::tuple{"csp_ConfigurationModifyBool", 11, "0", "ValueBool", "false"},
          std::tuple{"csp_ConfigurationModifyLong", 3, "'41'", "ValueLong", "41"},
          std::tuple{"csp_ConfigurationModifyString", 8, "'walked'", "ValueString", "walked"},
          std::tuple{"csp_ConfigurationModifyDate", 7, "'2031-02-03 04:05:06'", "ValueDate", "2031-02-03 04:05:06"},
          std::tuple{"csp_ConfigurationModifyFloat", 5, "'0.25'", "ValueFloat", "0.25"},
          std::tuple{"csp_ConfigurationModifyGuid", 88, "'0F8FAD5B-D9CB-469F-A165-70867728950F'", "ValueGUID",
                     "0f8fad5b-d9cb-469f-a165-70867728950f"},
          std::tuple{"csp_ConfigurationModifyValue", 3, "'42'", "ValueLong", "42"}}) {
        // Leaves are chosen by Type alone, so csp_ConfigurationModifyValue, also Type 3, writes
        // the same entry the Long row set to 41 and expects 42 there.
        const QString leaf = QStringLiteral("(select min(FullName) from tbl_Configuration where Type = %1 and HasChildNodes = 0)").arg(type);
        row(QLatin1String(name), dir, QString(),
            QStringLiteral("execute procedure %1(%2, %3)").arg(QLatin1String(name), leaf, QLatin1String(value)),
            QStringLiteral("select %1 from tbl_Configuration where FullName = %2").arg(QLatin1String(column), leaf),
            QLatin1String(stored));
    }
    // The setup empties the change table first, so a count of exactly 1 is this call's own entry.
    row("csp_ConfigurationNotify", dir, "delete from orviadyndb:tbl_ConfigurationChange",
        "execute procedure csp_ConfigurationNotify((select min(ObjectID) from tbl_Configuration))",
        "select count(*) from orviadyndb:tbl_ConfigurationChange where ConfigurationObjectID = (select min(ObjectID) from tbl_Configuration)", "1");
    // Setup locks the lowest user's credential of type 4 with HackCount 3; the check then expects
    // Locked 0, HackCount 0, CredMustChange 1, and 1 from Credentials <> '73915284', which holds
    // when the stored value differs from the text passed in.
    row("csp_CredentialReset", dir, "update tbl_Credential set Locked = 1, HackCount = 3 where CredentialType = 4 and UserObjectID = (select min(UserObjectID) from tbl_Credential)",
        "execute procedure csp_CredentialReset((select min(UserObjectID) from tbl_Credential), 4, '73915284')",
        "select Locked, HackCount, CredMustChange, Credentials <> '73915284' from tbl_Credential where CredentialType = 4 and UserObjectID = (select min(UserObjectID) from tbl_Credential)",
        "0,0,1,1");
    row("csp_CredentialReset too short", dir, "",
        "execute procedure csp_CredentialReset((select min(UserObjectID) from tbl_Credential), 4, '1')",
        "", "refused -746: The secret is shorter than the policy allows");
    // Every credential of the user is locked, so the sum of Locked and HackCount is 0 only if the
    // unlock clears all of them.
    row("csp_CredentialUnlock", dir, "update tbl_Credential set Locked = 1, HackCount = 3 where UserObjectID = (select min(UserObjectID) from tbl_Credential)",
        "execute procedure csp_CredentialUnlock((select min(UserObjectID) from tbl_Credential))",
        "select sum(Locked) + sum(HackCount) from tbl_Credential where UserObjectID = (select min(UserObjectID) from tbl_Credential)", "0");
    row("csp_CredentialUnlock no such user", dir, "",
        "execute procedure csp_CredentialUnlock('none')", "", "refused -746: No credential belongs to none");
    // walklist is made here, given a member and has the member removed in the next two rows, each
    // finding the list through its alias.
    row("csp_DistributionListCreate", dir, "", "execute function csp_DistributionListCreate('walklist', 'Walk list')",
        "select d.DisplayName from tbl_DistributionList d, tbl_Alias a where a.Object_DistributionListObjectID = d.ObjectID and a.Alias = 'walklist'", "Walk list");
    row("csp_DistributionListMemberAdd", dir, "",
        "execute function csp_DistributionListMemberAdd((select Object_DistributionListObjectID from tbl_Alias where Alias = 'walklist'), (select min(ObjectID) from tbl_User))",
        "select count(*) from tbl_DistributionListMember m, tbl_Alias a where a.Alias = 'walklist' and m.DistributionListObjectID = a.Object_DistributionListObjectID", "1");
    row("csp_DistributionListMemberRemove", dir, "",
        "execute procedure csp_DistributionListMemberRemove((select min(m.ObjectID) from tbl_DistributionListMember m, tbl_Alias a where a.Alias = 'walklist' and m.DistributionListObjectID = a.Object_DistributionListObjectID))",
        "select count(*) from tbl_DistributionListMember m, tbl_Alias a where a.Alias = 'walklist' and m.DistributionListObjectID = a.Object_DistributionListObjectID", "0");
    row("csp_DistributionListMemberRemove no such membership", dir, "",
        "execute procedure csp_DistributionListMemberRemove('none')", "", "refused -746: No list membership has the identifier none");
    // Extension 79797 is added here as a non-primary one in the user's partition; the in-use row
    // two further on is refused because of it, and the delete row after that removes it.
    row("csp_DtmfAccessIdCreate", dir, "", "execute function csp_DtmfAccessIdCreate((select min(ObjectID) from tbl_User), '79797')",
        "select count(*) from tbl_DtmfAccessId d, tbl_User u where d.DTMFAccessID = '79797' and u.ObjectID = d.Parent_SubscriberObjectID and d.PartitionObjectID = u.PartitionObjectID and d.IsPrimary = 0", "1");
    row("csp_DtmfAccessIdCreate bad digits", dir, "", "execute function csp_DtmfAccessIdCreate((select min(ObjectID) from tbl_User), '12a')",
        "", "refused -746: An extension holds only the keys 0 to 9, * and #");
    row("csp_DtmfAccessIdCreate in use", dir, "", "execute function csp_DtmfAccessIdCreate((select min(ObjectID) from tbl_User), '79797')",
        "", "refused -746: The extension 79797 is already used in the partition");
    row("csp_DtmfAccessIdDelete", dir, "", "execute procedure csp_DtmfAccessIdDelete((select ObjectID from tbl_DtmfAccessId where DTMFAccessID = '79797'))",
        "select count(*) from tbl_DtmfAccessId where DTMFAccessID = '79797'", "0");
    row("csp_GetDirectoryCounts", dir, "", "execute function csp_GetDirectoryCounts()",
        "select (select count(*) from tbl_UserSubscriber), (select count(*) from tbl_CallHandler where IsPrimary = 0 and IsTemplate = 0), "
        "(select count(*) from tbl_DistributionList)", "");
    row("csp_GetNextDtmfAccessId", dir, "", "execute function csp_GetNextDtmfAccessId((select min(PartitionObjectID) from tbl_DtmfAccessId), 6)",
        "select '100000'", "");
    // Setup enables every greeting of type 1, so reading 0 afterwards shows the call's own change.
    row("csp_GreetingModify", dir, "update tbl_Greeting set Enabled = 1 where GreetingType = 1",
        "execute procedure csp_GreetingModify((select min(CallHandlerObjectID) from tbl_Greeting where GreetingType = 1), 1, 0)",
        "select Enabled from tbl_Greeting where GreetingType = 1 and CallHandlerObjectID = (select min(CallHandlerObjectID) from tbl_Greeting where GreetingType = 1)", "0");
    row("csp_GreetingModify standard off", dir, "",
        "execute procedure csp_GreetingModify((select min(CallHandlerObjectID) from tbl_Greeting where GreetingType = 0), 0, 0)",
        "", "refused -746: The standard greeting cannot be switched off");
    // Moves the lowest mapped user's mailbox to the highest enabled store and expects the map to
    // point there.
    row("csp_MailboxMove", dir, "",
        "execute procedure csp_MailboxMove((select min(UserObjectID) from tbl_MailboxMap), (select max(ObjectID) from tbl_MailboxStoreMap where IsEnabled = 1))",
        "select count(*) from tbl_MailboxMap where UserObjectID = (select min(UserObjectID) from tbl_MailboxMap) and MailboxStoreObjectID = (select max(ObjectID) from tbl_MailboxStoreMap where IsEnabled = 1)", "1");
    row("csp_MailboxMove no such mailbox", dir, "",
        "execute procedure csp_MailboxMove('none', (select max(ObjectID) from tbl_MailboxStoreMap where IsEnabled = 1))",
        "", "refused -746: No mailbox belongs to none");
    // The check's second column compares the action's target with the highest handler and is 1
    // when equal, hence 2,1.
    row("csp_MenuEntryModify", dir, "",
        "execute procedure csp_MenuEntryModify((select min(ObjectID) from tbl_CallHandler), '#', 2, (select max(ObjectID) from tbl_CallHandler))",
        "select a.Action, a.TargetHandlerObjectID = (select max(ObjectID) from tbl_CallHandler) from tbl_MenuEntry m, tbl_CallAction a where a.ObjectID = m.CallActionObjectID and m.TouchtoneKey = '#' and m.CallHandlerObjectID = (select min(ObjectID) from tbl_CallHandler)", "2,1");
    // The same call without its fourth argument, the target handler, is expected to be refused.
    row("csp_MenuEntryModify no target", dir, "",
        "execute procedure csp_MenuEntryModify((select min(ObjectID) from tbl_CallHandler), '#', 2)",
        "", "refused -746: Name the handler that the call goes to");
    // Setup makes every device active, so a 0 can only come from the call.
    row("csp_NotificationDeviceModifyActive", dir, "update tbl_NotificationDevice set Active = 1",
        "execute procedure csp_NotificationDeviceModifyActive((select min(ObjectID) from tbl_NotificationDevice), 0)",
        "select Active from tbl_NotificationDevice where ObjectID = (select min(ObjectID) from tbl_NotificationDevice)", "0");
    row("csp_NotificationDeviceModifyActive no such device", dir, "",
        "execute procedure csp_NotificationDeviceModifyActive('none', 0)", "", "refused -746: No notification device has the identifier none");
    // Expected 1,1: the new partition has no description and its location is a primary one. The
    // name Walk partition is needed by the in-use row and the two search space rows.
    row("csp_PartitionCreate", dir, "", "execute function csp_PartitionCreate('Walk partition')",
        "select p.Description is null, l.IsPrimary from tbl_Partition p, tbl_Location l where p.Name = 'Walk partition' and l.ObjectID = p.LocationObjectID", "1,1");
    row("csp_PartitionCreate name in use", dir, "", "execute function csp_PartitionCreate('Walk partition')",
        "", "refused -746: A partition is already named Walk partition");
    // Setup sets every rule's State to 0, so reading 1 shows the call's change; the next row
    // expects State 2 to be refused.
    row("csp_RoutingRuleModifyState", dir, "update tbl_RoutingRule set State = 0",
        "execute procedure csp_RoutingRuleModifyState((select min(ObjectID) from tbl_RoutingRule), 1)",
        "select State from tbl_RoutingRule where ObjectID = (select min(ObjectID) from tbl_RoutingRule)", "1");
    row("csp_RoutingRuleModifyState bad state", dir, "",
        "execute procedure csp_RoutingRuleModifyState((select min(ObjectID) from tbl_RoutingRule), 2)", "", "refused -746: The state is 0 or 1");
    row("csp_RoutingRuleModifyState no such rule", dir, "",
        "execute procedure csp_RoutingRuleModifyState('none', 1)", "", "refused -746: No routing rule has the identifier none");
    // The check is 1 when the added member holds the highest SortOrder of its search space, that
    // is, it was placed last; adding it again in the next row is refused.
    row("csp_SearchSpaceMemberAdd", dir, "",
        "execute procedure csp_SearchSpaceMemberAdd((select min(ObjectID) from tbl_SearchSpace), (select ObjectID from tbl_Partition where Name = 'Walk partition'))",
        "select m.SortOrder = (select max(SortOrder) from tbl_SearchSpaceMember where SearchSpaceObjectID = m.SearchSpaceObjectID) from tbl_SearchSpaceMember m, tbl_Partition p where p.Name = 'Walk partition' and m.PartitionObjectID = p.ObjectID", "1");
    row("csp_SearchSpaceMemberAdd twice", dir, "",
        "execute procedure csp_SearchSpaceMemberAdd((select min(ObjectID) from tbl_SearchSpace), (select ObjectID from tbl_Partition where Name = 'Walk partition'))",
        "", "refused -746: The partition is already in the search space");
    // Expects the interval and next run as passed; the row after passes only two arguments with an
    // unknown identifier.
    row("csp_TaskPeriodicModify", dir, "",
        "execute procedure csp_TaskPeriodicModify((select min(ObjectID) from tbl_TaskPeriodic), 15, '2030-01-01 00:00:00')",
        "select IntervalMinutes, NextRun from tbl_TaskPeriodic where ObjectID = (select min(ObjectID) from tbl_TaskPeriodic)", "15,2030-01-01 00:00:00");
    row("csp_TaskPeriodicModify no such task", dir, "",
        "execute procedure csp_TaskPeriodicModify('none', 15)", "", "refused -746: No periodic task has the identifier none");
    // Sets the extension of the first transfer option of the lowest handler, passing NULL as the
    // third argument.
    row("csp_TransferOptionModify", dir, "",
        "execute procedure csp_TransferOptionModify((select min(CallHandlerObjectID) from tbl_TransferOption), (select min(TransferOptionType) from tbl_TransferOption where CallHandlerObjectID = (select min(CallHandlerObjectID) from tbl_TransferOption)), NULL, '4242')",
        "select count(*) from tbl_TransferOption where Extension = '4242' and CallHandlerObjectID = (select min(CallHandlerObjectID) from tbl_TransferOption)", "1");
    // Makes walkuser with extension 71717; the expected values are the display name, IsLocal,
    // ListInDirectory, the extension's IsPrimary and a count of one mailbox map. The rows through
    // csp_UserDelete find this user by the alias walkuser.
    row("csp_UserCreate", dir, "", "execute function csp_UserCreate('walkuser', 'Walk User', 'Walk', 'User', '71717')",
        "select u.DisplayName, g.IsLocal, s.ListInDirectory, d.IsPrimary, (select count(*) from tbl_MailboxMap where UserObjectID = u.ObjectID) "
        "from tbl_Alias a, tbl_User u, tbl_GlobalUser g, tbl_UserSubscriber s, tbl_DtmfAccessId d where a.Alias = 'walkuser' "
        "and u.ObjectID = a.Object_GlobalUserObjectID and g.ObjectID = u.ObjectID and s.ObjectID = u.ObjectID "
        "and d.Parent_SubscriberObjectID = u.ObjectID and d.DTMFAccessID = '71717'", "Walk User,1,1,1,1");
    // A named argument follows the positional ones; the template alias matches no template, so the
    // call is refused.
    row("csp_UserCreate no template", dir, "", "execute function csp_UserCreate('walkuser2', 'Walk User', pTemplateAlias = 'nothing')",
        "", "refused -746: No user template is named nothing");
    row("csp_UserModifyCos", dir, "",
        "execute procedure csp_UserModifyCos((select Object_GlobalUserObjectID from tbl_Alias where Alias = 'walkuser'), (select max(ObjectID) from tbl_Cos))",
        "select count(*) from tbl_User where CosObjectID = (select max(ObjectID) from tbl_Cos) and ObjectID = (select Object_GlobalUserObjectID from tbl_Alias where Alias = 'walkuser')", "1");
    row("csp_UserModifyCos no such class", dir, "",
        "execute procedure csp_UserModifyCos((select Object_GlobalUserObjectID from tbl_Alias where Alias = 'walkuser'), 'none')",
        "", "refused -746: No class of service has the identifier none");
    row("csp_UserModifyDisplayName", dir, "",
        "execute function csp_UserModifyDisplayName((select Object_GlobalUserObjectID from tbl_Alias where Alias = 'walkuser'), 'Walked User')",
        "select DisplayName from tbl_User where ObjectID = (select Object_GlobalUserObjectID from tbl_Alias where Alias = 'walkuser')", "Walked User");
    // The sum is 0 only when the alias, extension 71717 and the user renamed to Walked User two
    // rows earlier are all gone.
    row("csp_UserDelete", dir, "", "execute procedure csp_UserDelete((select Object_GlobalUserObjectID from tbl_Alias where Alias = 'walkuser'))",
        "select (select count(*) from tbl_Alias where Alias = 'walkuser') + (select count(*) from tbl_DtmfAccessId where DTMFAccessID = '71717') "
        "+ (select count(*) from tbl_User where DisplayName = 'Walked User')", "0");
}

void stores()
{
    // The dynamic database rows; MwiOn is written as 't' and read back as true.
    const QString dyn = QStringLiteral("OrviaDynDB");
    row("csp_MwiRequestCreate", dyn, "", "execute procedure csp_MwiRequestCreate('u-walk', '1234', 't')",
        "select MwiOn, Status from tbl_MwiRequest where UserObjectID = 'u-walk' and Extension = '1234'", "true,0");
    row("csp_NotificationQueueFlush", dyn, "update tbl_NotificationQueue set Status = 0",
        "execute function csp_NotificationQueueFlush((select min(UserObjectID) from tbl_NotificationQueue))",
        "select count(*) from tbl_NotificationQueue where Status = 0 and UserObjectID = (select min(UserObjectID) from tbl_NotificationQueue)", "0");
    // Setup marks every port busy with a caller number; after the reset the lowest port reads
    // State 0 and a NULL CallerANI, shown as <null>.
    row("csp_PortStatusReset", dyn, "update tbl_PortStatus set State = 2, CallerANI = '555'",
        "execute procedure csp_PortStatusReset((select min(MediaPortObjectID) from tbl_PortStatus))",
        "select State, CallerANI from tbl_PortStatus where MediaPortObjectID = (select min(MediaPortObjectID) from tbl_PortStatus)", "0,<null>");
    row("csp_PortStatusReset no such port", dyn, "",
        "execute procedure csp_PortStatusReset('none')", "", "refused -746: No port has the identifier none");

    const QString mbx = QStringLiteral("OrviaMbxDB1");
    row("csp_GetMailboxSize", mbx, "", "execute function csp_GetMailboxSize((select min(MailboxObjectID) from tbl_Message))",
        "select count(*), sum(ByteSize) from tbl_Message where MailboxObjectID = (select min(MailboxObjectID) from tbl_Message)", "");
    // Setup clears Seen on every message, so true afterwards comes from the call; 'f'::BOOLEAN
    // casts the literal to the boolean type.
    row("csp_MessageMarkSeen", mbx, "update tbl_Message set Seen = 'f'::BOOLEAN",
        "execute procedure csp_MessageMarkSeen((select min(MessageObjectID) from tbl_Message where Deleted = 'f'::BOOLEAN))",
        "select Seen from tbl_Message where MessageObjectID = (select min(MessageObjectID) from tbl_Message where Deleted = 'f'::BOOLEAN)", "true");
    row("csp_MessageMarkSeen no such message", mbx, "", "execute procedure csp_MessageMarkSeen('none', 'f')",
        "", "refused -746: No message has the identifier none");
    // Setup sets NewVoice to -1 in the dynamic database's counts; the check follows the message to
    // its mailbox's user and counts that user's row only once NewVoice is 0 or more again.
    row("csp_MessageCountRefresh", mbx, "update orviadyndb:tbl_MessageCount set NewVoice = -1",
        "execute procedure csp_MessageCountRefresh((select min(MessageObjectID) from tbl_Message))",
        "select count(*) from orviadyndb:tbl_MessageCount c, tbl_Mailbox b, tbl_Message m where m.MessageObjectID = (select min(MessageObjectID) from tbl_Message) "
        "and b.ObjectID = m.MailboxObjectID and c.UserObjectID = b.UserObjectID and c.NewVoice >= 0", "1");
    // Setup lifts Undeletable on all mailboxes; the check expects the lowest message to be marked
    // deleted and filed in a folder whose FolderType is 2.
    row("csp_MessageDelete", mbx, "update tbl_Mailbox set Undeletable = 0",
        "execute procedure csp_MessageDelete((select min(MessageObjectID) from tbl_Message where Deleted = 'f'::BOOLEAN))",
        "select count(*) from tbl_Message m, tbl_Folder f, tbl_FolderInfo i where m.Deleted = 't'::BOOLEAN and f.ObjectID = m.FolderObjectID and i.FolderInfoObjectID = f.FolderInfoObjectID and i.FolderType = 2 and m.MessageObjectID = (select min(MessageObjectID) from tbl_Message)", "1");
    // Setup marks one message of the lowest mailbox deleted, so the call has something to remove,
    // and the check expects none left.
    row("csp_MailboxEmptyDeleted", mbx,
        "update tbl_Message set Deleted = 't'::BOOLEAN where MessageObjectID = (select min(MessageObjectID) from tbl_Message where MailboxObjectID = (select min(MailboxObjectID) from tbl_Message))",
        "execute function csp_MailboxEmptyDeleted((select min(MailboxObjectID) from tbl_Message))",
        "select count(*) from tbl_Message where Deleted = 't'::BOOLEAN and MailboxObjectID = (select min(MailboxObjectID) from tbl_Message)", "0");
    // pWarning is passed by name with 5000000000, a value beyond 32 bits that must be stored
    // intact.
    row("csp_QuotaModify", mbx, "", "execute procedure csp_QuotaModify((select min(QuotaObjectID) from tbl_Quota), pWarning = 5000000000)",
        "select Warning from tbl_Quota where QuotaObjectID = (select min(QuotaObjectID) from tbl_Quota)", "5000000000");

    const QString rpt = QStringLiteral("OrviaRptDB");
    // Setup dates record 1 in 2001; purging with 30 must remove it while leaving some records,
    // hence 0,1. The next row expects 29 to be refused.
    row("csp_AuditLogPurge", rpt, "update tbl_AuditLog set EventTime = '2001-01-01 00:00:00' where RecordID = 1",
        "execute procedure csp_AuditLogPurge(30)",
        "select (select count(*) from tbl_AuditLog where RecordID = 1), (select count(*) from tbl_AuditLog) > 0", "0,1");
    row("csp_AuditLogPurge too recent", rpt, "", "execute procedure csp_AuditLogPurge(29)",
        "", "refused -746: Audit records are kept for at least 30 days");
    // Purging up to the latest CallDate must leave no record dated earlier.
    row("csp_CallHistoryPurge", rpt, "", "execute function csp_CallHistoryPurge((select max(CallDate) from tbl_CallHistory))",
        "select count(*) from tbl_CallHistory where CallDate < (select max(CallDate) from tbl_CallHistory)", "0");
    row("csp_ReportPortUsage", rpt, "", "execute function csp_ReportPortUsage('2000-01-01 00:00:00', '2100-01-01 00:00:00', 50)",
        "select sum(Calls), sum(SecondsInUse) from tbl_PortUsage where Utilisation >= 50", "");
}

} // namespace

void addProcedureWalkRows()
{
    // The columns must exist before row() adds data, and their order matches the order row()
    // streams its values in.
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("expected");
    directory();
    stores();
}

QStringList procedureWalkTags()
{
    QStringList tags;
    // names points at the local list only while the two functions run and is reset so that a later
    // addProcedureWalkRows adds real rows; the tags come out in row order.
    names = &tags;
    directory();
    stores();
    names = nullptr;
    return tags;
}
