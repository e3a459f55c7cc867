"""The mailbox store, dynamic, report and system utility databases."""

from common import object_id, reference, CREATED, schema_information
from schema import Table, View

FLAG = "type=Flag"

MAILBOX_TABLES = [
    Table("tbl_Mailbox", "Mailboxes kept in this store.", f"""
ObjectID CHAR(36) NOT NULL | Identifier of the mailbox; the directory's tbl_MailboxMap knows it as MailboxID. | pk type=GuidText
UserObjectID CHAR(36) NOT NULL | The directory user who owns the mailbox. | type=GuidText index
AgingPolicyObjectID CHAR(36) | Message aging policy of the mailbox, kept in the directory database. | type=GuidText
{reference("QuotaObjectID", "Size limits of the mailbox.", "vw_Quota")}
Undeletable SMALLINT | 1 when messages of the mailbox may not be deleted, for legal reasons. | {FLAG}
{CREATED}
LastAccessTime DATETIME YEAR TO SECOND | When the owner last listened to messages.
"""),
    Table("tbl_FolderInfo", "Kinds of folder that every mailbox has.", """
FolderInfoObjectID CHAR(36) NOT NULL | Identifier of the kind of folder. | pk type=GuidText
Name VARCHAR(32) NOT NULL | Name of the folder.
FolderType SMALLINT | 0 new messages, 1 saved, 2 deleted, 3 sent.
"""),
    Table("tbl_Folder", "The folders of each mailbox.", f"""
{object_id("folder")}
MailboxObjectID CHAR(36) NOT NULL | The mailbox. | type=GuidText index
{reference("FolderInfoObjectID", "Which kind of folder it is.", "vw_FolderInfo", not_null=True)}
"""),
    Table("tbl_Quota", "Size limits of mailboxes, in kilobytes.", """
QuotaObjectID CHAR(36) NOT NULL | Identifier of the limits. | pk type=GuidText
Receive INTEGER | Size above which the mailbox takes no more messages.
Send INTEGER | Size above which the owner may send no more messages.
Warning INTEGER | Size at which the owner is warned.
"""),
    Table("tbl_Message", "Messages, one row each, with where they are and what has happened to them.", """
MessageObjectID CHAR(36) NOT NULL | Identifier of the message. | pk type=GuidText
MailboxObjectID CHAR(36) NOT NULL | The mailbox that holds the message. | type=GuidText index
FolderObjectID CHAR(36) | The folder that holds the message. | type=GuidText index
MessageType SMALLINT | 0 voice, 1 fax, 2 mail, 3 receipt.
Subject VARCHAR(255) | Subject of the message.
Sender VARCHAR(255) | Address or number of the sender.
SenderDisplayName VARCHAR(64) | Name of the sender.
CallerANI VARCHAR(40) | Number the caller called from; empty for messages from users.
ArrivalTime DATETIME YEAR TO SECOND | When the message arrived in the mailbox.
CreationTime DATETIME YEAR TO SECOND | When the message was recorded.
ModificationTime DATETIME YEAR TO SECOND | When the message last changed state.
Duration INTEGER | Length of the recording in milliseconds.
ByteSize INTEGER | Size of the message in bytes.
Priority SMALLINT | How urgent the message is. | type=MessagePriority
Sensitivity SMALLINT | Who may see the message. | type=MessageSensitivity
Seen BOOLEAN | Whether the owner has listened to the message.
Deleted BOOLEAN | Whether the message is in the deleted folder.
Delivered BOOLEAN | Whether delivery to every recipient has finished.
Dispatch BOOLEAN | Whether the message went to a list and is taken by the first member who answers it.
Notified BOOLEAN | Whether the owner has been notified of the message.
ReadReceiptRequested BOOLEAN | Whether the sender asked to be told when it is heard.
ReadReceiptSent BOOLEAN | Whether that receipt has gone out.
Secure BOOLEAN | Whether the recording is encrypted.
Transcript TEXT | Text of the recording, when speech-to-text has written one.
""", notes="The recording itself is a file in the store's message folder."),
    Table("tbl_MessageRecipient", "Recipients of sent messages.", """
ObjectID CHAR(36) NOT NULL | Identifier of the recipient entry. | pk type=GuidText
MessageObjectID CHAR(36) NOT NULL | The message. | type=GuidText index
RecipientAddress VARCHAR(255) NOT NULL | Alias or address of the recipient.
RecipientType SMALLINT | 0 to, 1 copy, 2 blind copy.
"""),
    Table("tbl_Attachment", "Attachments of messages: faxes, documents and extra recordings.", """
ObjectID CHAR(36) NOT NULL | Identifier of the attachment. | pk type=GuidText
MessageObjectID CHAR(36) NOT NULL | The message. | type=GuidText index
FileName VARCHAR(255) | Name of the attached file.
ContentType VARCHAR(64) | Kind of content, for example audio/wav.
ByteSize INTEGER | Size in bytes.
Duration INTEGER | Length in milliseconds for recordings.
Content BYTE | The attachment itself, for small attachments; larger ones are files.
"""),
]

