"""Directory database: telephony, servers, notification, services, mailbox stores and configuration."""

from common import object_id, reference, CREATED
from schema import Table, View

FLAG = "type=Flag"

TABLES = [
    Table("tbl_MediaSwitchManufacturer", "Makers of telephone systems that the server can be connected to.", f"""
{object_id("manufacturer")}
DisplayName VARCHAR(64) NOT NULL | Name of the maker. | type=DisplayNameText
"""),
    Table("tbl_MediaSwitchModel", "Models of telephone systems, with the settings that suit them.", f"""
{object_id("model")}
DisplayName VARCHAR(64) NOT NULL | Name of the model. | type=DisplayNameText
{reference("MediaSwitchManufacturerObjectID", "The maker.", "vw_MediaSwitchManufacturer", not_null=True)}
"""),
    Table("tbl_MediaSwitch", "Telephone systems connected to the server.", f"""
{object_id("telephone system")}
DisplayName VARCHAR(64) | Name of the telephone system. | type=DisplayNameText
{reference("MediaSwitchModelObjectID", "Model of the telephone system.", "vw_MediaSwitchModel")}
LocationObjectID CHAR(36) | Location where the telephone system stands. | type=GuidText link=tbl_Location
IntegrationType SMALLINT | 0 analogue lines, 1 analogue lines with a serial link, 2 SIP, 3 H.323.
MwiOnCode VARCHAR(20) | Digits dialled to switch a message waiting lamp on. | type=DtmfDigits
MwiOffCode VARCHAR(20) | Digits dialled to switch a message waiting lamp off. | type=DtmfDigits
OperatorExtension VARCHAR(40) | Extension of the operator. | type=DtmfDigits
EncryptionKeyObjectID CHAR(36) | Key used to encrypt calls with the telephone system. | type=GuidText
{CREATED}
"""),
    Table("tbl_MediaSwitchTrunk", "Trunks between the server and a telephone system.", f"""
{object_id("trunk")}
{reference("MediaSwitchObjectID", "The telephone system.", "vw_MediaSwitch", not_null=True)}
TrunkNumber VARCHAR(20) NOT NULL | Number of the trunk in the telephone system.
Description VARCHAR(255) | What the trunk carries.
"""),
    Table("tbl_MediaPortGroupTemplate", "Templates of port groups, one per kind of connection to a telephone system.", f"""
{object_id("template")}
TemplateNameDefault VARCHAR(64) | Name of the template in the default language; empty for templates of older versions.
{reference("MediaSwitchModelObjectID", "Telephone system model that the template suits.", "vw_MediaSwitchModel")}
Protocol SMALLINT | 0 analogue, 1 SIP, 2 H.323.
"""),
    Table("tbl_MediaPortGroup", "Port groups: sets of ports that connect the server to one telephone system in the same way.", f"""
{object_id("port group")}
DisplayName VARCHAR(64) | Name of the port group. | type=DisplayNameText
{reference("MediaSwitchObjectID", "The telephone system.", "vw_MediaSwitch", not_null=True, index=True)}
MediaPortGroupTemplateObjectID CHAR(36) | Template the group was created from. | type=GuidText
{reference("MediaAnalogProtocolObjectID", "Signalling of analogue ports.", "vw_MediaAnalogProtocol")}
MwiDelayMs INTEGER | Pause between two message waiting lamp requests, in milliseconds.
IsEnabled SMALLINT | 1 when the group takes calls. | {FLAG}
"""),
    Table("tbl_MediaPort", "Ports: the single lines or channels over which the server takes and makes calls.", f"""
{object_id("port")}
DisplayName VARCHAR(64) | Name of the port. | type=DisplayNameText
{reference("MediaPortGroupObjectID", "The port group.", "vw_MediaPortGroup", not_null=True, index=True)}
MediaSwitchObjectID CHAR(36) | The telephone system. | type=GuidText
PortNumber SMALLINT NOT NULL | Number of the port within its group. | min=1 max=512
AnswerCalls SMALLINT | 1 when the port answers incoming calls. | {FLAG}
MessageNotification SMALLINT | 1 when the port may dial out to notify users. | {FLAG}
DialOut SMALLINT | 1 when the port may make other outgoing calls. | {FLAG}
TurnMwiOnOff SMALLINT | 1 when the port sets message waiting lamps. | {FLAG}
IsEnabled SMALLINT | 1 when the port is in use. | {FLAG}
"""),
    Table("tbl_MediaPortConfigState", "Whether each port runs with its latest settings.", f"""
{object_id("state record")}
{reference("MediaPortObjectID", "The port.", "vw_MediaPort", not_null=True)}
ConfigState SMALLINT | 0 up to date, 1 waiting for a restart, 2 failed to apply.
LastChanged DATETIME YEAR TO SECOND | When the state last changed.
LastError VARCHAR(255) | Why the settings could not be applied.
"""),
    Table("tbl_MediaPortGroupIPPort", "Network addresses on which IP port groups take calls.", f"""
{object_id("address")}
{reference("MediaPortGroupObjectID", "The port group.", "vw_MediaPortGroup", not_null=True)}
IPAddress VARCHAR(45) | Address of the telephone system's call agent. | type=IPAddressText
Port INTEGER | Signalling port. | type=TcpPort
Transport SMALLINT | 0 UDP, 1 TCP, 2 TLS.
"""),
    Table("tbl_IPPortReservation", "Ranges of network ports kept free for the server's audio streams.", f"""
{object_id("reservation")}
{reference("VMSServerObjectID", "The server whose ports are reserved.", "vw_VMSServer")}
IPAddress VARCHAR(45) | Address the ports belong to. | type=IPAddressText
PortStart INTEGER | First port of the range. | type=TcpPort
PortEnd INTEGER | Last port of the range. | type=TcpPort
Purpose VARCHAR(64) | What the ports carry.
"""),
    Table("tbl_MediaRemoteService", "Remote media services, such as speech recognition and text to speech servers.", f"""
{object_id("remote service")}
DisplayName VARCHAR(64) | Name of the service; may be empty. | type=DisplayNameText
HostOrIPAddress VARCHAR(255) NOT NULL | Where the service runs.
Port INTEGER | Port of the service. | type=TcpPort
ServiceType SMALLINT | 0 speech recognition, 1 text to speech.
"""),
    Table("tbl_MediaAnalogProtocol", "Signalling settings of analogue ports.", f"""
{object_id("protocol")}
DisplayName VARCHAR(64) | Name of the settings. | type=DisplayNameText
DialToneFrequency INTEGER | Frequency of the dial tone, in hertz.
{reference("DisconnectToneObjectID", "Tone that means the caller has hung up.", "vw_DialogicTone")}
FlashMs SMALLINT | Length of a hook flash, in milliseconds.
"""),
    Table("tbl_MediaSerialProtocol", "Serial link settings for telephone systems that report calls over a serial line.", f"""
{object_id("protocol")}
DisplayName VARCHAR(64) | Name of the settings. | type=DisplayNameText
BaudRate INTEGER | Speed of the line.
DataBits SMALLINT | Bits per character.
Parity CHAR(1) | N none, E even, O odd.
StopBits SMALLINT | Stop bits per character.
"""),
    Table("tbl_MediaSerialMWI", "Message waiting lamp commands sent over a serial link.", f"""
{object_id("command set")}
{reference("MediaSerialProtocolObjectID", "The serial link settings.", "vw_MediaSerialProtocol", not_null=True)}
OnFormat VARCHAR(64) | Command that switches a lamp on; %e stands for the extension.
OffFormat VARCHAR(64) | Command that switches a lamp off.
"""),
    Table("tbl_SerialLink", "Serial links to telephone systems.", f"""
{object_id("serial link")}
DisplayName VARCHAR(64) | Name of the link. | type=DisplayNameText
{reference("MediaSwitchObjectID", "The telephone system.", "vw_MediaSwitch")}
{reference("MediaSerialProtocolObjectID", "Settings of the link.", "vw_MediaSerialProtocol")}
"""),
    Table("tbl_SerialLinkPort", "Serial ports of servers that serial links use.", f"""
{object_id("serial port")}
{reference("SerialLinkObjectID", "The serial link.", "vw_SerialLink", not_null=True)}
ComPort VARCHAR(20) | Name of the serial port on the server.
{reference("VMSServerObjectID", "The server the port belongs to.", "vw_VMSServer")}
"""),
    Table("tbl_DialogicTone", "Tone definitions of voice boards.", f"""
{object_id("tone")}
ToneName VARCHAR(32) NOT NULL | Name of the tone.
Frequency1 INTEGER | First frequency, in hertz.
Frequency2 INTEGER | Second frequency, in hertz; 0 for a single tone.
OnTimeMs SMALLINT | Length of the tone, in milliseconds.
OffTimeMs SMALLINT | Length of the pause, in milliseconds.
""", notes="Voice boards have been replaced by IP connections; the rows are kept for upgraded systems.", flags=["obsolete"]),
    Table("tbl_DialogicTSPDevice", "Channels of voice boards and the ports they serve.", f"""
{object_id("device")}
DeviceName VARCHAR(64) | Name of the channel.
BoardNumber SMALLINT | Number of the board.
ChannelNumber SMALLINT | Number of the channel on the board.
{reference("MediaPortObjectID", "The port the channel serves.", "vw_MediaPort")}
""", flags=["obsolete"]),
    Table("tbl_RTPCodecDef", "Audio codecs offered for calls over IP.", f"""
{object_id("codec")}
DisplayName VARCHAR(64) | Name of the codec; may be empty. | type=DisplayNameText
PayloadType SMALLINT | Number of the codec in audio packets. | min=0 max=127
ClockRate INTEGER | Samples per second.
PacketMs SMALLINT | Length of audio in one packet, in milliseconds.
"""),
    Table("tbl_VMSServer", "Servers of this installation: the machines that run the voice-messaging software.", f"""
{object_id("server")}
ServerName VARCHAR(64) NOT NULL | Host name of the server.
IPAddress VARCHAR(45) | Network address of the server. | type=IPAddressText
{reference("LocationObjectID", "Location the server belongs to.", "vw_Location")}
IsClusterMaster SMALLINT | 1 for the server that leads its cluster. | {FLAG}
ClusterMasterObjectID CHAR(36) | The server that leads the cluster this server belongs to. | type=GuidText
EncryptionKeyObjectID CHAR(36) | Key the server uses to talk to the other servers. | type=GuidText
{CREATED}
"""),
    Table("tbl_VMSRole", "Roles a server can take, such as telephony or mail store.", f"""
{object_id("server role")}
RoleName VARCHAR(64) NOT NULL | Name of the role.
Description VARCHAR(255) | What a server in this role does.
"""),
    Table("tbl_VMSServerRole", "The roles of each server.", f"""
{object_id("assignment")}
{reference("VMSServerObjectID", "The server.", "vw_VMSServer", not_null=True)}
{reference("VMSRoleObjectID", "A role of the server.", "vw_VMSRole", not_null=True)}
IsActive SMALLINT | 1 while the server performs the role. | {FLAG}
"""),
    Table("tbl_VMSTemplate", "Server templates: sets of roles given to new servers.", f"""
{object_id("server template")}
TemplateName VARCHAR(64) NOT NULL | Name of the template.
Description VARCHAR(255) | What kind of server the template is for.
"""),
    Table("tbl_VMSRoleTemplate", "The roles of each server template.", f"""
{object_id("assignment")}
{reference("VMSTemplateObjectID", "The template.", "vw_VMSTemplate", not_null=True)}
{reference("VMSRoleObjectID", "A role of the template.", "vw_VMSRole", not_null=True)}
"""),
    Table("tbl_NotificationDevice", "Notification devices: the phones, pagers and addresses through which users are told of new messages.", f"""
{object_id("notification device")}
SubscriberObjectID CHAR(36) NOT NULL | The user. | type=GuidText index
DisplayName VARCHAR(64) | Name of the device, for example Mobile phone. | type=DisplayNameText
DeviceKind SMALLINT NOT NULL | How the device reaches the user; details are in the table for that kind. | type=NotificationDeviceKind
Active SMALLINT | 1 when the device is used. | {FLAG}
PhoneNumber VARCHAR(40) | Number that is dialled, for phones and pagers.
{reference("MediaSwitchObjectID", "Telephone system used to dial out.", "vw_MediaSwitch")}
{reference("ScheduleSetObjectID", "Hours during which the device may be used.", "vw_ScheduleSet")}
RetriesOnBusy SMALLINT | How often a busy number is tried again. | min=0 max=10
{CREATED}
"""),
    Table("tbl_NotificationDeviceConversation", "Details of phone notification devices: what the user hears when the server calls.", f"""
ObjectID CHAR(36) NOT NULL | Identifier of the device; the same value as in tbl_NotificationDevice. | pk type=GuidText
{reference("ConversationObjectID", "Conversation that answers the user.", "vw_Conversation")}
PromptForId SMALLINT | 1 when the user must sign in before hearing messages. | {FLAG}
"""),
    Table("tbl_NotificationDevicePager", "Details of pager notification devices.", f"""
ObjectID CHAR(36) NOT NULL | Identifier of the device; the same value as in tbl_NotificationDevice. | pk type=GuidText
PagerNumber VARCHAR(40) | Digits sent to the pager. | type=DtmfDigits
PagerMessage VARCHAR(64) | Text shown on a text pager.
"""),
    Table("tbl_NotificationDeviceSMS", "Details of text message notification devices.", f"""
ObjectID CHAR(36) NOT NULL | Identifier of the device; the same value as in tbl_NotificationDevice. | pk type=GuidText
{reference("SMPPProviderObjectID", "Provider that delivers the text messages.", "vw_SMPPProvider")}
RecipientAddress VARCHAR(40) | Mobile number of the user.
"""),
    Table("tbl_NotificationDeviceSMTP", "Details of mail notification devices.", f"""
ObjectID CHAR(36) NOT NULL | Identifier of the device; the same value as in tbl_NotificationDevice. | pk type=GuidText
SmtpAddress VARCHAR(255) | Address the notice is sent to. | type=SmtpAddress
{reference("SmtpServerObjectID", "Mail server used to send.", "vw_SmtpServer")}
"""),
    Table("tbl_NotificationDeviceMP3", "Details of devices that mail the message itself as an MP3 file.", f"""
ObjectID CHAR(36) NOT NULL | Identifier of the device; the same value as in tbl_NotificationDevice. | pk type=GuidText
SmtpAddress VARCHAR(255) | Address the message is sent to. | type=SmtpAddress
AttachMessage SMALLINT | 1 when the recording is attached; otherwise only a notice is sent. | {FLAG}
"""),
    Table("tbl_NotificationMwi", "Message waiting lamps of users' telephones.", f"""
{object_id("lamp")}
SubscriberObjectID CHAR(36) NOT NULL | The user. | type=GuidText index
DisplayName VARCHAR(64) | Name of the lamp. | type=DisplayNameText
{reference("MediaSwitchObjectID", "Telephone system that lights the lamp.", "vw_MediaSwitch")}
Extension VARCHAR(40) | Extension whose lamp is lit. | type=DtmfDigits
Active SMALLINT | 1 when the lamp is used. | {FLAG}
"""),
    Table("tbl_NotificationRule", "Notification rules: which device is used for which messages and when.", f"""
{object_id("notification rule")}
SubscriberObjectID CHAR(36) NOT NULL | The user. | type=GuidText index
DisplayName VARCHAR(64) | Name of the rule. | type=DisplayNameText
{reference("NotificationDeviceObjectID", "The device used.", "vw_NotificationDevice")}
{reference("ScheduleSetObjectID", "Hours during which the rule applies.", "vw_ScheduleSet")}
Active SMALLINT | 1 when the rule is used. | {FLAG}
"""),
    Table("tbl_NotificationRuleCriteria", "Which messages a notification rule applies to.", f"""
{object_id("criterion")}
{reference("NotificationRuleObjectID", "The rule.", "vw_NotificationRule", not_null=True)}
MessageKind SMALLINT | 0 all messages, 1 voice, 2 fax, 3 mail.
UrgentOnly SMALLINT | 1 for urgent messages only. | {FLAG}
"""),
    Table("tbl_NotificationRuleEvent", "Events that start a notification rule.", f"""
{object_id("event")}
{reference("NotificationRuleObjectID", "The rule.", "vw_NotificationRule", not_null=True)}
EventType SMALLINT | 0 new message, 1 missed call, 2 mailbox nearly full.
DelayMinutes SMALLINT | Minutes to wait before notifying. | min=0 max=1440
"""),
    Table("tbl_ExternalService", "External services the server works with, such as mail and calendar servers.", f"""
{object_id("external service")}
DisplayName VARCHAR(64) | Name of the service. | type=DisplayNameText
ServiceType SMALLINT | 0 mail server, 1 calendar, 2 directory.
ServerName VARCHAR(255) | Host name of the service.
IsEnabled SMALLINT | 1 when the service is used. | {FLAG}
"""),
    Table("tbl_SmtpServer", "Mail servers that the server sends internet mail through.", f"""
{object_id("mail server")}
DisplayName VARCHAR(64) | Name of the mail server. | type=DisplayNameText
DomainName VARCHAR(255) | Mail domain served; may be empty.
HostAddress VARCHAR(255) | Host name or address.
Port INTEGER | SMTP port. | type=TcpPort
"""),
    Table("tbl_RemoteNetwork", "Remote networks: other systems that messages are exchanged with over internet mail.", f"""
{object_id("remote network")}
DisplayName VARCHAR(64) | Name of the network. | type=DisplayNameText
LocalIdentity VARCHAR(64) | How this server introduces itself to the network.
RemoteIdentity VARCHAR(64) | How the remote system introduces itself.
{reference("LocationObjectID", "Location that stands for the network.", "vw_Location")}
"""),
    Table("tbl_MessageAgingPolicy", "Message aging policies: when old messages move to the deleted folder and are removed.", f"""
{object_id("aging policy")}
DisplayName VARCHAR(64) | Name of the policy. | type=DisplayNameText
Enabled SMALLINT | 1 when the policy is applied. | {FLAG}
DaysToDeleted SMALLINT | Days after which saved messages move to the deleted folder. | min=1 max=3650
DaysToPurge SMALLINT | Days after which deleted messages are removed. | min=1 max=3650
"""),
    Table("tbl_EncryptionKey", "Certificates and keys used to encrypt traffic between servers and with telephone systems.", f"""
{object_id("key")}
Certificate LVARCHAR(4096) | The certificate in PEM form; empty until one is issued.
KeyType SMALLINT | 0 server certificate, 1 telephone system certificate.
ExpirationTime DATETIME YEAR TO SECOND | When the certificate expires.
""", flags=["private"]),
    Table("tbl_TaskPeriodic", "Periodic tasks that the server runs on its own, such as message aging.", f"""
{object_id("task")}
ClassName VARCHAR(128) NOT NULL | Name of the task's program part.
IntervalMinutes INTEGER | Minutes between two runs. | min=1 max=525600
LastRun DATETIME YEAR TO SECOND | When the task last ran.
NextRun DATETIME YEAR TO SECOND | When the task runs next.
IsEnabled SMALLINT | 1 when the task runs. | {FLAG}
"""),
    Table("tbl_Service", "Programs that run on the servers as services.", f"""
{object_id("service")}
DisplayName VARCHAR(64) | Name of the service. | type=DisplayNameText
ServiceName VARCHAR(64) | Short name of the service in the operating system.
{reference("VMSServerObjectID", "The server it runs on.", "vw_VMSServer")}
StartType SMALLINT | 0 automatic, 1 manual, 2 disabled.
State SMALLINT | 0 stopped, 1 running.
"""),
    Table("tbl_SMPPProvider", "Providers that deliver text messages to mobile phones.", f"""
{object_id("provider")}
TextName VARCHAR(64) NOT NULL | Name of the provider.
HostAddress VARCHAR(255) | Host of the provider's SMPP server.
Port INTEGER | Port of the SMPP server. | type=TcpPort
SystemId VARCHAR(32) | Account at the provider.
Owner_SubscriberObjectID CHAR(36) | User who set up the provider for personal use; empty for providers of the whole system. | type=GuidText
"""),
    Table("tbl_SmtpAddress", "Internet mail addresses of users and lists.", f"""
{object_id("address")}
SMTPAddress VARCHAR(255) NOT NULL | The address. | type=SmtpAddress
{reference("Object_GlobalUserObjectID", "The user.", "vw_GlobalUser", index=True)}
{reference("Object_DistributionListObjectID", "The distribution list.", "vw_DistributionList")}
"""),
    Table("tbl_SmtpProxyAddress", "Further mail addresses under which users and lists receive mail.", f"""
{object_id("proxy address")}
SMTPAddress VARCHAR(255) NOT NULL | The address. | type=SmtpAddress
{reference("Object_GlobalUserObjectID", "The user.", "vw_GlobalUser")}
{reference("Object_DistributionListObjectID", "The distribution list.", "vw_DistributionList")}
"""),
    Table("tbl_TreeControlNode", "Pages of the web administration and their place in its menu tree.", f"""
{object_id("menu node")}
{reference("ParentObjectID", "The node above; empty for a top node.", "vw_TreeControlNode")}
NodeName VARCHAR(64) NOT NULL | Text of the node.
PageName VARCHAR(128) | Page shown for the node.
SortOrder SMALLINT | Position under its parent. | type=SortOrder
""", flags=["private"]),
    Table("tbl_MailboxStoreMap", "Mailbox stores: the databases that hold the messages, one row per store.", f"""
{object_id("mailbox store")}
DisplayName VARCHAR(64) | Name of the store. | type=DisplayNameText
MailDatabase VARCHAR(32) NOT NULL | Name of the database that holds the store's messages, for example orviambxdb1.
ServerName VARCHAR(64) | Server that holds the database.
MaxSizeMB INTEGER | Size at which the store takes no more new mailboxes.
IsEnabled SMALLINT | 1 when new mailboxes may be created in the store. | {FLAG}
{CREATED}
""", notes="A server has between one and six stores. Each user's mailbox lives in one store; tbl_MailboxMap says which."),
    Table("tbl_MailboxMap", "Which mailbox store holds each user's mailbox.", f"""
MailboxID CHAR(36) NOT NULL | Identifier of the mailbox; the mailbox store knows it as MailboxObjectID. | pk type=GuidText
{reference("UserObjectID", "The user who owns the mailbox.", "vw_User", not_null=True, index=True)}
{reference("MailboxStoreObjectID", "The store that holds the mailbox.", "vw_MailboxStoreMap", not_null=True)}
{CREATED}
"""),
    Table("tbl_Configuration", "The server's configuration values, arranged as a tree of folders.", f"""
{object_id("configuration node")}
ParentID CHAR(36) | The folder that holds the node; empty for the root folder System. | type=GuidText
Type INTEGER NOT NULL | Type of the value; 1 for folders. | type=ConfigurationValueType
Name VARCHAR(64) NOT NULL | Name of the node within its folder.
FullName VARCHAR(255) NOT NULL | Names of the node and of every folder above it, joined by dots, beginning with System. | index
HasChildNodes SMALLINT NOT NULL | 1 for a folder that holds further nodes, 0 for a value. | type=Flag
ValueBool BOOLEAN | The value of a yes or no setting.
ValueDate DATETIME YEAR TO SECOND | The value of a date setting.
ValueFloat FLOAT | The value of a number with a fraction.
ValueGUID CHAR(36) | The value of a setting that names an object. | type=GuidText
ValueLong INTEGER | The value of a whole number setting.
ValueString LVARCHAR(2048) | The value of a text setting.
""", notes="At most one of the six value columns is filled, the one that matches Type. Change values only with the csp_ConfigurationModify procedures, which also tell the running services."),
]

