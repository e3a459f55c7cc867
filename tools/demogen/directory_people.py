"""Directory database: locations, partitions, people, lists and their rights."""

from common import object_id, reference, CREATED, MODIFIED
from schema import Table, View

FLAG = "type=Flag"

TABLES = [
    Table("tbl_Location", "Places that hold users and handlers: this server, and the other voice-mail systems it exchanges messages with.", f"""
{object_id("location")}
DisplayName VARCHAR(64) | Name of the location shown to administrators and callers. | type=DisplayNameText
LocationType SMALLINT NOT NULL | How the location is reached. | type=LocationType
DialingPrefix VARCHAR(20) | Digits that callers dial before an extension of this location. | type=DtmfDigits
HostAddress VARCHAR(255) | Network name or address of the location's server; empty for analogue networking.
SmtpDomain VARCHAR(255) | Internet mail domain of the location's users.
IsPrimary SMALLINT NOT NULL | 1 for the location of this server itself. | {FLAG}
{reference("PartitionObjectID", "Partition in which new objects of the location are created.", "vw_Partition")}
{reference("SearchSpaceObjectID", "Search space used for callers who reach the location.", "vw_SearchSpace")}
{reference("TimeZoneObjectID", "Time zone of the location.", "vw_TimeZone")}
Admin_UserObjectID CHAR(36) | The user who is told about problems at the location, for example full mailboxes. | type=GuidText
Admin_DistributionListObjectID CHAR(36) | The distribution list that receives undeliverable messages and system notices. | type=GuidText
{CREATED}
""", notes="There is exactly one location with IsPrimary = 1. The other rows describe networked systems; their details are in tbl_LocationVMS, tbl_LocationAMIS, tbl_LocationBridge and tbl_LocationVPIM, which share the location's ObjectID."),
    Table("tbl_LocationVMS", "Details of a location that is another server of the same kind, reached over the digital network.", f"""
ObjectID CHAR(36) NOT NULL | Identifier of the location; the same value as in tbl_Location. | pk type=GuidText
RemoteServerName VARCHAR(255) | Host name of the remote server.
NetworkId INTEGER | Number of the remote server in the digital network.
LastReplication DATETIME YEAR TO SECOND | When directory changes were last exchanged with the remote server.
ReplicationState SMALLINT | 0 when replication is up to date, 1 while it runs, 2 after it failed.
""", notes="Users of a digital network location appear in tbl_GlobalUser."),
    Table("tbl_LocationAMIS", "Details of a location reached by analogue networking: messages are played down a telephone line.", f"""
ObjectID CHAR(36) NOT NULL | Identifier of the location; the same value as in tbl_Location. | pk type=GuidText
NodeId VARCHAR(20) | Number that identifies the remote system in the analogue network.
DeliveryNumber VARCHAR(40) | Telephone number that the server dials to deliver messages. | type=DtmfDigits
{reference("OutboundPortGroupObjectID", "Port group used to dial out.", "vw_MediaPortGroup")}
"""),
    Table("tbl_LocationBridge", "Details of a location reached through a networking bridge.", f"""
ObjectID CHAR(36) NOT NULL | Identifier of the location; the same value as in tbl_Location. | pk type=GuidText
BridgeServerAddress VARCHAR(255) | Network address of the bridge.
NodeId VARCHAR(20) | Number of the remote system behind the bridge.
""", notes="Dialling prefixes that lead to the bridge are in tbl_BridgeLocationPrefix."),
    Table("tbl_LocationVPIM", "Details of a location reached by voice messages sent as internet mail.", f"""
ObjectID CHAR(36) NOT NULL | Identifier of the location; the same value as in tbl_Location. | pk type=GuidText
DomainName VARCHAR(255) | Mail domain of the remote system.
{reference("SmtpServerObjectID", "Mail server through which messages are sent.", "vw_SmtpServer")}
AudioFormat VARCHAR(32) | Audio encoding of the messages, for example G726.
"""),
    Table("tbl_BridgeLocationPrefix", "Dialling prefixes that send a call or message to a bridge location.", f"""
{object_id("prefix")}
{reference("LocationObjectID", "The bridge location.", "vw_Location", not_null=True)}
Prefix VARCHAR(20) NOT NULL | The digits. | type=DtmfDigits
SortOrder SMALLINT | Order in which prefixes are tried. | type=SortOrder
"""),
    Table("tbl_Partition", "Partitions: groups of extensions. An extension is unique within its partition.", f"""
{object_id("partition")}
Name VARCHAR(64) NOT NULL | Name of the partition.
Description VARCHAR(255) | What the partition is for; may be empty.
{reference("LocationObjectID", "Location that owns the partition.", "vw_Location")}
""", notes="Callers find extensions through a search space, which lists partitions in the order they are searched."),
    Table("tbl_SearchSpace", "Search spaces: ordered lists of partitions that decide which extensions a caller can reach.", f"""
{object_id("search space")}
Name VARCHAR(64) NOT NULL | Name of the search space.
Description VARCHAR(255) | What the search space is for; may be empty.
{reference("LocationObjectID", "Location that owns the search space.", "vw_Location")}
"""),
    Table("tbl_SearchSpaceMember", "The partitions of each search space and the order in which they are searched.", f"""
{object_id("membership")}
{reference("SearchSpaceObjectID", "The search space.", "vw_SearchSpace", not_null=True, index=True)}
{reference("PartitionObjectID", "A partition searched by it.", "vw_Partition", not_null=True, index=True)}
SortOrder SMALLINT NOT NULL | Position of the partition in the search; the lowest is searched first. | type=SortOrder
"""),
    Table("tbl_Cos", "Classes of service: the features and limits that apply to the users who belong to them.", f"""
{object_id("class of service")}
DisplayName VARCHAR(64) | Name of the class of service. | type=DisplayNameText
MaxMsgLength INTEGER | Longest message, in seconds, that callers may leave for these users. | min=10 max=3600
MaxGreetingLength INTEGER | Longest greeting, in seconds, that these users may record.
MaxNameLength INTEGER | Longest recorded name, in seconds.
CanRecordName SMALLINT | 1 when users may record their own name. | {FLAG}
CanSendBroadcast SMALLINT | 1 when users may send messages to every user of the location. | {FLAG}
MaxPrivateLists SMALLINT | How many private lists a user may keep.
MaxListMembers SMALLINT | How many members a private list may hold.
{reference("RestrictionTableObjectID", "Numbers that these users may not dial out to.", "vw_RestrictionTable")}
{reference("TransferRestrictionTableObjectID", "Numbers that calls may not be transferred to for these users.", "vw_RestrictionTable")}
{CREATED}
"""),
    Table("tbl_User", "Users: the people who have an account on this server, and the templates that new users are copied from.", f"""
{object_id("user")}
DisplayName VARCHAR(64) | Full name shown in directories and address books. | type=DisplayNameText
FirstName VARCHAR(64) | Given name, used when callers spell a name.
LastName VARCHAR(64) | Family name, used when callers spell a name.
Title VARCHAR(64) | Job title.
Department VARCHAR(64) | Department the user works in.
EmployeeId VARCHAR(20) | Number of the user in the organisation's staff records.
{reference("LocationObjectID", "Location the user belongs to.", "vw_Location", not_null=True, index=True)}
{reference("PartitionObjectID", "Partition of the user's extensions.", "vw_Partition")}
{reference("CosObjectID", "Class of service of the user.", "vw_Cos", index=True)}
{reference("TimeZoneObjectID", "Time zone of the user.", "vw_TimeZone")}
LanguageCode INTEGER | Language of the prompts the user hears. | type=LanguageCode
IsAdministrator SMALLINT | 1 when the user may sign in to the administration tools. | {FLAG}
{CREATED}
{MODIFIED}
""", notes="A user who has a mailbox also has a row in tbl_UserSubscriber. A user template has a row in tbl_UserTemplate instead of an alias."),
    Table("tbl_UserSubscriber", "The voice-mail part of a user: primary call handler, exit action and telephone options.", f"""
ObjectID CHAR(36) NOT NULL | Identifier of the user; the same value as in tbl_User. | pk type=GuidText
{reference("CallHandlerObjectID", "The user's primary call handler, which answers calls for the user.", "vw_CallHandler", not_null=True, index=True)}
{reference("ExitCallActionObjectID", "What happens when the user leaves the telephone conversation.", "vw_CallAction")}
{reference("VoiceNameStreamFileObjectID", "Recording of the user's name.", "vw_StreamFile")}
ListInDirectory SMALLINT | 1 when callers can find the user by spelling a name. | {FLAG}
IsSetupComplete SMALLINT | 1 once the user has finished first-time enrolment by telephone. | {FLAG}
UseBriefPrompts SMALLINT | 1 when the user hears short prompts. | {FLAG}
{CREATED}
"""),
    Table("tbl_UserTemplate", "User templates: settings that new users are copied from.", f"""
ObjectID CHAR(36) NOT NULL | Identifier of the template; the same value as its row in tbl_User. | pk type=GuidText
Alias VARCHAR(64) NOT NULL | Name of the template. | type=AliasText
IsDefault SMALLINT | 1 for the template used when none is named. | {FLAG}
Description VARCHAR(255) | What kind of user the template is for.
""", notes="A template's alias is kept here and not in tbl_Alias, so that it never clashes with a real user's alias."),
    Table("tbl_GlobalUser", "Global users: every user known in the digital network, on this server and on the networked servers.", f"""
ObjectID CHAR(36) NOT NULL | Identifier of the user on this server. For a local user it is the same value as in tbl_User. | pk type=GuidText
DisplayName VARCHAR(64) | Full name. | type=DisplayNameText
FirstName VARCHAR(64) | Given name.
LastName VARCHAR(64) | Family name.
{reference("LocationObjectID", "Location that the user belongs to.", "vw_Location", not_null=True, index=True)}
{reference("PartitionObjectID", "Partition of the user's extensions.", "vw_Partition")}
DigNetObjectID CHAR(36) | Identifier of the user on the server of the user's own location. | type=GuidText
IsLocal SMALLINT NOT NULL | 1 for a user of this server. | {FLAG}
{MODIFIED}
""", notes="Rows of remote users are copied here by directory replication."),
    Table("tbl_Alias", "Aliases: the unique short names of users, distribution lists and contacts.", f"""
{object_id("alias")}
Alias VARCHAR(64) NOT NULL | The short name; unique across all objects. | type=AliasText index
{reference("Object_GlobalUserObjectID", "The user that the alias names.", "vw_GlobalUser", index=True)}
{reference("Object_DistributionListObjectID", "The distribution list that the alias names.", "vw_DistributionList", index=True)}
{reference("Object_ContactObjectID", "The contact that the alias names.", "vw_Contact", index=True)}
Object_UserObjectID CHAR(36) | The user that the alias named before version 7.0. | type=GuidText link=vw_User deprecated | Always empty since version 7.0, when users moved to Object_GlobalUserObjectID.
""", notes="Exactly one of the Object_ columns is filled in each row."),
    Table("tbl_Contact", "System contacts: people outside the organisation whom callers can reach by extension or by name.", f"""
{object_id("contact")}
DisplayName VARCHAR(64) | Full name. | type=DisplayNameText
FirstName VARCHAR(64) | Given name.
LastName VARCHAR(64) | Family name.
TransferExtension VARCHAR(40) | Number that calls for the contact are transferred to.
{reference("LocationObjectID", "Location that owns the contact.", "vw_Location")}
{reference("PartitionObjectID", "Partition of the contact's extension.", "vw_Partition")}
{reference("ContactTemplateObjectID", "Template the contact was created from.", "vw_ContactTemplate")}
{CREATED}
"""),
    Table("tbl_ContactTemplate", "Contact templates: settings that new system contacts are copied from.", f"""
{object_id("contact template")}
Alias VARCHAR(64) NOT NULL | Name of the template. | type=AliasText
DisplayName VARCHAR(64) | Descriptive name. | type=DisplayNameText
{reference("LocationObjectID", "Location that owns the template.", "vw_Location")}
"""),
    Table("tbl_DtmfAccessId", "Extensions: the numbers by which callers reach users, handlers, lists, contacts and locations.", f"""
{object_id("extension")}
DTMFAccessID VARCHAR(40) NOT NULL | The extension number. | type=DtmfDigits index
{reference("PartitionObjectID", "Partition that the extension belongs to.", "vw_Partition", not_null=True, index=True)}
IsPrimary SMALLINT NOT NULL | 1 for the owner's main extension; other rows are alternate extensions. | {FLAG}
{reference("Parent_SubscriberObjectID", "The user who owns the extension.", "vw_Subscriber", index=True)}
{reference("Parent_HandlerObjectID", "The handler that owns the extension.", "vw_Handler", index=True)}
{reference("Parent_DistributionListObjectID", "The distribution list that owns the extension.", "vw_DistributionList", index=True)}
{reference("Parent_LocationObjectID", "The location that owns the extension.", "vw_Location")}
{reference("Parent_ContactObjectID", "The contact who owns the extension.", "vw_Contact")}
{reference("Parent_GlobalUserObjectID", "The global user who owns the extension.", "vw_GlobalUser", index=True)}
""", notes="One of the Parent_ columns names the owner. The extension of a local user names the user in both Parent_SubscriberObjectID and Parent_GlobalUserObjectID."),
    Table("tbl_DistributionList", "Distribution lists: named groups of users and other lists that messages can be sent to.", f"""
{object_id("distribution list")}
DisplayName VARCHAR(64) | Name of the list. | type=DisplayNameText
{reference("LocationObjectID", "Location that owns the list.", "vw_Location")}
{reference("PartitionObjectID", "Partition of the list's extension.", "vw_Partition")}
{reference("OwnerUserObjectID", "User who looks after the list.", "vw_User")}
IsPublic SMALLINT | 1 when every user may send to the list. | {FLAG}
IsSystem SMALLINT | 1 for lists that the server itself needs, such as the list of all users. | {FLAG}
AllowContacts SMALLINT | 1 when contacts may be members. | {FLAG}
{CREATED}
"""),
    Table("tbl_DistributionListMember", "Members of distribution lists.", f"""
{object_id("membership")}
{reference("DistributionListObjectID", "The list.", "vw_DistributionList", not_null=True, index=True)}
{reference("MemberUserObjectID", "A user who is a member.", "vw_User", index=True)}
{reference("MemberDistributionListObjectID", "A list that is a member.", "vw_DistributionList", index=True)}
{reference("MemberContactObjectID", "A contact who is a member.", "vw_Contact")}
{CREATED}
""", notes="One of the Member columns names the member."),
    Table("tbl_DistributionListSet", "Sets of distribution lists that are administered together.", f"""
{object_id("set")}
DisplayName VARCHAR(64) | Name of the set. | type=DisplayNameText
Description VARCHAR(255) | What the set is for.
"""),
    Table("tbl_DistributionListSetMember", "The distribution lists of each set.", f"""
{object_id("membership")}
{reference("DistributionListSetObjectID", "The set.", "tbl_DistributionListSet", not_null=True)}
{reference("DistributionListObjectID", "A list in the set.", "vw_DistributionList", not_null=True)}
"""),
    Table("tbl_CredentialPolicy", "Rules for passwords and PINs: length, lifetime and lockout.", f"""
{object_id("credential policy")}
DisplayName VARCHAR(64) | Name of the policy. | type=DisplayNameText
MinLength SMALLINT | Shortest allowed password or PIN. | min=1 max=32
MaxDays SMALLINT | Days after which the password or PIN must be changed; 0 for never.
MaxHacks SMALLINT | Failed sign-ins after which the account is locked.
LockoutMinutes INTEGER | How long a locked account stays locked; 0 until an administrator unlocks it.
HistoryCount SMALLINT | How many earlier passwords or PINs may not be used again.
TrivialCheck SMALLINT | 1 when easy guesses such as 1234 are refused. | {FLAG}
"""),
    Table("tbl_Credential", "The passwords and PINs of users, with their lock state.", f"""
{object_id("credential")}
{reference("UserObjectID", "The user.", "vw_User", not_null=True, index=True)}
CredentialType SMALLINT NOT NULL | Password or PIN. | type=CredentialType
Credentials VARCHAR(128) | The secret, stored as a salted hash. | private
CredMustChange SMALLINT | 1 when the user must choose a new secret at the next sign-in. | {FLAG}
CantChange SMALLINT | 1 when the user may not change the secret. | {FLAG}
DoesntExpire SMALLINT | 1 when the secret never expires. | {FLAG}
Locked SMALLINT | 1 while the account is locked. | {FLAG}
HackCount SMALLINT | Failed sign-ins since the last successful one.
TimeChanged DATETIME YEAR TO SECOND | When the secret was last changed.
TimeLockout DATETIME YEAR TO SECOND | When the account was locked.
{reference("CredentialPolicyObjectID", "Policy that the secret must follow.", "vw_CredentialPolicy")}
"""),
    Table("tbl_UserCredentialHistory", "Earlier passwords and PINs of users, kept so that they are not used again.", f"""
{object_id("history entry")}
{reference("UserObjectID", "The user.", "vw_User", not_null=True, index=True)}
CredentialType SMALLINT NOT NULL | Password or PIN. | type=CredentialType
Credentials VARCHAR(128) | The earlier secret, as a salted hash. | private
TimeChanged DATETIME YEAR TO SECOND | When it was replaced.
""", flags=["private"]),
    Table("tbl_AccountLogonPolicy", "Account lockout policy of the administration tools.", f"""
{object_id("policy")}
DisplayName VARCHAR(64) | Name of the policy. | type=DisplayNameText
MaxFailedLogons SMALLINT | Failed sign-ins after which the account is locked.
ResetMinutes INTEGER | Minutes after which the failed sign-in count starts again.
LockoutMinutes INTEGER | How long the account stays locked.
"""),
    Table("tbl_Role", "Roles: named sets of privileges given to administrators.", f"""
{object_id("role")}
RoleName VARCHAR(64) NOT NULL | Name of the role.
RoleDescription VARCHAR(255) | What holders of the role may do.
IsEnabled SMALLINT | 1 when the role is in use. | {FLAG}
"""),
    Table("tbl_Privilege", "Privileges: single rights within the administration tools.", f"""
{object_id("privilege")}
PrivilegeName VARCHAR(64) NOT NULL | Name of the privilege.
Description VARCHAR(255) | What the privilege allows.
"""),
    Table("tbl_RolePrivilegeMap", "Which privileges each role holds.", f"""
{object_id("assignment")}
{reference("RoleObjectID", "The role.", "vw_Role", not_null=True, index=True)}
{reference("PrivilegeObjectID", "A privilege of the role.", "vw_Privilege", not_null=True)}
"""),
    Table("tbl_Policy", "Policies: which users look after which handlers and lists, and in which role.", f"""
{object_id("policy")}
{reference("UserObjectID", "The user.", "vw_User", not_null=True, index=True)}
{reference("RoleObjectID", "The role the user has for the object.", "vw_Role")}
{reference("TargetHandlerObjectID", "A call handler the user owns.", "vw_Handler", index=True)}
{reference("TargetDistributionListObjectID", "A distribution list the user owns.", "vw_DistributionList")}
"""),
    Table("tbl_TimeZone", "Time zones that users, handlers and locations can be in.", f"""
{object_id("time zone")}
DisplayName VARCHAR(64) NOT NULL | Name of the time zone.
BiasMinutes SMALLINT | Minutes to add to local time to get universal time.
UsesDaylightSaving SMALLINT | 1 when clocks change in summer. | {FLAG}
"""),
    Table("tbl_PhoneNumber", "Telephone numbers that users keep for themselves, for example their mobile.", f"""
{object_id("phone number")}
SubscriberObjectID CHAR(36) NOT NULL | The user. | type=GuidText index
DisplayName VARCHAR(64) | Name of the number, for example Mobile. | type=DisplayNameText
PhoneNumber VARCHAR(40) NOT NULL | The number.
PhoneType SMALLINT | 0 work, 1 home, 2 mobile.
SortOrder SMALLINT | Position in the user's list. | type=SortOrder
"""),
    Table("tbl_PersonalContact", "Personal contacts: a user's own address book.", f"""
{object_id("personal contact")}
SubscriberObjectID CHAR(36) NOT NULL | The user whose address book it is. | type=GuidText index
DisplayName VARCHAR(64) | Full name. | type=DisplayNameText
FirstName VARCHAR(64) | Given name.
LastName VARCHAR(64) | Family name.
EmailAddress VARCHAR(255) | Internet mail address. | type=SmtpAddress
{reference("CallerGlobalUserObjectID", "The user of the directory that the contact stands for, when there is one.", "vw_GlobalUser")}
"""),
    Table("tbl_PersonalContactPhone", "Telephone numbers of personal contacts.", f"""
{object_id("number")}
{reference("PersonalContactObjectID", "The personal contact.", "vw_PersonalContact", not_null=True, index=True)}
PhoneNumber VARCHAR(40) NOT NULL | The number.
PhoneType SMALLINT | 0 work, 1 home, 2 mobile.
"""),
    Table("tbl_PersonalDestination", "Places that a user's personal call transfer rules can ring.", f"""
{object_id("destination")}
SubscriberObjectID CHAR(36) NOT NULL | The user. | type=GuidText index
DisplayName VARCHAR(64) | Name of the destination. | type=DisplayNameText
{reference("PhoneNumberObjectID", "The number that is rung.", "vw_PhoneNumber")}
{reference("NotificationDeviceObjectID", "A notification device used as destination instead of a number.", "vw_NotificationDevice")}
"""),
    Table("tbl_PersonalDestinationGroup", "Groups of personal destinations that are rung one after the other.", f"""
{object_id("destination group")}
SubscriberObjectID CHAR(36) NOT NULL | The user. | type=GuidText index
DisplayName VARCHAR(64) | Name of the group. | type=DisplayNameText
"""),
    Table("tbl_PersonalDestinationGroupItem", "The destinations of each destination group, in ringing order.", f"""
{object_id("item")}
{reference("PersonalDestinationGroupObjectID", "The group.", "vw_PersonalDestinationGroup", not_null=True, index=True)}
{reference("PersonalDestinationObjectID", "A destination of the group.", "vw_PersonalDestination", not_null=True)}
SortOrder SMALLINT | Ringing order. | type=SortOrder
RingSeconds SMALLINT | How long the destination rings. | min=5 max=120
"""),
    Table("tbl_PersonalGroup", "Groups of callers that personal call transfer rules can name.", f"""
{object_id("caller group")}
SubscriberObjectID CHAR(36) NOT NULL | The user. | type=GuidText index
DisplayName VARCHAR(64) | Name of the group. | type=DisplayNameText
"""),
    Table("tbl_PersonalGroupMember", "Members of personal caller groups.", f"""
{object_id("member")}
{reference("PersonalGroupObjectID", "The group.", "vw_PersonalGroup", not_null=True, index=True)}
{reference("PersonalContactObjectID", "A personal contact in the group.", "vw_PersonalContact")}
{reference("MemberGlobalUserObjectID", "A user of the directory in the group.", "vw_GlobalUser")}
"""),
    Table("tbl_PersonalGroupMemberSet", "Caller groups that a personal rule applies to, or excludes.", f"""
{object_id("entry")}
{reference("PersonalRuleObjectID", "The rule.", "vw_PersonalRule", not_null=True)}
{reference("PersonalGroupObjectID", "The caller group.", "vw_PersonalGroup", not_null=True)}
IsExcluded SMALLINT | 1 when the rule applies to everyone except the group. | {FLAG}
"""),
    Table("tbl_PersonalRuleSet", "Sets of personal call transfer rules; one set is active at a time.", f"""
{object_id("rule set")}
SubscriberObjectID CHAR(36) NOT NULL | The user. | type=GuidText index
DisplayName VARCHAR(64) | Name of the set, for example In a meeting. | type=DisplayNameText
IsEnabled SMALLINT | 1 when the set is in use. | {FLAG}
{reference("ScheduleSetObjectID", "Hours during which the set applies.", "vw_ScheduleSet")}
"""),
    Table("tbl_PersonalRule", "Personal call transfer rules: what happens to calls from certain callers.", f"""
{object_id("rule")}
{reference("PersonalRuleSetObjectID", "The rule set.", "vw_PersonalRuleSet", not_null=True, index=True)}
DisplayName VARCHAR(64) | Name of the rule. | type=DisplayNameText
RuleAction SMALLINT | 0 ring a destination group, 1 send to voice mail, 2 ask the caller's name first.
{reference("PersonalDestinationGroupObjectID", "Destinations that are rung.", "vw_PersonalDestinationGroup")}
SortOrder SMALLINT | Order in which rules are tested. | type=SortOrder
"""),
    Table("tbl_PersonalRuleCaller", "Callers that personal rules name one by one.", f"""
{object_id("entry")}
{reference("PersonalRuleObjectID", "The rule.", "vw_PersonalRule", not_null=True)}
SubscriberObjectID CHAR(36) NOT NULL | The user who owns the rule. | type=GuidText index
{reference("CallerGlobalUserObjectID", "A user of the directory who is the caller.", "vw_GlobalUser", index=True)}
CallerUserObjectID CHAR(36) | The caller before version 8.0. | type=GuidText link=vw_User deprecated | Always empty since version 8.0.
CallerPhoneNumber VARCHAR(40) | A calling number, for callers outside the directory.
"""),
]