MAILBOX_VIEWS = [
    View("vw_Mailbox", "tbl_Mailbox", "Mailboxes in this store.",
         "select m.ObjectID, m.UserObjectID, m.AgingPolicyObjectID, m.QuotaObjectID, m.Undeletable, m.CreationTime, m.LastAccessTime from tbl_Mailbox m"),
    View("vw_FolderInfo", "tbl_FolderInfo", "Kinds of folder.",
         "select i.FolderInfoObjectID, i.Name, i.FolderType from tbl_FolderInfo i"),
    View("vw_Folder", "tbl_Folder", "Folders of mailboxes with their names.",
         "select f.ObjectID, f.MailboxObjectID, f.FolderInfoObjectID, i.Name as FolderName from tbl_Folder f inner join tbl_FolderInfo i on i.FolderInfoObjectID = f.FolderInfoObjectID"),
    View("vw_Quota", "tbl_Quota", "Mailbox size limits.",
         "select q.QuotaObjectID, q.Receive, q.Send, q.Warning from tbl_Quota q"),
    View("vw_Message", "tbl_Message", "Messages with their state.",
         "select m.MessageObjectID, m.MailboxObjectID, m.FolderObjectID, m.MessageType, m.Subject, m.Sender, m.SenderDisplayName, m.CallerANI, m.ArrivalTime, m.CreationTime, m.ModificationTime, m.Duration, m.ByteSize, m.Priority, m.Sensitivity, m.Seen, m.Deleted, m.Delivered, m.Dispatch, m.Notified, m.ReadReceiptRequested, m.ReadReceiptSent, m.Secure from tbl_Message m",
         notes="The transcript is left out; read it from tbl_Message."),
    View("vw_MessageRecipient", "tbl_MessageRecipient", "Recipients of sent messages.",
         "select r.ObjectID, r.MessageObjectID, r.RecipientAddress, r.RecipientType from tbl_MessageRecipient r"),
    View("vw_Attachment", "tbl_Attachment", "Attachments of messages, without their content.",
         "select a.ObjectID, a.MessageObjectID, a.FileName, a.ContentType, a.ByteSize, a.Duration from tbl_Attachment a"),
]

DYNAMIC_TABLES = [
    Table("tbl_PortStatus", "What each port is doing now.", """
MediaPortObjectID CHAR(36) NOT NULL | The port, as named in the directory database. | pk type=GuidText
State SMALLINT | 0 idle, 1 ringing, 2 in a call, 3 out of service.
CallerANI VARCHAR(40) | Number of the caller on the line.
Conversation VARCHAR(64) | Conversation the call is in.
StateChanged DATETIME YEAR TO SECOND | When the state last changed.
"""),
    Table("tbl_MwiRequest", "Requests to switch message waiting lamps on or off, until they are carried out.", f"""
{object_id("request")}
UserObjectID CHAR(36) NOT NULL | The directory user whose lamp it is. | type=GuidText index
Extension VARCHAR(40) | Extension of the lamp. | type=DtmfDigits
MwiOn BOOLEAN | Whether the lamp is switched on or off.
RequestTime DATETIME YEAR TO SECOND | When the request was made.
Status SMALLINT | 0 waiting, 1 sent, 2 failed.
Attempts SMALLINT | How often sending has been tried.
"""),
    Table("tbl_NotificationQueue", "Notifications waiting to be sent.", f"""
{object_id("queued notification")}
NotificationDeviceObjectID CHAR(36) NOT NULL | The device, as named in the directory database. | type=GuidText
UserObjectID CHAR(36) NOT NULL | The directory user who is notified. | type=GuidText index
QueueTime DATETIME YEAR TO SECOND | When the notification was queued.
NextAttempt DATETIME YEAR TO SECOND | When it is tried next.
Attempts SMALLINT | How often it has been tried.
Status SMALLINT | 0 waiting, 1 in progress, 2 given up.
"""),
    Table("tbl_MessageCount", "Message counts of each user, kept for lamps and notification.", """
UserObjectID CHAR(36) NOT NULL | The directory user. | pk type=GuidText
NewVoice INTEGER | New voice messages.
NewUrgent INTEGER | New urgent messages.
Saved INTEGER | Saved messages.
LastUpdate DATETIME YEAR TO SECOND | When the counts last changed.
"""),
    Table("tbl_ActiveSession", "Telephone sessions going on now.", f"""
{object_id("session")}
UserObjectID CHAR(36) | The directory user who has signed in; empty for an outside caller. | type=GuidText
MediaPortObjectID CHAR(36) NOT NULL | The port carrying the call. | type=GuidText
StartTime DATETIME YEAR TO SECOND | When the session began.
Conversation VARCHAR(64) | Conversation the session is in.
"""),
    Table("tbl_ConfigurationChange", "Configuration values changed since the services last read them.", f"""
{object_id("change")}
ConfigurationObjectID CHAR(36) NOT NULL | The configuration value in the directory database. | type=GuidText
ChangeTime DATETIME YEAR TO SECOND | When it changed.
Processed BOOLEAN | Whether every service has read the new value.
"""),
    Table("tbl_LicenseUsage", "Licensed features and how much of each is in use.", """
FeatureName VARCHAR(64) NOT NULL | Name of the feature. | pk
Licensed INTEGER | How much the license allows.
InUse INTEGER | How much is used now.
LastChecked DATETIME YEAR TO SECOND | When the use was last counted.
"""),
]

