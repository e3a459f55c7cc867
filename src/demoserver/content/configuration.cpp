/*
 * Writes the configuration tree into tbl_Configuration and adds two unprocessed change records to
 * tbl_ConfigurationChange. Each Setting in the fixed table becomes one value row. TreeWriter
 * creates the folder rows above a value on demand: it walks the dotted full name from the right
 * and recurses toward the root, so a parent row is always added before its children. Folder
 * identifiers are cached by full name, so a folder shared by many settings is written once.
 * addConfiguration creates the root first, then walks the table in order, so folder rows are
 * interleaved with value rows in order of first use.
 */
#include "demoserver/content/configuration.h"

#include "demoserver/content/inserter.h"
#include "demoserver/content/landmarks.h"
#include "demoserver/content/timestamp.h"
#include "demoserver/content/world.h"

#include <map>

namespace demo::content {

namespace {

// Which value column a setting fills; None leaves all six empty.
enum class Column { None, Bool, Date, Float, Guid, Long, String };

// One table row. The Type code is written as given and is independent of the column, so a row can
// carry a type that the filled column does not match. The text value is parsed per column by
// TreeWriter::value.
struct Setting {
    const char *fullName;
    int type; // the Type column: 3 Long, 5 Float, 7 Date, 8 String, 11 Bool, 88 GUID, 1 none
    Column column;
    const char *value;
};

// The values of a freshly installed server with a few changes made since.
// Some rows are as upgrades leave them: a float typed 4, values with no value,
// and one with a type code that means nothing.
const Setting settings[] = {
    {"System.Directory.Users.Defaults.LanguageCode", 3, Column::Long, "1033"},
    {"System.Directory.Users.Defaults.TimeZone", 8, Column::String, "Central European Time"},
    {"System.Directory.Users.Defaults.ListInDirectory", 11, Column::Bool, "1"},
    {"System.Directory.Users.Defaults.ClassOfService", 88, Column::Guid, landmarks::standardCos},
    {"System.Directory.Users.Defaults.Template", 88, Column::Guid, landmarks::defaultUserTemplate},
    {"System.Directory.Users.Naming.AliasMaxLength", 3, Column::Long, "64"},
    {"System.Directory.Users.Naming.AllowDuplicateDisplayNames", 11, Column::Bool, "0"},
    {"System.Directory.Users.Naming.DisplayNameFormat", 8, Column::String, "{FirstName} {LastName}"},
    {"System.Directory.Replication.Enabled", 11, Column::Bool, "1"},
    {"System.Directory.Replication.IntervalMinutes", 3, Column::Long, "15"},
    {"System.Directory.Replication.LastFullSync", 7, Column::Date, "2024-06-09 03:00:00"},
    {"System.Directory.Replication.RetryBackoffFactor", 5, Column::Float, "1.5"},
    {"System.Directory.Replication.NetworkId", 88, Column::Guid, "1d2c3b4a-5f6e-4d7c-8b9a-0a1b2c3d4e5f"},
    {"System.Messaging.Mailbox.Quota.WarningPercent", 3, Column::Long, "90"},
    {"System.Messaging.Mailbox.Quota.DefaultReceiveKB", 3, Column::Long, "51200"},
    {"System.Messaging.Mailbox.Quota.DefaultSendKB", 3, Column::Long, "40960"},
    {"System.Messaging.Mailbox.Quota.EnforceOnSend", 11, Column::Bool, "1"},
    {"System.Messaging.Mailbox.Aging.Enabled", 11, Column::Bool, "1"},
    {"System.Messaging.Mailbox.Aging.RunAt", 7, Column::Date, "2024-01-01 02:30:00"},
    {"System.Messaging.Mailbox.Aging.DefaultPolicy", 88, Column::Guid, landmarks::defaultAgingPolicy},
    {"System.Messaging.Delivery.MaxRetries", 3, Column::Long, "5"},
    {"System.Messaging.Delivery.RetryIntervalMinutes", 3, Column::Long, "10"},
    {"System.Messaging.Delivery.UndeliverableList", 88, Column::Guid, landmarks::undeliverableList},
    {"System.Messaging.Delivery.Internet.SmartHost", 8, Column::String, "mailrelay.example.org"},
    {"System.Messaging.Delivery.Internet.MaxMessageKB", 3, Column::Long, "10240"},
    {"System.Messaging.Delivery.Internet.AudioCompressionRatio", 5, Column::Float, "0.35"},
    {"System.Messaging.Recording.MaxSilenceSeconds", 4, Column::Float, "3"},
    {"System.Messaging.Recording.TrimSilence", 11, Column::Bool, "1"},
    {"System.Messaging.Recording.Codec", 8, Column::String, "G.711 mu-law"},
    {"System.Messaging.Recording.Legacy.UseWaveHeader", 11, Column::Bool, "0"},
    {"System.Messaging.Recording.Legacy.ConversionFolder", 8, Column::None, nullptr},
    {"System.Telephony.Ports.RingsBeforeAnswer", 3, Column::Long, "2"},
    {"System.Telephony.Ports.MaxCallMinutes", 3, Column::Long, "120"},
    {"System.Telephony.Ports.Analog.DialToneTimeoutMs", 3, Column::Long, "3000"},
    {"System.Telephony.Ports.Analog.FlashMs", 3, Column::Long, "100"},
    {"System.Telephony.Ports.Analog.DisconnectTone", 8, Column::String, "Busy"},
    {"System.Telephony.Integration.Sip.Enabled", 11, Column::Bool, "1"},
    {"System.Telephony.Integration.Sip.ListenPort", 3, Column::Long, "5060"},
    {"System.Telephony.Integration.Sip.Codecs.Preferred", 8, Column::String, "G.711 mu-law"},
    {"System.Telephony.Integration.Sip.Codecs.PacketizationMs", 3, Column::Long, "20"},
    {"System.Telephony.Integration.Sip.Codecs.JitterBufferMs", 5, Column::Float, "60"},
    {"System.Telephony.Integration.Sip.Codecs.AllowG729", 11, Column::Bool, "0"},
    {"System.Telephony.Integration.Sip.Registrar.Host", 8, Column::String, "callagent.example.org"},
    {"System.Telephony.Integration.Sip.Registrar.ExpiresSeconds", 3, Column::Long, "3600"},
    {"System.Telephony.Integration.Sip.Registrar.LastRegistered", 7, Column::Date, "2024-06-14 09:12:44"},
    {"System.Telephony.Integration.Sip.Registrar.Password", 8, Column::None, nullptr},
    {"System.Telephony.Integration.Serial.Enabled", 11, Column::Bool, "0"},
    {"System.Telephony.Integration.Serial.ComPort", 8, Column::String, "/dev/ttyS0"},
    {"System.Telephony.Mwi.RefreshHours", 3, Column::Long, "24"},
    {"System.Telephony.Mwi.LastRefresh", 7, Column::Date, "2024-06-14 01:00:00"},
    {"System.Telephony.Mwi.BlockedExtensions", 1, Column::None, nullptr},
    {"System.Conversations.Subscriber.SignIn.MaxAttempts", 3, Column::Long, "3"},
    {"System.Conversations.Subscriber.SignIn.SkipPinFromOwnPhone", 11, Column::Bool, "0"},
    {"System.Conversations.Subscriber.SignIn.WelcomePrompt", 8, Column::String, "Welcome to voice mail."},
    {"System.Conversations.Subscriber.Playback.SpeedPercent", 3, Column::Long, "100"},
    {"System.Conversations.Subscriber.Playback.VolumeGainDb", 5, Column::Float, "-1.5"},
    {"System.Conversations.Subscriber.Playback.NewestFirst", 11, Column::Bool, "0"},
    {"System.Conversations.Caller.Operator.Handler", 88, Column::Guid, landmarks::operatorHandler},
    {"System.Conversations.Caller.Operator.Extension", 8, Column::String, "1001"},
    {"System.Conversations.Caller.OpeningGreeting.Handler", 88, Column::Guid, landmarks::openingGreetingHandler},
    {"System.Conversations.Caller.TimeoutSeconds", 3, Column::Long, "5"},
    {"System.Conversations.Caller.Reserved", 0, Column::None, nullptr},
    {"System.Notification.Smtp.Server", 8, Column::String, "mailrelay.example.org"},
    {"System.Notification.Smtp.Port", 3, Column::Long, "25"},
    {"System.Notification.Smtp.UseTls", 11, Column::Bool, "1"},
    {"System.Notification.Smtp.FromAddress", 8, Column::String, "voicemail@example.org"},
    {"System.Notification.Sms.DefaultProvider", 88, Column::Guid, landmarks::systemSmppProvider},
    {"System.Notification.Sms.MaxLength", 3, Column::Long, "160"},
    {"System.Notification.Retry.Attempts", 3, Column::Long, "3"},
    {"System.Notification.Retry.DelayMinutes", 3, Column::Long, "5"},
    {"System.Logging.Diagnostics.Levels.Conversation", 3, Column::Long, "2"},
    {"System.Logging.Diagnostics.Levels.Telephony", 3, Column::Long, "3"},
    {"System.Logging.Diagnostics.Levels.Database", 3, Column::Long, "1"},
    {"System.Logging.Diagnostics.Levels.Directory", 3, Column::Long, "1"},
    {"System.Logging.Diagnostics.Folder", 8, Column::String, "/var/opt/norlax/vantra/log"},
    {"System.Logging.Diagnostics.MaxFileMB", 3, Column::Long, "50"},
    {"System.Logging.Diagnostics.RetentionDays", 3, Column::Long, "14"},
    {"System.Logging.Diagnostics.LastRotation", 7, Column::Date, "2024-06-14 00:00:05"},
    {"System.Logging.Audit.Enabled", 11, Column::Bool, "1"},
    {"System.Logging.Audit.RetentionDays", 3, Column::Long, "365"},
    {"System.Reports.CallHistory.Enabled", 11, Column::Bool, "1"},
    {"System.Reports.CallHistory.RetentionDays", 3, Column::Long, "90"},
    {"System.Reports.PortUsage.IntervalMinutes", 3, Column::Long, "60"},
    {"System.Reports.LastPurge", 7, Column::Date, "2024-06-13 23:30:00"},
    {"System.Security.Credentials.DefaultPolicy", 88, Column::Guid, landmarks::defaultCredentialPolicy},
    {"System.Security.Credentials.HashRounds", 3, Column::Long, "10000"},
    {"System.Security.Credentials.AllowTrivial", 11, Column::Bool, "0"},
    {"System.Security.Sessions.IdleTimeoutMinutes", 3, Column::Long, "20"},
    {"System.Security.Sessions.TokenLifetimeHours", 5, Column::Float, "8"},
    {"System.Licensing.Serial", 8, Column::String, "ORV-91-DEMO-0001"},
    {"System.Licensing.Expires", 7, Column::Date, "2030-12-31 23:59:59"},
    {"System.Licensing.Ports", 3, Column::Long, "48"},
    {"System.Licensing.Mailboxes", 3, Column::Long, "5000"},
    {"System.Licensing.InstallationId", 88, Column::Guid, "9e8d7c6b-5a49-4382-a716-151413121110"},
};

// Holds the single tbl_Configuration inserter and the folder cache. Every row of the tree must go
// through one instance, because a second instance starts with an empty cache and would write the
// folders again.
class TreeWriter final {
public:
    explicit TreeWriter(World &world)
        : world_(world),
          rows_(world.handle, "orviadirdb.tbl_Configuration",
                {"ObjectID", "ParentID", "Type", "Name", "FullName", "HasChildNodes", "ValueBool", "ValueDate",
                 "ValueFloat", "ValueGUID", "ValueLong", "ValueString"})
    {
    }