VIEWS = [
    View("vw_MediaSwitchManufacturer", "tbl_MediaSwitchManufacturer", "Makers of telephone systems.",
         "select m.ObjectID, m.DisplayName from tbl_MediaSwitchManufacturer m"),
    View("vw_MediaSwitchModel", "tbl_MediaSwitchModel", "Models of telephone systems with their maker.",
         "select m.ObjectID, m.DisplayName, m.MediaSwitchManufacturerObjectID, f.DisplayName as ManufacturerDisplayName from tbl_MediaSwitchModel m inner join tbl_MediaSwitchManufacturer f on f.ObjectID = m.MediaSwitchManufacturerObjectID"),
    View("vw_MediaSwitch", "tbl_MediaSwitch", "Telephone systems connected to the server.",
         "select s.ObjectID, s.DisplayName, s.MediaSwitchModelObjectID, s.LocationObjectID, s.IntegrationType, s.MwiOnCode, s.MwiOffCode, s.OperatorExtension, s.EncryptionKeyObjectID, s.CreationTime from tbl_MediaSwitch s"),
    View("vw_MediaSwitchTrunk", "tbl_MediaSwitchTrunk", "Trunks to telephone systems.",
         "select t.ObjectID, t.MediaSwitchObjectID, t.TrunkNumber, t.Description from tbl_MediaSwitchTrunk t"),
    View("vw_MediaPortGroupTemplate", "tbl_MediaPortGroupTemplate", "Port group templates.",
         "select t.ObjectID, t.TemplateNameDefault, t.MediaSwitchModelObjectID, t.Protocol from tbl_MediaPortGroupTemplate t"),
    View("vw_MediaPortGroup", "tbl_MediaPortGroup", "Port groups.",
         "select g.ObjectID, g.DisplayName, g.MediaSwitchObjectID, g.MediaPortGroupTemplateObjectID, g.MediaAnalogProtocolObjectID, g.MwiDelayMs, g.IsEnabled from tbl_MediaPortGroup g"),
    View("vw_MediaPort", "tbl_MediaPort", "Ports with their group's name.",
         "select p.ObjectID, p.DisplayName, p.MediaPortGroupObjectID, g.DisplayName as MediaPortGroupDisplayName, p.MediaSwitchObjectID, p.PortNumber, p.AnswerCalls, p.MessageNotification, p.DialOut, p.TurnMwiOnOff, p.IsEnabled from tbl_MediaPort p inner join tbl_MediaPortGroup g on g.ObjectID = p.MediaPortGroupObjectID"),
    View("vw_MediaPortConfigState", "tbl_MediaPortConfigState", "Whether ports run with their latest settings.",
         "select s.ObjectID, s.MediaPortObjectID, s.ConfigState, s.LastChanged, s.LastError from tbl_MediaPortConfigState s"),
    View("vw_MediaPortGroupIPPort", "tbl_MediaPortGroupIPPort", "Addresses of IP port groups.",
         "select a.ObjectID, a.MediaPortGroupObjectID, a.IPAddress, a.Port, a.Transport from tbl_MediaPortGroupIPPort a"),
    View("vw_IPPortReservation", "tbl_IPPortReservation", "Reserved network port ranges.",
         "select r.ObjectID, r.VMSServerObjectID, r.IPAddress, r.PortStart, r.PortEnd, r.Purpose from tbl_IPPortReservation r"),
    View("vw_MediaRemoteService", "tbl_MediaRemoteService", "Remote media services.",
         "select s.ObjectID, s.DisplayName, s.HostOrIPAddress, s.Port, s.ServiceType from tbl_MediaRemoteService s"),
    View("vw_MediaAnalogProtocol", "tbl_MediaAnalogProtocol", "Analogue signalling settings.",
         "select p.ObjectID, p.DisplayName, p.DialToneFrequency, p.DisconnectToneObjectID, p.FlashMs from tbl_MediaAnalogProtocol p"),
    View("vw_MediaSerialProtocol", "tbl_MediaSerialProtocol", "Serial link settings.",
         "select p.ObjectID, p.DisplayName, p.BaudRate, p.DataBits, p.Parity, p.StopBits from tbl_MediaSerialProtocol p"),
    View("vw_MediaSerialMWI", "tbl_MediaSerialMWI", "Serial message waiting lamp commands.",
         "select m.ObjectID, m.MediaSerialProtocolObjectID, m.OnFormat, m.OffFormat from tbl_MediaSerialMWI m"),
    View("vw_SerialLink", "tbl_SerialLink", "Serial links.",
         "select l.ObjectID, l.DisplayName, l.MediaSwitchObjectID, l.MediaSerialProtocolObjectID from tbl_SerialLink l"),
    View("vw_SerialLinkPort", "tbl_SerialLinkPort", "Serial ports of servers.",
         "select p.ObjectID, p.SerialLinkObjectID, p.ComPort, p.VMSServerObjectID from tbl_SerialLinkPort p"),
    View("vw_DialogicTone", "tbl_DialogicTone", "Voice board tones.",
         "select t.ObjectID, t.ToneName, t.Frequency1, t.Frequency2, t.OnTimeMs, t.OffTimeMs from tbl_DialogicTone t", flags=["obsolete"]),
    View("vw_DialogicTSPDevice", "tbl_DialogicTSPDevice", "Voice board channels.",
         "select d.ObjectID, d.DeviceName, d.BoardNumber, d.ChannelNumber, d.MediaPortObjectID from tbl_DialogicTSPDevice d", flags=["obsolete"]),
    View("vw_RTPCodecDef", "tbl_RTPCodecDef", "Audio codecs for calls over IP.",
         "select c.ObjectID, c.DisplayName, c.PayloadType, c.ClockRate, c.PacketMs from tbl_RTPCodecDef c"),
    View("vw_VMSServer", "tbl_VMSServer", "Servers of the installation.",
         "select s.ObjectID, s.ServerName, s.IPAddress, s.LocationObjectID, s.IsClusterMaster, s.ClusterMasterObjectID, s.EncryptionKeyObjectID, s.CreationTime from tbl_VMSServer s"),
    View("vm_VMCluster", "tbl_VMSServer", "Clusters of servers, named after the server that leads each.",
         "select s.ObjectID, s.ServerName as ClusterName, s.IPAddress, s.LocationObjectID from tbl_VMSServer s where s.IsClusterMaster = 1",
         notes="Kept under its historic name, which does not begin with vw_."),
    View("vw_VMSRole", "tbl_VMSRole", "Server roles.",
         "select r.ObjectID, r.RoleName, r.Description from tbl_VMSRole r"),
    View("vw_VMSServerRole", "tbl_VMSServerRole", "Roles of each server.",
         "select a.ObjectID, a.VMSServerObjectID, a.VMSRoleObjectID, a.IsActive from tbl_VMSServerRole a"),
    View("vw_VMSTemplate", "tbl_VMSTemplate", "Server templates.",
         "select t.ObjectID, t.TemplateName, t.Description from tbl_VMSTemplate t"),
    View("vw_VMSRoleTemplate", "tbl_VMSRoleTemplate", "Roles of each server template.",
         "select a.ObjectID, a.VMSTemplateObjectID, a.VMSRoleObjectID from tbl_VMSRoleTemplate a"),
    View("vw_NotificationDevice", "tbl_NotificationDevice", "Notification devices of users.",
         "select n.ObjectID, n.SubscriberObjectID, n.DisplayName, n.DeviceKind, n.Active, n.PhoneNumber, n.MediaSwitchObjectID, n.ScheduleSetObjectID, n.RetriesOnBusy, n.CreationTime from tbl_NotificationDevice n"),
    View("vw_NotificationDeviceConversation", "tbl_NotificationDeviceConversation", "Phone notification devices.",
         "select n.ObjectID, d.SubscriberObjectID, d.DisplayName, n.ConversationObjectID, n.PromptForId from tbl_NotificationDeviceConversation n inner join tbl_NotificationDevice d on d.ObjectID = n.ObjectID"),
    View("vw_NotificationDevicePager", "tbl_NotificationDevicePager", "Pager notification devices.",
         "select n.ObjectID, d.SubscriberObjectID, d.DisplayName, n.PagerNumber, n.PagerMessage from tbl_NotificationDevicePager n inner join tbl_NotificationDevice d on d.ObjectID = n.ObjectID"),
    View("vw_NotificationDeviceSMS", "tbl_NotificationDeviceSMS", "Text message notification devices.",
         "select n.ObjectID, d.SubscriberObjectID, d.DisplayName, n.SMPPProviderObjectID, n.RecipientAddress from tbl_NotificationDeviceSMS n inner join tbl_NotificationDevice d on d.ObjectID = n.ObjectID"),
    View("vw_NotificationDeviceSMTP", "tbl_NotificationDeviceSMTP", "Mail notification devices.",
         "select n.ObjectID, d.SubscriberObjectID, d.DisplayName, n.SmtpAddress, n.SmtpServerObjectID from tbl_NotificationDeviceSMTP n inner join tbl_NotificationDevice d on d.ObjectID = n.ObjectID"),
    View("vw_NotificationDeviceMP3", "tbl_NotificationDeviceMP3", "MP3 mail notification devices.",
         "select n.ObjectID, d.SubscriberObjectID, d.DisplayName, n.SmtpAddress, n.AttachMessage from tbl_NotificationDeviceMP3 n inner join tbl_NotificationDevice d on d.ObjectID = n.ObjectID"),
    View("vw_NotificationMwi", "tbl_NotificationMwi", "Message waiting lamps.",
         "select m.ObjectID, m.SubscriberObjectID, m.DisplayName, m.MediaSwitchObjectID, m.Extension, m.Active from tbl_NotificationMwi m"),
    View("vw_NotificationRule", "tbl_NotificationRule", "Notification rules.",
         "select r.ObjectID, r.SubscriberObjectID, r.DisplayName, r.NotificationDeviceObjectID, r.ScheduleSetObjectID, r.Active from tbl_NotificationRule r"),
    View("vw_NotificationRuleCriteria", "tbl_NotificationRuleCriteria", "Messages that notification rules apply to.",
         "select c.ObjectID, c.NotificationRuleObjectID, c.MessageKind, c.UrgentOnly from tbl_NotificationRuleCriteria c"),
    View("vw_NotificationRuleEvent", "tbl_NotificationRuleEvent", "Events that start notification rules.",
         "select e.ObjectID, e.NotificationRuleObjectID, e.EventType, e.DelayMinutes from tbl_NotificationRuleEvent e"),
    View("vw_ExternalService", "tbl_ExternalService", "External services.",
         "select s.ObjectID, s.DisplayName, s.ServiceType, s.ServerName, s.IsEnabled from tbl_ExternalService s"),
    View("vw_SmtpServer", "tbl_SmtpServer", "Mail servers.",
         "select s.ObjectID, s.DisplayName, s.DomainName, s.HostAddress, s.Port from tbl_SmtpServer s"),
    View("vw_RemoteNetwork", "tbl_RemoteNetwork", "Remote networks.",
         "select n.ObjectID, n.DisplayName, n.LocalIdentity, n.RemoteIdentity, n.LocationObjectID from tbl_RemoteNetwork n"),
    View("vw_MessageAgingPolicy", "tbl_MessageAgingPolicy", "Message aging policies.",
         "select p.ObjectID, p.DisplayName, p.Enabled, p.DaysToDeleted, p.DaysToPurge from tbl_MessageAgingPolicy p"),
    View("vw_EncryptionKey", "tbl_EncryptionKey", "Certificates and keys.",
         "select k.ObjectID, k.Certificate, k.KeyType, k.ExpirationTime from tbl_EncryptionKey k", flags=["private"]),
    View("vw_TaskPeriodic", "tbl_TaskPeriodic", "Periodic tasks.",
         "select t.ObjectID, t.ClassName, t.IntervalMinutes, t.LastRun, t.NextRun, t.IsEnabled from tbl_TaskPeriodic t"),
    View("vw_Service", "tbl_Service", "Services of the servers.",
         "select s.ObjectID, s.DisplayName, s.ServiceName, s.VMSServerObjectID, s.StartType, s.State from tbl_Service s"),
    View("vw_SMPPProvider", "tbl_SMPPProvider", "Text message providers.",
         "select p.ObjectID, p.TextName, p.HostAddress, p.Port, p.SystemId, p.Owner_SubscriberObjectID from tbl_SMPPProvider p"),
    View("vw_SMTPAddress", "tbl_SmtpAddress", "Mail addresses of users and lists.",
         "select a.ObjectID, a.SMTPAddress, a.Object_GlobalUserObjectID, a.Object_DistributionListObjectID from tbl_SmtpAddress a"),
    View("vw_SmtpProxyAddress", "tbl_SmtpProxyAddress", "Further mail addresses of users and lists.",
         "select a.ObjectID, a.SMTPAddress, a.Object_GlobalUserObjectID, a.Object_DistributionListObjectID from tbl_SmtpProxyAddress a"),
    View("vw_TreeControlNode", "tbl_TreeControlNode", "Menu tree of the web administration.",
         "select n.ObjectID, n.ParentObjectID, n.NodeName, n.PageName, n.SortOrder from tbl_TreeControlNode n", flags=["private"]),
    View("vw_MailboxStoreMap", "tbl_MailboxStoreMap", "Mailbox stores.",
         "select s.ObjectID, s.DisplayName, s.MailDatabase, s.ServerName, s.MaxSizeMB, s.IsEnabled, s.CreationTime from tbl_MailboxStoreMap s"),
    View("vw_Mailbox", "tbl_MailboxMap", "Mailboxes of users with the database that holds each.",
         "select m.MailboxID, m.UserObjectID, m.MailboxStoreObjectID, s.MailDatabase, s.DisplayName as MailboxStoreDisplayName, m.CreationTime from tbl_MailboxMap m inner join tbl_MailboxStoreMap s on s.ObjectID = m.MailboxStoreObjectID"),
    View("vw_MailboxMap", "tbl_MailboxMap", "Which store holds each user's mailbox.",
         "select m.MailboxID, m.UserObjectID, m.MailboxStoreObjectID, m.CreationTime from tbl_MailboxMap m"),
    View("vw_Configuration", "tbl_Configuration", "The server's configuration values, one row per folder or value.",
         "select c.ObjectID, c.ParentID, c.Type, c.Name, c.FullName, c.HasChildNodes, c.ValueBool, c.ValueDate, c.ValueFloat, c.ValueGUID, c.ValueLong, c.ValueString, case when c.ValueString is not null then c.ValueString when c.ValueLong is not null then cast(c.ValueLong as lvarchar(2048)) when c.ValueGUID is not null then c.ValueGUID when c.ValueFloat is not null then cast(c.ValueFloat as lvarchar(2048)) when c.ValueDate is not null then cast(c.ValueDate as lvarchar(2048)) when c.ValueBool is not null then cast(c.ValueBool as lvarchar(2048)) end as Value from tbl_Configuration c",
         notes="Value gives whichever value column is filled, as text, for programs that read a setting by its full name.",
         computed={"Value": ("LVARCHAR(2048)", "The node's value as text, taken from whichever value column is filled; empty for folders.")}),
]
