"""The configuration dictionary: type, default, limits and meaning of each
configuration value, by its full name without the leading System."""

from xml.sax.saxutils import escape, quoteattr

PRODUCT = "QTR2.0"

# name: (type, default, min, max, description)
VALUES = {
    "Directory.Users.Defaults.LanguageCode": ("Long", "1033", "1025", "20490", "Language given to new users, as a Windows locale number."),
    "Directory.Users.Defaults.TimeZone": ("String", "Central European Time", "", "", "Time zone given to new users; the display name of a row of tbl_TimeZone."),
    "Directory.Users.Defaults.ListInDirectory": ("Bool", "1", "", "", "Whether new users can be found by callers who spell a name."),
    "Directory.Users.Defaults.ClassOfService": ("GUID", "", "", "", "Class of service given to new users when their template names none."),
    "Directory.Users.Defaults.Template": ("GUID", "", "", "", "User template used when a new user is created without naming one."),
    "Directory.Users.Naming.AliasMaxLength": ("Long", "64", "8", "64", "Longest alias that may be given to a user."),
    "Directory.Users.Naming.AllowDuplicateDisplayNames": ("Bool", "0", "", "", "Whether two users may have the same display name."),
    "Directory.Users.Naming.DisplayNameFormat": ("String", "{FirstName} {LastName}", "", "", "How the display name of a new user is built from the names."),
    "Directory.Replication.Enabled": ("Bool", "1", "", "", "Whether directory changes are exchanged with the networked servers."),
    "Directory.Replication.IntervalMinutes": ("Long", "15", "1", "1440", "Minutes between two exchanges of directory changes."),
    "Directory.Replication.LastFullSync": ("Date", "", "", "", "When the whole directory was last exchanged. Written by the server."),
    "Directory.Replication.RetryBackoffFactor": ("Float", "1.5", "1.0", "10.0", "By how much the wait grows after each failed exchange."),
    "Directory.Replication.NetworkId": ("GUID", "", "", "", "Identifier of the digital network this server belongs to. Written at installation."),
    "Messaging.Mailbox.Quota.WarningPercent": ("Long", "90", "50", "100", "Percentage of the receive limit at which the owner is warned."),
    "Messaging.Mailbox.Quota.DefaultReceiveKB": ("Long", "51200", "1024", "10485760", "Receive limit, in kilobytes, of mailboxes without limits of their own."),
    "Messaging.Mailbox.Quota.DefaultSendKB": ("Long", "40960", "0", "10485760", "Send limit, in kilobytes, of mailboxes without limits of their own."),
    "Messaging.Mailbox.Quota.EnforceOnSend": ("Bool", "1", "", "", "Whether users above their send limit are stopped from sending."),
    "Messaging.Mailbox.Aging.Enabled": ("Bool", "1", "", "", "Whether the message aging task runs."),
    "Messaging.Mailbox.Aging.RunAt": ("Date", "2000-01-01 02:30:00", "", "", "Time of day at which the message aging task runs; the date is ignored."),
    "Messaging.Mailbox.Aging.DefaultPolicy": ("GUID", "", "", "", "Message aging policy of mailboxes that have none of their own."),
    "Messaging.Delivery.MaxRetries": ("Long", "5", "0", "50", "How often delivery of a message to another server is tried."),
    "Messaging.Delivery.RetryIntervalMinutes": ("Long", "10", "1", "1440", "Minutes between two delivery attempts."),
    "Messaging.Delivery.UndeliverableList": ("GUID", "", "", "", "Distribution list that receives messages that cannot be delivered."),
    "Messaging.Delivery.Internet.SmartHost": ("String", "", "", "", "Mail server that all internet mail is handed to; empty to deliver directly."),
    "Messaging.Delivery.Internet.MaxMessageKB": ("Long", "10240", "64", "102400", "Largest message, in kilobytes, sent as internet mail."),
    "Messaging.Delivery.Internet.AudioCompressionRatio": ("Float", "0.35", "0.1", "1.0", "Size of compressed audio in internet mail compared to the recording."),
    "Messaging.Recording.MaxSilenceSeconds": ("Float", "3", "0.5", "30", "Seconds of silence after which a recording ends."),
    "Messaging.Recording.TrimSilence": ("Bool", "1", "", "", "Whether silence at the end of recordings is cut off."),
    "Messaging.Recording.Codec": ("String", "G.711 mu-law", "", "", "Audio encoding of new recordings; the name of a row of tbl_WaveFormat."),
    "Messaging.Recording.Legacy.UseWaveHeader": ("Bool", "0", "", "", "Whether recordings are written with the header that version 7 expected."),
    "Messaging.Recording.Legacy.ConversionFolder": ("String", "", "", "", "Folder in which recordings of version 7 were converted. No longer used."),
    "Telephony.Ports.RingsBeforeAnswer": ("Long", "2", "0", "10", "Rings before a port answers a call."),
    "Telephony.Ports.MaxCallMinutes": ("Long", "120", "1", "1440", "Length after which a call is ended by the server."),
    "Telephony.Ports.Analog.DialToneTimeoutMs": ("Long", "3000", "500", "10000", "How long an analogue port waits for dial tone before dialling."),
    "Telephony.Ports.Analog.FlashMs": ("Long", "100", "50", "2000", "Length of a hook flash on analogue ports."),
    "Telephony.Ports.Analog.DisconnectTone": ("String", "Busy", "", "", "Tone that tells an analogue port that the caller has hung up."),
    "Telephony.Integration.Sip.Enabled": ("Bool", "1", "", "", "Whether the server takes calls over SIP."),
    "Telephony.Integration.Sip.ListenPort": ("Long", "5060", "1", "65535", "Port on which the server listens for SIP requests."),
    "Telephony.Integration.Sip.Codecs.Preferred": ("String", "G.711 mu-law", "", "", "Codec offered first on calls over IP."),
    "Telephony.Integration.Sip.Codecs.PacketizationMs": ("Long", "20", "10", "60", "Milliseconds of audio in one packet."),
    "Telephony.Integration.Sip.Codecs.JitterBufferMs": ("Float", "60", "0", "500", "Audio held back to smooth out uneven packet arrival."),
    "Telephony.Integration.Sip.Codecs.AllowG729": ("Bool", "0", "", "", "Whether the compressed G.729 codec may be used."),
    "Telephony.Integration.Sip.Registrar.Host": ("String", "", "", "", "Call agent the server registers its ports with."),
    "Telephony.Integration.Sip.Registrar.ExpiresSeconds": ("Long", "3600", "60", "86400", "Lifetime of a registration."),
    "Telephony.Integration.Sip.Registrar.LastRegistered": ("Date", "", "", "", "When the ports were last registered. Written by the server."),
    "Telephony.Integration.Sip.Registrar.Password": ("String", "", "", "", "Password for registering with the call agent; empty when none is needed."),
    "Telephony.Integration.Serial.Enabled": ("Bool", "0", "", "", "Whether call information arrives over a serial link."),
    "Telephony.Integration.Serial.ComPort": ("String", "/dev/ttyS0", "", "", "Serial port of the link."),
    "Telephony.Mwi.RefreshHours": ("Long", "24", "0", "168", "Hours between two refreshes of every message waiting lamp; 0 for never."),
    "Telephony.Mwi.LastRefresh": ("Date", "", "", "", "When all lamps were last refreshed. Written by the server."),
    "Telephony.Mwi.BlockedExtensions": ("{NULL}", "", "", "", "Extensions whose lamps are never set. Kept for upgraded systems; has no value."),
    "Conversations.Subscriber.SignIn.MaxAttempts": ("Long", "3", "1", "10", "Wrong PINs after which the call is ended."),
    "Conversations.Subscriber.SignIn.SkipPinFromOwnPhone": ("Bool", "0", "", "", "Whether users calling from their own extension are let in without a PIN."),
    "Conversations.Subscriber.SignIn.WelcomePrompt": ("String", "Welcome to voice mail.", "", "", "Text spoken when a user signs in and no recording exists."),
    "Conversations.Subscriber.Playback.SpeedPercent": ("Long", "100", "50", "200", "Speed at which messages are played."),
    "Conversations.Subscriber.Playback.VolumeGainDb": ("Float", "0", "-12", "12", "Change of volume applied to played messages, in decibels."),
    "Conversations.Subscriber.Playback.NewestFirst": ("Bool", "0", "", "", "Whether the newest messages are played first."),
    "Conversations.Caller.Operator.Handler": ("GUID", "", "", "", "Call handler that callers reach by dialling 0."),
    "Conversations.Caller.Operator.Extension": ("String", "", "", "", "Extension rung when a call is passed to the operator."),
    "Conversations.Caller.OpeningGreeting.Handler": ("GUID", "", "", "", "Call handler that greets callers from outside."),
    "Conversations.Caller.TimeoutSeconds": ("Long", "5", "1", "60", "Seconds the server waits for a caller to dial."),
    "Notification.Smtp.Server": ("String", "", "", "", "Mail server used to send notifications."),
    "Notification.Smtp.Port": ("Long", "25", "1", "65535", "Port of the mail server."),
    "Notification.Smtp.UseTls": ("Bool", "1", "", "", "Whether the connection to the mail server is encrypted."),
    "Notification.Smtp.FromAddress": ("String", "", "", "", "Sender address of notifications."),
    "Notification.Sms.DefaultProvider": ("GUID", "", "", "", "Text message provider used when a device names none."),
    "Notification.Sms.MaxLength": ("Long", "160", "70", "1600", "Longest text message sent."),
    "Notification.Retry.Attempts": ("Long", "3", "0", "20", "How often a notification is tried."),
    "Notification.Retry.DelayMinutes": ("Long", "5", "1", "120", "Minutes between two attempts."),
    "Logging.Diagnostics.Levels.Conversation": ("Long", "2", "0", "5", "Detail of the conversation log: 0 off, 5 everything."),
    "Logging.Diagnostics.Levels.Telephony": ("Long", "2", "0", "5", "Detail of the telephony log: 0 off, 5 everything."),
    "Logging.Diagnostics.Levels.Database": ("Long", "1", "0", "5", "Detail of the database log: 0 off, 5 everything."),
    "Logging.Diagnostics.Levels.Directory": ("Long", "1", "0", "5", "Detail of the directory log: 0 off, 5 everything."),
    "Logging.Diagnostics.Folder": ("String", "/var/opt/norlax/vantra/log", "", "", "Folder the diagnostic logs are written to."),
    "Logging.Diagnostics.MaxFileMB": ("Long", "50", "1", "2048", "Size at which a log file is closed and a new one begun."),
    "Logging.Diagnostics.RetentionDays": ("Long", "14", "1", "365", "Days that log files are kept."),
    "Logging.Diagnostics.LastRotation": ("Date", "", "", "", "When a new set of log files was last begun. Written by the server."),
    "Logging.Audit.Enabled": ("Bool", "1", "", "", "Whether changes made through the stored procedures are written to the audit log."),
    "Logging.Audit.RetentionDays": ("Long", "365", "30", "3650", "Days that audit records are kept."),
    "Reports.CallHistory.Enabled": ("Bool", "1", "", "", "Whether a record of every call is kept."),
    "Reports.CallHistory.RetentionDays": ("Long", "90", "1", "3650", "Days that call records are kept."),
    "Reports.PortUsage.IntervalMinutes": ("Long", "60", "15", "1440", "Length of the intervals in which port use is summed up."),
    "Reports.LastPurge": ("Date", "", "", "", "When old report records were last removed. Written by the server."),
    "Security.Credentials.DefaultPolicy": ("GUID", "", "", "", "Credential policy of PINs that name none."),
    "Security.Credentials.HashRounds": ("Long", "10000", "1000", "1000000", "Work put into hashing each password and PIN."),
    "Security.Credentials.AllowTrivial": ("Bool", "0", "", "", "Whether easy guesses such as 1234 are allowed as PINs."),
    "Security.Sessions.IdleTimeoutMinutes": ("Long", "20", "1", "480", "Minutes after which an idle administration session ends."),
    "Security.Sessions.TokenLifetimeHours": ("Float", "8", "0.5", "72", "Hours a sign-in to the web tools stays valid."),
    "Licensing.Serial": ("String", "", "", "", "Serial number of the license. Written by the license installer."),
    "Licensing.Expires": ("Date", "", "", "", "When the license ends."),
    "Licensing.Ports": ("Long", "", "", "", "Number of ports the license allows."),
    "Licensing.Mailboxes": ("Long", "", "", "", "Number of mailboxes the license allows."),
    "Licensing.InstallationId": ("GUID", "", "", "", "Identifier of this installation in the license."),
}

