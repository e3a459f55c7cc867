"""Directory database: handlers, greetings, call actions, schedules and call routing."""

from common import object_id, reference, CREATED
from schema import Table, View

FLAG = "type=Flag"

TABLES = [
    Table("tbl_Handler", "Handlers: the objects that answer calls. Every call handler, interview handler and directory handler has a row here.", f"""
{object_id("handler")}
DisplayName VARCHAR(64) | Name of the handler. | type=DisplayNameText
ObjectType SMALLINT NOT NULL | Kind of handler; its details are in tbl_CallHandler, tbl_InterviewHandler or tbl_DirectoryHandler. | type=HandlerObjectType
{reference("LocationObjectID", "Location that owns the handler.", "vw_Location")}
{reference("PartitionObjectID", "Partition of the handler's extensions.", "vw_Partition")}
LanguageCode INTEGER | Language of the prompts that callers hear. | type=LanguageCode
{reference("TimeZoneObjectID", "Time zone in which the handler's schedules are read.", "vw_TimeZone")}
{CREATED}
"""),
    Table("tbl_CallHandler", "Call handlers: they play greetings, offer menus, transfer calls and take messages. Every user has one, the primary call handler.", f"""
ObjectID CHAR(36) NOT NULL | Identifier of the handler; the same value as in tbl_Handler. | pk type=GuidText
IsPrimary SMALLINT NOT NULL | 1 for the primary call handler of a user. | {FLAG}
IsTemplate SMALLINT NOT NULL | 1 for a template that new call handlers are copied from. | {FLAG}
{reference("Recipient_GlobalUserObjectID", "The user who receives the messages left here.", "vw_GlobalUser", index=True)}
{reference("Recipient_DistributionListObjectID", "The list that receives the messages left here, instead of a user.", "vw_DistributionList")}
{reference("AfterMessageCallActionObjectID", "What happens after the caller has left a message.", "vw_CallAction")}
{reference("ScheduleSetObjectID", "Hours that decide between the standard and the off-hours greeting.", "vw_ScheduleSet")}
{reference("TemplateObjectID", "Template that the handler was created from.", "vw_CallHandler")}
MaxMsgLength INTEGER | Longest message, in seconds, that callers may leave. | min=10 max=3600
SendUrgentMsg SMALLINT | 0 messages are never urgent, 1 always urgent, 2 the caller chooses.
EditMsg SMALLINT | 1 when callers may listen to and change their message. | {FLAG}
""", notes="Greetings, menu entries and transfer options of a call handler are in tbl_Greeting, tbl_MenuEntry and tbl_TransferOption."),
    Table("tbl_InterviewHandler", "Interview handlers: they ask callers a series of recorded questions and keep the answers as one message.", f"""
ObjectID CHAR(36) NOT NULL | Identifier of the handler; the same value as in tbl_Handler. | pk type=GuidText
{reference("Recipient_GlobalUserObjectID", "The user who receives the answers.", "vw_GlobalUser")}
{reference("Recipient_DistributionListObjectID", "The list that receives the answers, instead of a user.", "vw_DistributionList")}
{reference("AfterMessageCallActionObjectID", "What happens after the last question.", "vw_CallAction")}
SendUrgentMsg SMALLINT | 1 when the answers are marked urgent. | {FLAG}
"""),
    Table("tbl_InterviewQuestion", "The questions of interview handlers.", f"""
{object_id("question")}
{reference("InterviewHandlerObjectID", "The interview handler.", "vw_InterviewHandler", not_null=True, index=True)}
QuestionNumber SMALLINT NOT NULL | Order in which the question is asked. | type=SortOrder
QuestionText VARCHAR(255) | What the recorded question says.
MaxResponseSeconds SMALLINT | Longest answer, in seconds. | min=5 max=600
IsActive SMALLINT | 1 when the question is asked. | {FLAG}
{reference("StreamFileObjectID", "Recording of the question.", "vw_StreamFile")}
"""),
    Table("tbl_DirectoryHandler", "Directory handlers: callers spell a name and are connected to the person they find.", f"""
ObjectID CHAR(36) NOT NULL | Identifier of the handler; the same value as in tbl_Handler. | pk type=GuidText
{reference("ExitCallActionObjectID", "What happens when the caller leaves the directory with *.", "vw_CallAction")}
{reference("NoInputCallActionObjectID", "What happens when the caller dials nothing.", "vw_CallAction")}
{reference("NoSelectionCallActionObjectID", "What happens when the caller chooses none of the names found.", "vw_CallAction")}
{reference("ZeroCallActionObjectID", "What happens when the caller dials 0.", "vw_CallAction")}
{reference("SearchSpaceObjectID", "The people that can be found: those whose extensions the search space reaches.", "vw_SearchSpace")}
SearchByFirstName SMALLINT | 1 when callers spell the first name first. | {FLAG}
SayExtension SMALLINT | 1 when the extension of each name found is read out. | {FLAG}
MaxMatches SMALLINT | Most names read out before the caller is asked to spell more. | min=1 max=20
"""),
    Table("tbl_Greeting", "Greetings of call handlers: what callers hear, and what happens next. Each handler has one row per greeting type.", f"""
CallHandlerObjectID CHAR(36) NOT NULL | The call handler. | pk type=GuidText link=vw_CallHandler
GreetingType SMALLINT NOT NULL | Which greeting of the handler the row describes. | pk type=GreetingType
Enabled SMALLINT | 1 when the greeting is played. The standard greeting is always enabled. | {FLAG}
PlayWhat SMALLINT | What the greeting plays. | type=PlayWhat
{reference("AfterGreetingCallActionObjectID", "What happens when the greeting has been played.", "vw_CallAction")}
TimeExpires DATETIME YEAR TO SECOND | When an enabled greeting switches itself off; empty for never.
PlayRecordMessagePrompt SMALLINT | 1 when the caller is told how to leave a message. | {FLAG}
Reprompts SMALLINT | How many times the greeting is repeated when the caller dials nothing. | min=0 max=10
RepromptDelay SMALLINT | Seconds of silence before the greeting is repeated.
IgnoreDigits SMALLINT | 1 when digits dialled during the greeting are ignored. | {FLAG}
""", notes="A greeting has no identifier of its own; it is named by its call handler and its greeting type. The administration tools write it as the handler's identifier, a colon and the greeting type."),
    Table("tbl_GreetingStreamFile", "Recordings of greetings, one per greeting and language.", f"""
CallHandlerObjectID CHAR(36) NOT NULL | The call handler whose greeting the recording belongs to. | pk type=GuidText link=tbl_Greeting
GreetingType SMALLINT NOT NULL | The greeting. | pk type=GreetingType
LanguageCode INTEGER NOT NULL | Language of the recording. | pk type=LanguageCode
{reference("StreamFileObjectID", "The recording.", "vw_StreamFile")}
"""),
    Table("tbl_StreamFile", "Recordings kept on the server: greetings, recorded names, questions.", f"""
{object_id("recording")}
FileName VARCHAR(255) NOT NULL | Name of the audio file in the server's stream folder.
Duration INTEGER | Length in milliseconds.
ByteSize INTEGER | Size of the file in bytes.
{reference("WaveFormatObjectID", "Audio encoding of the file.", "vw_WaveFormat")}
{CREATED}
"""),
    Table("tbl_WaveFormat", "Audio encodings that recordings can be stored in.", f"""
{object_id("encoding")}
FormatName VARCHAR(64) NOT NULL | Name of the encoding.
FormatTag SMALLINT | Number of the encoding in audio file headers.
Channels SMALLINT | 1 for mono.
SamplesPerSec INTEGER | Samples per second.
BitsPerSample SMALLINT | Bits per sample.
"""),
    Table("tbl_CallAction", "Call actions: what the server does with a call when a greeting ends, a key is pressed or a message has been left.", f"""
{object_id("call action")}
Action SMALLINT NOT NULL | What happens. | type=CallActionType
TargetConversation VARCHAR(64) | The conversation that the call enters, for example PHGreeting to play a handler's greeting.
{reference("TargetHandlerObjectID", "The handler that the call goes to.", "vw_Handler", index=True)}
""", notes="Each greeting, menu entry, and each exit of a handler or user points to its own call action."),
    Table("tbl_MenuEntry", "Menu entries: what happens when a caller presses a key during a call handler's greeting.", f"""
{object_id("menu entry")}
{reference("CallHandlerObjectID", "The call handler.", "vw_CallHandler", not_null=True, index=True)}
TouchtoneKey CHAR(1) NOT NULL | The key: 0 to 9, * or #. | type=DtmfDigits
{reference("CallActionObjectID", "What happens when the key is pressed.", "vw_CallAction")}
Locked SMALLINT | 1 when further digits are not taken as an extension. | {FLAG}
"""),
    Table("tbl_TransferOption", "Transfer rules of call handlers: whether and how a call is put through to an extension.", f"""
{object_id("transfer rule")}
{reference("CallHandlerObjectID", "The call handler.", "vw_CallHandler", not_null=True, index=True)}
TransferOptionType SMALLINT NOT NULL | Which rule of the handler the row describes. | type=TransferOptionType
Enabled SMALLINT | 1 when the rule is in use. | {FLAG}
TransferToExtension SMALLINT | 1 to ring the extension, 0 to go straight to the greeting. | {FLAG}
Extension VARCHAR(40) | The number that is rung. | type=DtmfDigits
TransferType SMALLINT | 0 the call is released to the extension, 1 the server waits for an answer.
RingsToWait SMALLINT | Rings before the caller is taken back. | type=RingCount
TimeExpires DATETIME YEAR TO SECOND | When an enabled rule switches itself off.
"""),
    Table("tbl_Schedule", "Schedules: named sets of hours, such as office hours or public holidays.", f"""
{object_id("schedule")}
DisplayName VARCHAR(64) | Name of the schedule. | type=DisplayNameText
{reference("OwnerLocationObjectID", "Location that owns the schedule.", "vw_Location")}
IsHoliday SMALLINT | 1 for a schedule of holidays. | {FLAG}
"""),
    Table("tbl_ScheduleDetail", "The time ranges of each schedule.", f"""
{object_id("time range")}
{reference("ScheduleObjectID", "The schedule.", "vw_Schedule", not_null=True, index=True)}
Subject VARCHAR(64) | Name of the range, for example Lunch.
StartTime SMALLINT | Start, in minutes after midnight. | min=0 max=1440
EndTime SMALLINT | End, in minutes after midnight. | min=0 max=1440
StartDate DATETIME YEAR TO SECOND | First day the range applies; empty for always.
EndDate DATETIME YEAR TO SECOND | Last day the range applies; empty for always.
IsActiveMonday SMALLINT | 1 when the range applies on Mondays. | {FLAG}
IsActiveTuesday SMALLINT | 1 on Tuesdays. | {FLAG}
IsActiveWednesday SMALLINT | 1 on Wednesdays. | {FLAG}
IsActiveThursday SMALLINT | 1 on Thursdays. | {FLAG}
IsActiveFriday SMALLINT | 1 on Fridays. | {FLAG}
IsActiveSaturday SMALLINT | 1 on Saturdays. | {FLAG}
IsActiveSunday SMALLINT | 1 on Sundays. | {FLAG}
"""),
    Table("tbl_ScheduleSet", "Schedule sets: schedules combined, for example office hours except holidays.", f"""
{object_id("schedule set")}
DisplayName VARCHAR(64) | Name of the set. | type=DisplayNameText
{reference("OwnerLocationObjectID", "Location that owns the set.", "vw_Location")}
"""),
    Table("tbl_ScheduleSetMemberMap", "The schedules of each schedule set.", f"""
{object_id("membership")}
{reference("ScheduleSetObjectID", "The set.", "vw_ScheduleSet", not_null=True, index=True)}
{reference("ScheduleObjectID", "A schedule of the set.", "vw_Schedule", not_null=True)}
IsExcluded SMALLINT | 1 when the schedule's hours are taken out of the set. | {FLAG}
"""),
    Table("tbl_RoutingRule", "Routing rules: where incoming calls go first, by how they arrive.", f"""
{object_id("routing rule")}
DisplayName VARCHAR(64) | Name of the rule. | type=DisplayNameText
Type SMALLINT NOT NULL | Which calls the rule applies to. | type=RoutingRuleType
State SMALLINT | 0 active, 1 switched off, 2 invalid because its target is missing.
SortOrder SMALLINT | Order in which rules are tested. | type=SortOrder
Route_Action SMALLINT | What happens to a call that matches. | type=CallActionType
Route_TargetConversation VARCHAR(64) | Conversation that a matching call enters.
{reference("Route_TargetHandlerObjectID", "Handler that a matching call goes to.", "vw_Handler", index=True)}
{reference("SearchSpaceObjectID", "Search space used for a matching call.", "vw_SearchSpace")}
{reference("ScheduleSetObjectID", "Hours during which the rule applies.", "vw_ScheduleSet")}
LanguageCode INTEGER | Language of the prompts for a matching call. | type=LanguageCode
{CREATED}
""", notes="Conditions of a rule are in tbl_RoutingRuleParameter; a rule without conditions matches every call of its type."),
    Table("tbl_RoutingRuleParameter", "Conditions of routing rules.", f"""
{object_id("condition")}
{reference("RoutingRuleObjectID", "The rule.", "vw_RoutingRule", not_null=True, index=True)}
ParameterName VARCHAR(32) NOT NULL | What is tested: CallingNumber, DialedNumber, ForwardingStation or PortGroup.
Operator SMALLINT | 0 equals, 1 begins with, 2 is one of.
OperandValue VARCHAR(255) | The value compared with.
"""),
    Table("tbl_Conversation", "Conversations: the built-in telephone dialogues that calls can be sent to.", f"""
{object_id("conversation")}
ConversationName VARCHAR(64) NOT NULL | Name by which call actions name the conversation.
DisplayName VARCHAR(64) | Descriptive name. | type=DisplayNameText
IsSystem SMALLINT | 1 for conversations that cannot be removed. | {FLAG}
"""),
    Table("tbl_KeyMapFile", "Key maps: files that assign the keys of the telephone keypad in a conversation.", f"""
{object_id("key map")}
FileName VARCHAR(255) NOT NULL | Name of the key map file.
{reference("ConversationObjectID", "The conversation that uses the key map.", "vw_Conversation")}
Description VARCHAR(255) | What the key map is for.
"""),
    Table("tbl_DeviceCustomConvSetting", "Per-device custom settings of conversations, chosen by users for each of their extensions.", f"""
{object_id("setting")}
SubscriberObjectID CHAR(36) NOT NULL | The user. | type=GuidText index
{reference("Device_DtmfAccessIdObjectID", "The extension the setting applies to.", "vw_DtmfAccessId")}
SettingName VARCHAR(64) NOT NULL | Name of the setting.
SettingValue VARCHAR(255) | The chosen value; empty to use the default.
"""),
    Table("tbl_CustomConvSettingDefault", "Default values of the per-device conversation settings.", """
SettingName VARCHAR(64) NOT NULL | Name of the setting. | pk
DefaultValue VARCHAR(255) | The value used when a user has chosen none.
Description VARCHAR(255) | What the setting changes.
"""),
    Table("tbl_RestrictionTable", "Restriction tables: which numbers may and may not be dialled out or transferred to.", f"""
{object_id("restriction table")}
DisplayName VARCHAR(64) | Name of the table. | type=DisplayNameText
DefaultBlocked SMALLINT | 1 when numbers that match no pattern are refused. | {FLAG}
MinDigits SMALLINT | Shortest number allowed.
MaxDigits SMALLINT | Longest number allowed.
"""),
    Table("tbl_RestrictionPattern", "Patterns of restriction tables, tested in order.", f"""
{object_id("pattern")}
{reference("RestrictionTableObjectID", "The table.", "vw_RestrictionTable", not_null=True, index=True)}
NumberPattern VARCHAR(40) NOT NULL | Digits, with * for any number of digits and ? for one digit.
Blocked SMALLINT | 1 when matching numbers are refused. | {FLAG}
SortOrder SMALLINT | Order of testing. | type=SortOrder
"""),
    Table("tbl_LocalizedText", "Texts of the telephone and web interfaces in each installed language.", f"""
{object_id("text")}
TextKey VARCHAR(64) NOT NULL | Name by which programs look the text up.
LanguageCode INTEGER NOT NULL | Language of the text. | type=LanguageCode
LocalizedText LVARCHAR(1024) | The text.
""", flags=["private"]),
    Table("tbl_Agency", "Agencies: separate organisations that share the server, each with its own range of extensions.", f"""
{object_id("agency")}
DisplayName VARCHAR(64) | Name of the agency. | type=DisplayNameText
{reference("LocationObjectID", "Location that the agency belongs to.", "vw_Location")}
Description VARCHAR(255) | Notes on the agency.
"""),
    Table("tbl_AgencyExtensionRange", "The extension ranges of agencies.", f"""
{object_id("range")}
{reference("AgencyObjectID", "The agency.", "vw_Agency", not_null=True)}
RangeStart VARCHAR(40) NOT NULL | First extension of the range. | type=DtmfDigits
RangeEnd VARCHAR(40) NOT NULL | Last extension of the range. | type=DtmfDigits
"""),
    Table("tbl_BroadcastMessage", "Broadcast messages: recordings played to every user who signs in during a period.", f"""
{object_id("broadcast message")}
{reference("SenderGlobalUserObjectID", "The user who recorded the message.", "vw_GlobalUser")}
{reference("StreamFileObjectID", "The recording.", "vw_StreamFile")}
Subject VARCHAR(255) | What the message is about.
StartTime DATETIME YEAR TO SECOND | When the message is first played.
EndTime DATETIME YEAR TO SECOND | When the message stops being played.
Priority SMALLINT | How urgent the message is. | type=MessagePriority
"""),
    Table("tbl_BroadcastMessageRecipient", "Locations whose users hear each broadcast message.", f"""
{object_id("recipient")}
{reference("BroadcastMessageObjectID", "The message.", "vw_BroadcastMessage", not_null=True)}
MemberLocationObjectID CHAR(36) NOT NULL | A location whose users hear the message. | type=GuidText
"""),
]