VIEWS = [
    View("vw_Location", "tbl_Location", "Locations with their main extension.",
         "select l.ObjectID, l.DisplayName, l.LocationType, l.DialingPrefix, l.HostAddress, l.SmtpDomain, l.IsPrimary, d.DTMFAccessID, l.PartitionObjectID, l.SearchSpaceObjectID, l.TimeZoneObjectID, l.Admin_UserObjectID, l.Admin_DistributionListObjectID, l.CreationTime from tbl_Location l left outer join tbl_DtmfAccessId d on d.Parent_LocationObjectID = l.ObjectID and d.IsPrimary = 1",
         notes="Networked locations show their type here; their details are in the tables named after each type."),
    View("vw_Partition", "tbl_Partition", "Partitions of extensions.",
         "select p.ObjectID, p.Name, p.Description, p.LocationObjectID from tbl_Partition p"),
    View("vw_SearchSpace", "tbl_SearchSpace", "Search spaces.",
         "select s.ObjectID, s.Name, s.Description, s.LocationObjectID from tbl_SearchSpace s"),
    View("vw_SearchSpaceMember", "tbl_SearchSpaceMember", "The partitions of each search space with their names, in search order.",
         "select m.ObjectID, m.SearchSpaceObjectID, s.Name as SearchSpaceName, m.PartitionObjectID, p.Name as PartitionName, m.SortOrder from tbl_SearchSpaceMember m inner join tbl_SearchSpace s on s.ObjectID = m.SearchSpaceObjectID inner join tbl_Partition p on p.ObjectID = m.PartitionObjectID"),
    View("vw_Cos", "tbl_Cos", "Classes of service.",
         "select c.ObjectID, c.DisplayName, c.MaxMsgLength, c.MaxGreetingLength, c.MaxNameLength, c.CanRecordName, c.CanSendBroadcast, c.MaxPrivateLists, c.MaxListMembers, c.RestrictionTableObjectID, c.TransferRestrictionTableObjectID, c.CreationTime from tbl_Cos c"),
    View("vw_User", "tbl_User", "Users with their alias. Templates, which have no alias, are left out.",
         "select u.ObjectID, a.Alias, u.DisplayName, u.FirstName, u.LastName, u.Title, u.Department, u.EmployeeId, u.LocationObjectID, u.PartitionObjectID, u.CosObjectID, u.TimeZoneObjectID, u.LanguageCode, u.IsAdministrator, u.CreationTime, u.ModificationTime from tbl_User u inner join tbl_Alias a on a.Object_GlobalUserObjectID = u.ObjectID"),
    View("vw_Subscriber", "tbl_UserSubscriber", "Users who have a mailbox, with alias, main extension and primary call handler.",
         "select u.ObjectID, a.Alias, u.DisplayName, u.FirstName, u.LastName, d.DTMFAccessID, s.CallHandlerObjectID, s.ExitCallActionObjectID, u.LocationObjectID, u.PartitionObjectID, u.CosObjectID, u.Department, s.ListInDirectory, s.IsSetupComplete, s.UseBriefPrompts, u.CreationTime from tbl_User u inner join tbl_UserSubscriber s on s.ObjectID = u.ObjectID inner join tbl_Alias a on a.Object_GlobalUserObjectID = u.ObjectID left outer join tbl_DtmfAccessId d on d.Parent_SubscriberObjectID = u.ObjectID and d.IsPrimary = 1",
         notes="The object view of the administration tools lists subscribers from here."),
    View("vw_UserSearch", "tbl_User", "Users as callers find them: names and main extension.",
         "select u.ObjectID, a.Alias, u.DisplayName, u.FirstName, u.LastName, d.DTMFAccessID, d.PartitionObjectID from tbl_User u inner join tbl_Alias a on a.Object_GlobalUserObjectID = u.ObjectID left outer join tbl_DtmfAccessId d on d.Parent_SubscriberObjectID = u.ObjectID and d.IsPrimary = 1"),
    View("vw_UserTemplate", "tbl_UserTemplate", "User templates with their display name and settings.",
         "select t.ObjectID, t.Alias, u.DisplayName, t.IsDefault, t.Description, u.CosObjectID, u.LocationObjectID, s.CallHandlerObjectID from tbl_UserTemplate t inner join tbl_User u on u.ObjectID = t.ObjectID inner join tbl_UserSubscriber s on s.ObjectID = t.ObjectID"),
    View("vw_GlobalUser", "tbl_GlobalUser", "Every user of the digital network with alias and main extension.",
         "select g.ObjectID, a.Alias, g.DisplayName, g.FirstName, g.LastName, d.DTMFAccessID, g.DigNetObjectID, g.LocationObjectID, g.PartitionObjectID, g.IsLocal from tbl_GlobalUser g left outer join tbl_Alias a on a.Object_GlobalUserObjectID = g.ObjectID left outer join tbl_DtmfAccessId d on d.Parent_GlobalUserObjectID = g.ObjectID and d.IsPrimary = 1"),
    View("vw_GlobalUserSearch", "tbl_GlobalUser", "Global users as callers find them: names and main extension.",
         "select g.ObjectID, g.DisplayName, g.FirstName, g.LastName, a.Alias, d.DTMFAccessID, d.PartitionObjectID, g.LocationObjectID from tbl_GlobalUser g left outer join tbl_Alias a on a.Object_GlobalUserObjectID = g.ObjectID left outer join tbl_DtmfAccessId d on d.Parent_GlobalUserObjectID = g.ObjectID and d.IsPrimary = 1"),
    View("vw_Contact", "tbl_Contact", "System contacts with alias and extension.",
         "select c.ObjectID, a.Alias, c.DisplayName, c.FirstName, c.LastName, d.DTMFAccessID, c.TransferExtension, c.LocationObjectID, c.PartitionObjectID, c.ContactTemplateObjectID from tbl_Contact c left outer join tbl_Alias a on a.Object_ContactObjectID = c.ObjectID left outer join tbl_DtmfAccessId d on d.Parent_ContactObjectID = c.ObjectID and d.IsPrimary = 1"),
    View("vw_ContactSearch", "tbl_Contact", "System contacts as callers find them.",
         "select c.ObjectID, c.DisplayName, c.FirstName, c.LastName, d.DTMFAccessID, d.PartitionObjectID from tbl_Contact c left outer join tbl_DtmfAccessId d on d.Parent_ContactObjectID = c.ObjectID and d.IsPrimary = 1"),
    View("vw_ContactTemplate", "tbl_ContactTemplate", "Contact templates.",
         "select t.ObjectID, t.Alias, t.DisplayName, t.LocationObjectID from tbl_ContactTemplate t"),
    View("vw_DtmfAccessId", "tbl_DtmfAccessId", "Extensions and their owners.",
         "select d.ObjectID, d.DTMFAccessID, d.PartitionObjectID, d.IsPrimary, d.Parent_SubscriberObjectID, d.Parent_HandlerObjectID, d.Parent_DistributionListObjectID, d.Parent_LocationObjectID, d.Parent_ContactObjectID, d.Parent_GlobalUserObjectID from tbl_DtmfAccessId d"),
    View("vw_DtmfAccessId_ConversationSearch", "tbl_DtmfAccessId", "Extensions together with every search space that reaches them and the search order.",
         "select d.ObjectID, d.DTMFAccessID, d.PartitionObjectID, d.IsPrimary, d.Parent_SubscriberObjectID, d.Parent_HandlerObjectID, d.Parent_DistributionListObjectID, d.Parent_LocationObjectID, d.Parent_ContactObjectID, d.Parent_GlobalUserObjectID, m.SearchSpaceObjectID, m.SortOrder from tbl_DtmfAccessId d inner join tbl_SearchSpaceMember m on m.PartitionObjectID = d.PartitionObjectID",
         notes="An extension appears once for each search space that searches its partition. Conversations look up dialled digits here."),
    View("vw_DistributionList", "tbl_DistributionList", "Distribution lists with alias and extension.",
         "select l.ObjectID, a.Alias, l.DisplayName, d.DTMFAccessID, l.IsPublic, l.IsSystem, l.AllowContacts, l.OwnerUserObjectID, l.LocationObjectID, l.PartitionObjectID, l.CreationTime from tbl_DistributionList l left outer join tbl_Alias a on a.Object_DistributionListObjectID = l.ObjectID left outer join tbl_DtmfAccessId d on d.Parent_DistributionListObjectID = l.ObjectID and d.IsPrimary = 1"),
    View("vw_DistributionListMember", "tbl_DistributionListMember", "Members of distribution lists with the list's name.",
         "select m.ObjectID, m.DistributionListObjectID, l.DisplayName as DistributionListDisplayName, m.MemberUserObjectID, m.MemberDistributionListObjectID, m.MemberContactObjectID, m.CreationTime from tbl_DistributionListMember m inner join tbl_DistributionList l on l.ObjectID = m.DistributionListObjectID"),
    View("vw_CredentialPolicy", "tbl_CredentialPolicy", "Password and PIN policies.",
         "select p.ObjectID, p.DisplayName, p.MinLength, p.MaxDays, p.MaxHacks, p.LockoutMinutes, p.HistoryCount, p.TrivialCheck from tbl_CredentialPolicy p"),
    View("vw_Credential", "tbl_Credential", "Passwords and PINs of users with their lock state; the secrets themselves are left out.",
         "select c.ObjectID, c.UserObjectID, c.CredentialType, c.CredMustChange, c.CantChange, c.DoesntExpire, c.Locked, c.HackCount, c.TimeChanged, c.TimeLockout, c.CredentialPolicyObjectID from tbl_Credential c"),
    View("vw_Role", "tbl_Role", "Administrator roles.",
         "select r.ObjectID, r.RoleName, r.RoleDescription, r.IsEnabled from tbl_Role r"),
    View("vw_Privilege", "tbl_Privilege", "Privileges of the administration tools.",
         "select p.ObjectID, p.PrivilegeName, p.Description from tbl_Privilege p"),
    View("vw_RolePrivilegeMap", "tbl_RolePrivilegeMap", "Privileges of each role, with names.",
         "select m.ObjectID, m.RoleObjectID, r.RoleName, m.PrivilegeObjectID, p.PrivilegeName from tbl_RolePrivilegeMap m inner join tbl_Role r on r.ObjectID = m.RoleObjectID inner join tbl_Privilege p on p.ObjectID = m.PrivilegeObjectID"),
    View("vw_Policy", "tbl_Policy", "Which users own which handlers and lists.",
         "select p.ObjectID, p.UserObjectID, p.RoleObjectID, p.TargetHandlerObjectID, p.TargetDistributionListObjectID from tbl_Policy p"),
    View("vw_TimeZone", "tbl_TimeZone", "Time zones.",
         "select t.ObjectID, t.DisplayName, t.BiasMinutes, t.UsesDaylightSaving from tbl_TimeZone t"),
    View("vw_PhoneNumber", "tbl_PhoneNumber", "Users' own telephone numbers.",
         "select p.ObjectID, p.SubscriberObjectID, p.DisplayName, p.PhoneNumber, p.PhoneType, p.SortOrder from tbl_PhoneNumber p"),
    View("vw_PersonalContact", "tbl_PersonalContact", "Personal address books.",
         "select c.ObjectID, c.SubscriberObjectID, c.DisplayName, c.FirstName, c.LastName, c.EmailAddress, c.CallerGlobalUserObjectID from tbl_PersonalContact c"),
    View("vw_PersonalContactPhone", "tbl_PersonalContactPhone", "Numbers of personal contacts.",
         "select p.ObjectID, p.PersonalContactObjectID, p.PhoneNumber, p.PhoneType from tbl_PersonalContactPhone p"),
    View("vw_PersonalDestination", "tbl_PersonalDestination", "Personal destinations.",
         "select d.ObjectID, d.SubscriberObjectID, d.DisplayName, d.PhoneNumberObjectID, d.NotificationDeviceObjectID from tbl_PersonalDestination d"),
    View("vw_PersonalDestinationGroup", "tbl_PersonalDestinationGroup", "Personal destination groups.",
         "select g.ObjectID, g.SubscriberObjectID, g.DisplayName from tbl_PersonalDestinationGroup g"),
    View("vw_PersonalDestinationGroupItem", "tbl_PersonalDestinationGroupItem", "Destinations of each group in ringing order.",
         "select i.ObjectID, i.PersonalDestinationGroupObjectID, i.PersonalDestinationObjectID, i.SortOrder, i.RingSeconds from tbl_PersonalDestinationGroupItem i"),
    View("vw_PersonalGroup", "tbl_PersonalGroup", "Personal caller groups.",
         "select g.ObjectID, g.SubscriberObjectID, g.DisplayName from tbl_PersonalGroup g"),
    View("vw_PersonalGroupMember", "tbl_PersonalGroupMember", "Members of personal caller groups.",
         "select m.ObjectID, m.PersonalGroupObjectID, m.PersonalContactObjectID, m.MemberGlobalUserObjectID from tbl_PersonalGroupMember m"),
    View("vw_PersonalGroupMemberSet", "tbl_PersonalGroupMemberSet", "Caller groups of personal rules.",
         "select s.ObjectID, s.PersonalRuleObjectID, s.PersonalGroupObjectID, s.IsExcluded from tbl_PersonalGroupMemberSet s"),
    View("vw_PersonalRuleSet", "tbl_PersonalRuleSet", "Personal rule sets.",
         "select s.ObjectID, s.SubscriberObjectID, s.DisplayName, s.IsEnabled, s.ScheduleSetObjectID from tbl_PersonalRuleSet s"),
    View("vw_PersonalRule", "tbl_PersonalRule", "Personal call transfer rules.",
         "select r.ObjectID, r.PersonalRuleSetObjectID, r.DisplayName, r.RuleAction, r.PersonalDestinationGroupObjectID, r.SortOrder from tbl_PersonalRule r"),
    View("vw_PersonalRuleCaller", "tbl_PersonalRuleCaller", "Callers named by personal rules.",
         "select c.ObjectID, c.PersonalRuleObjectID, c.SubscriberObjectID, c.CallerGlobalUserObjectID, c.CallerPhoneNumber from tbl_PersonalRuleCaller c"),
]