DTD = """<!-- Document type of the configuration data dictionary. -->
<!ELEMENT OrviaConfigurationData (Product+)>
<!ELEMENT Product (Node*)>
<!ATTLIST Product name CDATA #REQUIRED>
<!ELEMENT Node (#PCDATA | Node)*>
<!ATTLIST Node
    name CDATA #REQUIRED
    type CDATA #IMPLIED
    default CDATA #IMPLIED
    min CDATA #IMPLIED
    max CDATA #IMPLIED>
"""


def tree():
    root = {}
    for name in VALUES:
        node = root
        for component in name.split("."):
            node = node.setdefault(component, {})
    return root


def nodes(children, path, indent):
    lines = []
    for name, grandchildren in children.items():
        full = f"{path}.{name}" if path else name
        if grandchildren:
            lines.append(f"{indent}<Node name={quoteattr(name)}>")
            lines += nodes(grandchildren, full, indent + "  ")
            lines.append(f"{indent}</Node>")
        else:
            kind, default, minimum, maximum, description = VALUES[full]
            lines.append(f"{indent}<Node name={quoteattr(name)} type={quoteattr(kind)} default={quoteattr(default)}"
                         f" min={quoteattr(minimum)} max={quoteattr(maximum)}>{escape(description)}</Node>")
    return lines


def write(folder, write_file):
    # Real files begin with a byte-order mark and a blank line before the
    # declaration, and name a document type file that readers do not load.
    text = "\r\n".join(
        ["", '<?xml version="1.0" encoding="utf-8"?>',
         '<!DOCTYPE OrviaConfigurationData SYSTEM "OrviaConfigurationData.dtd"[]>',
         "<!-- Configuration data dictionary: one Node per component of a configuration value's full name. -->",
         "<OrviaConfigurationData>",
         f"  <Product name={quoteattr(PRODUCT)}>"]
        + nodes(tree(), "", "    ")
        + ["  </Product>", "</OrviaConfigurationData>", ""])
    write_file(f"{folder}/OrviaConfigurationData.xml", text, byte_order_mark=True)
    write_file(f"{folder}/OrviaConfigurationData.dtd", DTD)