HANDLER_JOIN = "left outer join tbl_DtmfAccessId d on d.Parent_HandlerObjectID = h.ObjectID and d.IsPrimary = 1"
CALL_HANDLER_COLUMNS = "h.ObjectID, h.DisplayName, d.DTMFAccessID, c.IsPrimary, c.IsTemplate, c.Recipient_GlobalUserObjectID as Recipient_SubscriberObjectID, c.Recipient_DistributionListObjectID, c.AfterMessageCallActionObjectID, c.ScheduleSetObjectID, c.TemplateObjectID, c.MaxMsgLength, c.SendUrgentMsg, c.EditMsg, h.LocationObjectID, h.PartitionObjectID, h.LanguageCode, h.CreationTime"
CALL_HANDLER_FROM = f"tbl_Handler h inner join tbl_CallHandler c on c.ObjectID = h.ObjectID {HANDLER_JOIN}"
RECIPIENT_NOTES = "The recipient column keeps its earlier name Recipient_SubscriberObjectID here; in the table it is Recipient_GlobalUserObjectID."

VIEWS = [
    View("vw_Handler", "tbl_Handler", "All handlers with their kind.",
         "select h.ObjectID, h.DisplayName, h.ObjectType, h.LocationObjectID, h.PartitionObjectID, h.LanguageCode, h.TimeZoneObjectID, h.CreationTime from tbl_Handler h",
         notes="Kept to the handler table alone, so that lookups joining it stay quick; the extensions are in vw_DtmfAccessId."),
    View("vw_CallHandler", "tbl_CallHandler", "Call handlers, including users' primary call handlers and templates.",
         f"select {CALL_HANDLER_COLUMNS} from {CALL_HANDLER_FROM}", notes=RECIPIENT_NOTES),
    View("vw_CallHandlerNonPrimary", "tbl_CallHandler", "Call handlers that belong to no user and are no template: the ones built for callers, such as the opening greeting.",
         f"select {CALL_HANDLER_COLUMNS} from {CALL_HANDLER_FROM} where c.IsPrimary = 0 and c.IsTemplate = 0", notes=RECIPIENT_NOTES),
    View("vw_CallHandler_ObjectLinks", "tbl_CallHandler", "Call handlers with the objects they send messages and calls to.",
         "select h.ObjectID, h.DisplayName, c.IsPrimary, c.IsTemplate, c.Recipient_GlobalUserObjectID, c.Recipient_DistributionListObjectID, c.AfterMessageCallActionObjectID, c.ScheduleSetObjectID from tbl_Handler h inner join tbl_CallHandler c on c.ObjectID = h.ObjectID"),
    View("vw_InterviewHandler", "tbl_InterviewHandler", "Interview handlers with their main extension.",
         f"select h.ObjectID, h.DisplayName, d.DTMFAccessID, i.Recipient_GlobalUserObjectID, i.Recipient_DistributionListObjectID, i.AfterMessageCallActionObjectID, i.SendUrgentMsg, h.LocationObjectID, h.PartitionObjectID, h.CreationTime from tbl_Handler h inner join tbl_InterviewHandler i on i.ObjectID = h.ObjectID {HANDLER_JOIN}"),
    View("vw_InterviewHandler_List", "tbl_InterviewHandler", "Names of interview handlers.",
         "select h.ObjectID, h.DisplayName from tbl_Handler h inner join tbl_InterviewHandler i on i.ObjectID = h.ObjectID"),
    View("vw_InterviewHandlerQuestion", "tbl_InterviewQuestion", "Questions of interview handlers with the handler's name.",
         "select q.ObjectID, q.InterviewHandlerObjectID, h.DisplayName as InterviewHandlerDisplayName, q.QuestionNumber, q.QuestionText, q.MaxResponseSeconds, q.IsActive, q.StreamFileObjectID from tbl_InterviewQuestion q inner join tbl_Handler h on h.ObjectID = q.InterviewHandlerObjectID"),
    View("vw_DirectoryHandler", "tbl_DirectoryHandler", "Directory handlers with their main extension.",
         f"select h.ObjectID, h.DisplayName, d.DTMFAccessID, r.SearchSpaceObjectID, r.SearchByFirstName, r.SayExtension, r.MaxMatches, r.ExitCallActionObjectID, r.NoInputCallActionObjectID, r.NoSelectionCallActionObjectID, r.ZeroCallActionObjectID, h.LocationObjectID, h.PartitionObjectID from tbl_Handler h inner join tbl_DirectoryHandler r on r.ObjectID = h.ObjectID {HANDLER_JOIN}"),
    View("vw_DirectoryHandler_List", "tbl_DirectoryHandler", "Names of directory handlers.",
         "select h.ObjectID, h.DisplayName from tbl_Handler h inner join tbl_DirectoryHandler r on r.ObjectID = h.ObjectID"),
    View("vw_Greeting", "tbl_Greeting", "Greetings with the action that follows each.",
         "select g.CallHandlerObjectID, g.GreetingType, g.Enabled, g.PlayWhat, g.AfterGreetingCallActionObjectID, a.Action as AfterGreeting_Action, a.TargetConversation as AfterGreeting_TargetConversation, a.TargetHandlerObjectID as AfterGreeting_TargetHandlerObjectID, g.TimeExpires, g.PlayRecordMessagePrompt, g.Reprompts, g.RepromptDelay, g.IgnoreDigits from tbl_Greeting g left outer join tbl_CallAction a on a.ObjectID = g.AfterGreetingCallActionObjectID"),
    View("vw_GreetingStreamFile", "tbl_GreetingStreamFile", "Recordings of greetings.",
         "select s.CallHandlerObjectID, s.GreetingType, s.LanguageCode, s.StreamFileObjectID from tbl_GreetingStreamFile s"),
    View("vw_StreamFile", "tbl_StreamFile", "Recordings kept on the server.",
         "select s.ObjectID, s.FileName, s.Duration, s.ByteSize, s.WaveFormatObjectID, s.CreationTime from tbl_StreamFile s"),
    View("vw_WaveFormat", "tbl_WaveFormat", "Audio encodings.",
         "select w.ObjectID, w.FormatName, w.FormatTag, w.Channels, w.SamplesPerSec, w.BitsPerSample from tbl_WaveFormat w"),
    View("vw_CallAction", "tbl_CallAction", "Call actions with the name of their target handler.",
         "select a.ObjectID, a.Action, a.TargetConversation, a.TargetHandlerObjectID, h.DisplayName as TargetHandlerDisplayName from tbl_CallAction a left outer join tbl_Handler h on h.ObjectID = a.TargetHandlerObjectID"),
    View("vw_MenuEntry", "tbl_MenuEntry", "Menu entries with their call action.",
         "select m.ObjectID, m.CallHandlerObjectID, m.TouchtoneKey, m.Locked, m.CallActionObjectID, a.Action, a.TargetConversation, a.TargetHandlerObjectID from tbl_MenuEntry m left outer join tbl_CallAction a on a.ObjectID = m.CallActionObjectID"),
    View("vw_TransferOption", "tbl_TransferOption", "Transfer rules of call handlers.",
         "select t.ObjectID, t.CallHandlerObjectID, t.TransferOptionType, t.Enabled, t.TransferToExtension, t.Extension, t.TransferType, t.RingsToWait, t.TimeExpires from tbl_TransferOption t"),
    View("vw_Schedule", "tbl_Schedule", "Schedules.",
         "select s.ObjectID, s.DisplayName, s.OwnerLocationObjectID, s.IsHoliday from tbl_Schedule s"),
    View("vw_ScheduleDetail", "tbl_ScheduleDetail", "Time ranges of schedules.",
         "select d.ObjectID, d.ScheduleObjectID, d.Subject, d.StartTime, d.EndTime, d.StartDate, d.EndDate, d.IsActiveMonday, d.IsActiveTuesday, d.IsActiveWednesday, d.IsActiveThursday, d.IsActiveFriday, d.IsActiveSaturday, d.IsActiveSunday from tbl_ScheduleDetail d"),
    View("vw_ScheduleSet", "tbl_ScheduleSet", "Schedule sets.",
         "select s.ObjectID, s.DisplayName, s.OwnerLocationObjectID from tbl_ScheduleSet s"),
    View("vw_ScheduleSetMemberMap", "tbl_ScheduleSetMemberMap", "Schedules of each schedule set.",
         "select m.ObjectID, m.ScheduleSetObjectID, m.ScheduleObjectID, m.IsExcluded from tbl_ScheduleSetMemberMap m"),
    View("vw_RoutingRule", "tbl_RoutingRule", "Routing rules in the order they are tested.",
         "select r.ObjectID, r.DisplayName, r.Type, r.State, r.SortOrder, r.Route_Action, r.Route_TargetConversation, r.Route_TargetHandlerObjectID, r.SearchSpaceObjectID, r.ScheduleSetObjectID, r.LanguageCode, r.CreationTime from tbl_RoutingRule r"),
    View("vw_RoutingRuleParameter", "tbl_RoutingRuleParameter", "Conditions of routing rules.",
         "select p.ObjectID, p.RoutingRuleObjectID, p.ParameterName, p.Operator, p.OperandValue from tbl_RoutingRuleParameter p"),
    View("vw_Conversation", "tbl_Conversation", "Conversations.",
         "select c.ObjectID, c.ConversationName, c.DisplayName, c.IsSystem from tbl_Conversation c"),
    View("vw_KeyMapFile", "tbl_KeyMapFile", "Key maps with the name of their conversation.",
         "select k.ObjectID, k.FileName, c.ConversationName, k.ConversationObjectID, k.Description from tbl_KeyMapFile k left outer join tbl_Conversation c on c.ObjectID = k.ConversationObjectID"),
    View("vw_DeviceCustomConvSetting_Effective", "tbl_DeviceCustomConvSetting", "Per-device conversation settings with the value that applies: the user's choice, or the default.",
         "select s.ObjectID, s.SubscriberObjectID, s.Device_DtmfAccessIdObjectID, s.SettingName, s.SettingValue, case when s.SettingValue is null then f.DefaultValue else s.SettingValue end as EffectiveValue from tbl_DeviceCustomConvSetting s left outer join tbl_CustomConvSettingDefault f on f.SettingName = s.SettingName",
         computed={"EffectiveValue": ("VARCHAR(255)", "The value that applies: the user's choice, or the default when the user has chosen none.")}),
    View("vw_RestrictionTable", "tbl_RestrictionTable", "Restriction tables.",
         "select r.ObjectID, r.DisplayName, r.DefaultBlocked, r.MinDigits, r.MaxDigits from tbl_RestrictionTable r"),
    View("vw_RestrictionPattern", "tbl_RestrictionPattern", "Patterns of restriction tables.",
         "select p.ObjectID, p.RestrictionTableObjectID, p.NumberPattern, p.Blocked, p.SortOrder from tbl_RestrictionPattern p"),
    View("vw_Agency", "tbl_Agency", "Agencies.",
         "select a.ObjectID, a.DisplayName, a.LocationObjectID, a.Description from tbl_Agency a"),
    View("vw_AgencyExtensionRange", "tbl_AgencyExtensionRange", "Extension ranges of agencies.",
         "select r.ObjectID, r.AgencyObjectID, r.RangeStart, r.RangeEnd from tbl_AgencyExtensionRange r"),
    View("vw_BroadcastMessage", "tbl_BroadcastMessage", "Broadcast messages.",
         "select b.ObjectID, b.SenderGlobalUserObjectID, b.StreamFileObjectID, b.Subject, b.StartTime, b.EndTime, b.Priority from tbl_BroadcastMessage b"),
    View("vw_BroadcastMessageRecipient", "tbl_BroadcastMessageRecipient", "Locations that hear broadcast messages.",
         "select r.ObjectID, r.BroadcastMessageObjectID, r.MemberLocationObjectID from tbl_BroadcastMessageRecipient r"),
]