DYNAMIC_VIEWS = [
    View("vw_PortStatus", "tbl_PortStatus", "What each port is doing now.",
         "select p.MediaPortObjectID, p.State, p.CallerANI, p.Conversation, p.StateChanged from tbl_PortStatus p"),
    View("vw_MwiRequest", "tbl_MwiRequest", "Waiting message waiting lamp requests.",
         "select r.ObjectID, r.UserObjectID, r.Extension, r.MwiOn, r.RequestTime, r.Status, r.Attempts from tbl_MwiRequest r"),
    View("vw_NotificationQueue", "tbl_NotificationQueue", "Waiting notifications.",
         "select q.ObjectID, q.NotificationDeviceObjectID, q.UserObjectID, q.QueueTime, q.NextAttempt, q.Attempts, q.Status from tbl_NotificationQueue q"),
    View("vw_MessageCount", "tbl_MessageCount", "Message counts of users.",
         "select c.UserObjectID, c.NewVoice, c.NewUrgent, c.Saved, c.LastUpdate from tbl_MessageCount c"),
    View("vw_ActiveSession", "tbl_ActiveSession", "Telephone sessions going on now.",
         "select s.ObjectID, s.UserObjectID, s.MediaPortObjectID, s.StartTime, s.Conversation from tbl_ActiveSession s"),
    View("vw_ConfigurationChange", "tbl_ConfigurationChange", "Configuration changes not yet read by every service.",
         "select c.ObjectID, c.ConfigurationObjectID, c.ChangeTime, c.Processed from tbl_ConfigurationChange c"),
    View("vw_LicenseUsage", "tbl_LicenseUsage", "Licensed features and their use.",
         "select l.FeatureName, l.Licensed, l.InUse, l.LastChecked from tbl_LicenseUsage l"),
]

REPORT_TABLES = [
    Table("tbl_CallHistory", "Every call the server took or made, one row each.", """
RecordID SERIAL NOT NULL | Number of the record, counting up. | pk
CallStartTime DATETIME YEAR TO SECOND NOT NULL | When the call began.
CallEndTime DATETIME YEAR TO SECOND | When the call ended.
CallDate DATE | Day of the call, for daily reports.
DurationSeconds INTEGER | Length of the call.
Direction SMALLINT | 0 incoming, 1 outgoing.
CallType SMALLINT | 0 direct, 1 forwarded, 2 notification, 3 transfer.
CallerANI VARCHAR(40) | Number of the caller.
DialedNumber VARCHAR(40) | Number that was dialled.
RedirectingNumber VARCHAR(40) | Extension that forwarded the call.
MediaPortObjectID CHAR(36) | The port, as named in the directory database. | type=GuidText
UserObjectID CHAR(36) | The directory user who signed in or was called. | type=GuidText
HandlerObjectID CHAR(36) | The directory handler that answered. | type=GuidText
DisconnectReason SMALLINT | 0 caller hung up, 1 server hung up, 2 transferred, 3 error.
BytesRecorded BIGINT | Bytes of messages recorded during the call.
""", notes="Old rows are removed by csp_CallHistoryPurge."),
    Table("tbl_PortUsage", "Use of each port per hour.", """
MediaPortObjectID CHAR(36) NOT NULL | The port, as named in the directory database. | pk type=GuidText
IntervalStart DATETIME YEAR TO SECOND NOT NULL | Start of the hour. | pk
Calls INTEGER | Calls in the hour.
SecondsInUse INTEGER | Seconds the port was busy.
Utilisation DECIMAL(5,2) | Percentage of the hour the port was busy.
"""),
    Table("tbl_MailboxUsage", "Daily mailbox figures of each user.", """
UserObjectID CHAR(36) NOT NULL | The directory user. | pk type=GuidText
ReportDate DATE NOT NULL | The day. | pk
MessagesReceived INTEGER | Messages received that day.
MessagesStored INTEGER | Messages in the mailbox at the end of the day.
StoredBytes BIGINT | Size of the mailbox at the end of the day.
"""),
    Table("tbl_AuditLog", "Changes made through the stored procedures, with who made them.", """
RecordID SERIAL NOT NULL | Number of the record, counting up. | pk
EventTime DATETIME YEAR TO SECOND NOT NULL | When the change was made.
AuditAlias VARCHAR(64) | Who made the change, as passed in pAuditAlias.
AuditComponent VARCHAR(64) | Program that made the change, as passed in pAuditComponent.
ProcedureName VARCHAR(64) | Procedure that made the change.
DatabaseName VARCHAR(32) | Database that was changed.
TargetObjectID CHAR(36) | The object that was changed. | type=GuidText
Description LVARCHAR(1024) | What was changed.
"""),
    Table("tbl_ReportDefinition", "Reports that the web administration can run.", f"""
{object_id("report")}
ReportName VARCHAR(64) NOT NULL | Name of the report.
Description VARCHAR(255) | What the report shows.
QueryText TEXT | The query behind the report.
LastRun DATETIME YEAR TO SECOND | When the report last ran.
"""),
]

