"""Custom types: named value rules that dictionary columns refer to."""


class CustomType:
    def __init__(self, name, description, kind, minimum=None, maximum=None,
                 expression=None, rule=None, values=()):
        self.name = name
        self.description = description
        self.kind = kind
        self.minimum = minimum
        self.maximum = maximum
        self.expression = expression
        self.rule = rule
        self.values = list(values)


FLAG = [("0", "No", "The setting is off."), ("1", "Yes", "The setting is on.")]

CUSTOM_TYPES = [
    CustomType("GuidText", "Identifier of an object, written as 36 characters of lower-case hexadecimal digits and dashes.",
               "regex", rule="Five groups of 8, 4, 4, 4 and 12 hexadecimal digits joined by dashes.",
               expression="^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"),
    CustomType("AliasText", "Unique short name of an object, used to sign in and to address messages.",
               "length", minimum="1", maximum="64"),
    CustomType("DisplayNameText", "Name shown to people in directories, lists and the administration tools.",
               "length", minimum="0", maximum="64"),
    CustomType("DtmfDigits", "Digits that a caller dials on a telephone keypad.",
               "regex", rule="Only the keys 0 to 9, * and #.", expression="^[0-9*#]+$"),
    CustomType("SmtpAddress", "An internet mail address.",
               "regex", rule="A name, an at sign and a domain.", expression="^[^@ ]+@[^@ ]+$"),
    CustomType("IPAddressText", "An IP version 4 address in dotted form.",
               "regex", rule="Four numbers from 0 to 255 separated by dots.",
               expression="^([0-9]{1,3}\\.){3}[0-9]{1,3}$"),
    CustomType("TcpPort", "A TCP or UDP port number.", "integer", minimum="1", maximum="65535"),
    CustomType("SortOrder", "Position of an entry in a list; lower numbers come first.",
               "integer", minimum="0", maximum="32767"),
    CustomType("RingCount", "Number of rings to wait before a call is taken back.",
               "integer", minimum="2", maximum="20"),
    CustomType("Flag", "A yes or no setting stored as a number.", "enumeration", values=FLAG),
    CustomType("GreetingType", "Which of a call handler's greetings a row describes.", "enumeration", values=[
        ("0", "Standard", "Played during the hours of the handler's schedule."),
        ("1", "Off hours", "Played outside the hours of the handler's schedule."),
        ("2", "Alternate", "Overrides all other greetings while it is enabled, for example during a vacation."),
        ("3", "Busy", "Played when the extension that a call was transferred to is busy."),
        ("4", "Internal", "Played to callers from inside the organisation."),
        ("5", "Error", "Played when a caller enters digits that lead nowhere."),
        ("6", "Holiday", "Played on the days of the holiday schedule."),
    ]),
    CustomType("CallActionType", "What the server does with a call when an event happens.", "enumeration", values=[
        ("0", "Ignore", "The event is ignored and the call stays where it is."),
        ("1", "Hang up", "The call is ended."),
        ("2", "Go to handler", "The call goes to another handler, named by the target handler."),
        ("3", "Take message", "The caller is asked to leave a message."),
        ("4", "Skip greeting", "The rest of the greeting is skipped."),
        ("5", "Restart greeting", "The greeting is played again from its start."),
        ("6", "Transfer to alternate contact", "The call is transferred to the alternate contact number."),
        ("7", "Route from next rule", "Call routing continues with the next routing rule."),
        ("8", "Conversation", "The call enters a system conversation, named by the target conversation."),
    ]),
    CustomType("TransferOptionType", "Which of a call handler's transfer rules a row describes.", "enumeration", values=[
        ("0", "Standard", "Used during the hours of the handler's schedule."),
        ("1", "Off hours", "Used outside the hours of the handler's schedule."),
        ("2", "Alternate", "Overrides the other rules while it is enabled."),
    ]),
    CustomType("HandlerObjectType", "The kind of a handler.", "enumeration", values=[
        ("3", "Call handler", "Plays greetings, takes messages and transfers calls."),
        ("5", "Interview handler", "Asks the caller a series of recorded questions."),
        ("6", "Directory handler", "Lets callers find a person by spelling a name."),
    ]),
    CustomType("LocationType", "How a location is reached.", "enumeration", values=[
        ("0", "Local", "This server."),
        ("1", "Digital network", "Another server of the same kind, reached over the network."),
        ("2", "AMIS", "A voice-mail system reached by analogue networking."),
        ("3", "Bridge", "A voice-mail system reached through a networking bridge."),
        ("4", "VPIM", "A voice-mail system reached by voice messages over internet mail."),
    ]),
    CustomType("CredentialType", "The kind of a secret that a user signs in with.", "enumeration", values=[
        ("3", "Password", "Used to sign in to the web tools."),
        ("4", "PIN", "Used to sign in by telephone."),
    ]),
    CustomType("NotificationDeviceKind", "How a notification device reaches its owner.", "enumeration", values=[
        ("1", "Phone", "The server calls a telephone number."),
        ("2", "Pager", "The server dials a pager."),
        ("3", "SMTP", "The server sends an internet mail."),
        ("4", "SMS", "The server sends a text message through an SMPP provider."),
        ("5", "MP3", "The server mails the message as an MP3 attachment."),
    ]),
    CustomType("RoutingRuleType", "Which calls a routing rule applies to.", "enumeration", values=[
        ("1", "Direct", "Calls dialled straight to the server."),
        ("2", "Forwarded", "Calls forwarded to the server from an extension."),
        ("3", "Both", "Direct and forwarded calls."),
    ]),
    CustomType("PlayWhat", "What a greeting plays.", "enumeration", values=[
        ("0", "System", "The server's built-in greeting with the owner's recorded name."),
        ("1", "Recording", "The owner's own recording."),
        ("2", "Nothing", "No greeting; the after-greeting action follows at once."),
    ]),
    CustomType("ConfigurationValueType", "The type of a configuration value.", "enumeration", values=[
        ("1", "None", "A folder, or a value without a type."),
        ("3", "Long", "A whole number."),
        ("5", "Float", "A number with a fraction."),
        ("7", "Date", "A date and time."),
        ("8", "String", "A text."),
        ("11", "Bool", "A yes or no value."),
        ("88", "GUID", "An object identifier."),
    ]),
    CustomType("MessagePriority", "How urgent a message is.", "enumeration", values=[
        ("0", "Low", "Played after the other messages."),
        ("1", "Normal", "The usual priority."),
        ("2", "Urgent", "Played first and announced as urgent."),
    ]),
    CustomType("MessageSensitivity", "Who may see a message.", "enumeration", values=[
        ("0", "Normal", "No restriction."),
        ("1", "Personal", "Marked personal."),
        ("2", "Private", "Cannot be forwarded."),
        ("3", "Confidential", "Cannot be forwarded or saved outside the mailbox."),
    ]),
    CustomType("LanguageCode", "A language, given by its Windows locale number (1033 is English, United States).",
               "integer", minimum="1025", maximum="20490"),
]