    // The folder's identifier, adding it and its parents when they are new.
    std::string folder(const std::string &fullName)
    {
        // A cached folder returns at once. This also ends the recursion, for example at "System"
        // once addConfiguration has created it.
        if (const auto found = folders_.find(fullName); found != folders_.end())
            return found->second;
        const size_t dot = fullName.rfind('.');
        // Recurses on everything before the last dot, so "System.Directory.Users" first resolves
        // "System.Directory", which resolves "System". A name with no dot is a root and gets an
        // empty parent.
        const std::string parent = dot == std::string::npos ? std::string() : folder(fullName.substr(0, dot));
        const std::string id = world_.random.guid();
        // Folder rows use Type 1 and HasChildNodes 1, with all six value columns null. Name is the
        // last segment, or the whole name for a root.
        rows_.add({id, optional(parent), 1, fullName.substr(dot == std::string::npos ? 0 : dot + 1), fullName, 1,
                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
        // Cached only after the row is added; the recursion above has already cached every
        // ancestor.
        folders_.emplace(fullName, id);
        return id;
    }

    // Returns the value's identifier.
    std::string value(const Setting &setting)
    {
        const std::string fullName = setting.fullName;
        // The folder is everything before the last dot and the row's Name is the rest: for
        // "System.Licensing.Ports" that is folder "System.Licensing" and Name "Ports".
        const size_t dot = fullName.rfind('.');
        const std::string parent = folder(fullName.substr(0, dot));
        // is() selects the one column to fill, and every other value column gets null.
        const auto is = [&setting](Column column) { return setting.column == column; };
        // Only Column::None rows have a null value here, and they never reach the parsers below.
        const std::string text = setting.value ? setting.value : "";
        const std::string id = world_.random.guid();
        // Bool stores true only for the text "1". Float and Long parse with std::stod and
        // std::stoll, so "1.5" becomes 1.5 and "51200" becomes 51200. Date, Guid and String keep
        // the text. The Type column is copied from the table, so the float typed 4 and the None
        // row typed 0 are written as given.
        rows_.add({id, parent, setting.type, fullName.substr(dot + 1), fullName, 0,
                   is(Column::Bool) ? Value(text == "1") : Value(nullptr),
                   is(Column::Date) ? Value(text) : Value(nullptr),
                   is(Column::Float) ? Value(std::stod(text)) : Value(nullptr),
                   is(Column::Guid) ? Value(text) : Value(nullptr),
                   is(Column::Long) ? Value(static_cast<qint64>(std::stoll(text))) : Value(nullptr),
                   is(Column::String) ? Value(text) : Value(nullptr)});
        return id;
    }

private:
    World &world_;
    Inserter rows_;
    // Full folder name to its generated identifier.
    std::map<std::string, std::string> folders_;
};

} // namespace

// Each call builds a fresh TreeWriter with an empty cache, so calling this twice for one world
// writes the whole tree twice.
void addConfiguration(World &world)
{
    TreeWriter tree(world);
    // The root comes first: readers take the first folder row as the root.
    tree.folder("System");
    // Change rows point at value identifiers returned by TreeWriter::value, which is why they are
    // written inside the same loop.
    Inserter changes(world.handle, "orviadyndb.tbl_ConfigurationChange",
                     {"ObjectID", "ConfigurationObjectID", "ChangeTime", "Processed"});
    // Table order decides row order: "System.Directory" and "System.Directory.Users" are written
    // just before the first setting under them.
    for (const Setting &setting : settings) {
        const std::string id = tree.value(setting);
        // Changes that the services have not read yet.
        const std::string name = setting.fullName;
        // Matched by full name, so renaming either entry in the table silently drops its change
        // record.
        if (name == "System.Telephony.Ports.RingsBeforeAnswer" || name == "System.Logging.Diagnostics.Levels.Telephony")
            changes.add({world.random.guid(), id, timestamp(demoNow - 40), false});
    }
}

} // namespace demo::content