REPORT_VIEWS = [
    View("vw_CallHistory", "tbl_CallHistory", "Every call the server took or made.",
         "select h.RecordID, h.CallStartTime, h.CallEndTime, h.CallDate, h.DurationSeconds, h.Direction, h.CallType, h.CallerANI, h.DialedNumber, h.RedirectingNumber, h.MediaPortObjectID, h.UserObjectID, h.HandlerObjectID, h.DisconnectReason, h.BytesRecorded from tbl_CallHistory h"),
    View("vw_PortUsage", "tbl_PortUsage", "Hourly use of ports.",
         "select u.MediaPortObjectID, u.IntervalStart, u.Calls, u.SecondsInUse, u.Utilisation from tbl_PortUsage u"),
    View("vw_MailboxUsage", "tbl_MailboxUsage", "Daily mailbox figures.",
         "select u.UserObjectID, u.ReportDate, u.MessagesReceived, u.MessagesStored, u.StoredBytes from tbl_MailboxUsage u"),
    View("vw_AuditLog", "tbl_AuditLog", "Changes made through the stored procedures.",
         "select a.RecordID, a.EventTime, a.AuditAlias, a.AuditComponent, a.ProcedureName, a.DatabaseName, a.TargetObjectID, a.Description from tbl_AuditLog a"),
    View("vw_ReportDefinition", "tbl_ReportDefinition", "Reports of the web administration.",
         "select r.ObjectID, r.ReportName, r.Description, r.LastRun from tbl_ReportDefinition r"),
]

SYSUTILS_TABLES = [
    Table("bar_server", "Database servers known to the backup utility.", """
srv_name VARCHAR(128) NOT NULL | Name of the database server. | pk
srv_node CHAR(64) | Host of the database server.
srv_synctime INTEGER | When the backup catalogue was last checked against the storage manager.
"""),
    Table("bar_object", "Storage spaces and logs that backups are made of.", """
obj_oid SERIAL NOT NULL | Number of the object. | pk
obj_srv_name VARCHAR(128) NOT NULL | Database server of the object.
obj_name VARCHAR(128) NOT NULL | Name of the storage space or log.
obj_type CHAR(2) | R root space, CD space, L log.
"""),
    Table("bar_action", "Backup and restore runs.", """
act_aid SERIAL NOT NULL | Number of the run. | pk
act_oid INTEGER NOT NULL | Object that was backed up or restored.
act_type SMALLINT | 1 backup, 2 restore, 3 log backup.
act_status INTEGER | 0 for success, otherwise an error number.
act_start DATETIME YEAR TO SECOND | When the run began.
act_end DATETIME YEAR TO SECOND | When the run ended.
"""),
    Table("bar_instance", "Successful backups that a restore can use.", """
ins_aid INTEGER NOT NULL | The run that made the backup. | pk
ins_oid INTEGER NOT NULL | The object backed up.
ins_level SMALLINT | Backup level 0, 1 or 2.
ins_copyid_hi INTEGER | Identifier of the copy at the storage manager, high part.
ins_copyid_lo INTEGER | Identifier of the copy at the storage manager, low part.
ins_time INTEGER | When the backup was made, in seconds.
ins_verify SMALLINT | 1 when the backup has been verified.
ins_verify_date DATETIME YEAR TO SECOND | When it was verified.
"""),
    Table("bar_version", "Version of the backup catalogue.", """
bar_version CHAR(4) NOT NULL | Version number. | pk
"""),
]
