/*
 * Writes the fixed reference data of the directory, database and sysutils tables: schema history,
 * system conversations, wave formats and stream files, roles and privileges, localized texts, the
 * administration tree, an agency and utility records. addCatalogue runs the writers in a fixed
 * order; three of them also fill World lists, conversations, waveFormats and streamFiles, that
 * later content picks from. Identifiers come from world.random.guid(), so only names, texts and
 * numbers are fixed.
 */
#include "demoserver/content/catalogue.h"

#include "demoserver/content/inserter.h"
#include "demoserver/content/landmarks.h"
#include "demoserver/content/timestamp.h"
#include "demoserver/content/world.h"

namespace demo::content {

namespace {

void addSchemaInformation(World &world)
{
    const char *const databases[] = {"orviadirdb", "orviadyndb", "orviambxdb1", "orviambxdb2",
                                     "orviambxdb3", "orviarptdb"};
    const struct {
        const char *product;
        int schema;
        int current;
        // Days before demoNow of the install.
        qint64 age;
        const char *description;
    } versions[] = {
        {"8.6.1.20ES5", 86120, 0, 900, "Installed with an engineering special build."},
        {"9.0.1.12", 90112, 0, 420, "Upgrade from 8.6.1.20ES5."},
        {"9.1.2.45", 91245, 1, 60, "Upgrade from 9.0.1.12."},
    };
    // All six databases get the same three rows, only the last marked current, installed 900, 420
    // and 60 days before demoNow.
    for (const char *database : databases) {
        // A separate inserter per database, since each writes its own table.
        Inserter rows(world.handle, std::string(database) + ".tbl_SchemaInformation",
                      {"ObjectID", "Product", "SchemaVersion", "IsCurrent", "InstallTime", "Description"});
        for (const auto &version : versions)
            rows.add({world.random.guid(), version.product, version.schema, version.current,
                      timestamp(demoNow - version.age * 86400), version.description});
    }
}

void addConversations(World &world)
{
    Inserter conversations(world.handle, "orviadirdb.tbl_Conversation",
                           {"ObjectID", "ConversationName", "DisplayName", "IsSystem"});
    Inserter keyMaps(world.handle, "orviadirdb.tbl_KeyMapFile",
                     {"ObjectID", "FileName", "ConversationObjectID", "Description"});
    const struct {
        const char *name;
        const char *display;
        // Null when the conversation has no key map file.
        const char *keyMap;
    } list[] = {
        {"PHGreeting", "Call handler greeting", nullptr},
        {"PHTransfer", "Call handler transfer", nullptr},
        {"SubSignIn", "Subscriber sign-in", "SubscriberStandard.xml"},
        {"SubMenu", "Subscriber main menu", "SubscriberStandard.xml"},
        {"AD", "Directory search by name", "DirectoryStandard.xml"},
        {"PHInterview", "Interview", nullptr},
        {"BroadcastAdmin", "Broadcast message administration", nullptr},
        {"GreetingsAdmin", "Greetings administration", "GreetingsAdmin.xml"},
        {"CheckPassword", "Sign-in with PIN only", nullptr},
        {"AttemptForward", "Forwarded call routing", nullptr},
    };
    for (const auto &conversation : list) {
        // The guid is pushed first and read back for both rows, so world.conversations follows the
        // list order, index 0 being PHGreeting.
        world.conversations.push_back(world.random.guid());
        conversations.add({world.conversations.back(), conversation.name, conversation.display, 1});
        // Only conversations with a key map file get a tbl_KeyMapFile row; the two sharing
        // SubscriberStandard.xml each get their own.
        if (conversation.keyMap)
            keyMaps.add({world.random.guid(), conversation.keyMap, world.conversations.back(),
                         std::string("Keys of the ") + conversation.display + " conversation."});
    }
    Inserter defaults(world.handle, "orviadirdb.tbl_CustomConvSettingDefault",
                      {"SettingName", "DefaultValue", "Description"});
    // Each default is stored as text, numbers included.
    defaults.add({"PlayNewestFirst", "0", "Play the newest messages first."});
    defaults.add({"SkipPinFromOwnPhone", "0", "No PIN is asked when the user calls from this extension."});
    defaults.add({"AnnounceSender", "1", "Say who sent each message before playing it."});
    defaults.add({"MenuStyle", "Full", "Full or brief menus."});
}

void addRecordings(World &world)
{
    Inserter formats(world.handle, "orviadirdb.tbl_WaveFormat",
                     {"ObjectID", "FormatName", "FormatTag", "Channels", "SamplesPerSec", "BitsPerSample"});
    const struct {
        const char *name;
        // tag, samples and bits fill FormatTag, SamplesPerSec and BitsPerSample; Channels is
        // always 1.
        int tag, samples, bits;
    } list[] = {{"G.711 mu-law", 7, 8000, 8}, {"G.711 a-law", 6, 8000, 8},
                {"PCM 16 bit", 1, 8000, 16}, {"G.729a", 307, 8000, 1}};
    for (const auto &format : list) {
        // world.waveFormats holds the four guids in list order.
        world.waveFormats.push_back(world.random.guid());
        formats.add({world.waveFormats.back(), format.name, format.tag, 1, format.samples, format.bits});
    }
    Inserter files(world.handle, "orviadirdb.tbl_StreamFile",
                   {"ObjectID", "FileName", "Duration", "ByteSize", "WaveFormatObjectID", "CreationTime"});
    // 2000 files in a large world, 120 otherwise.
    const int count = world.large ? 2000 : 120;
    for (int index = 0; index < count; ++index) {
        const int duration = world.random.between(1500, 45000);
        world.streamFiles.push_back(world.random.guid());
        // FileName is the guid plus .wav and ByteSize is duration * 8, so 45000 gives 360000;
        // files alternate between the first two wave formats by index parity, which is why those
        // must be written above.
        files.add({world.streamFiles.back(), world.streamFiles.back() + ".wav", duration, duration * 8,
                   world.waveFormats[static_cast<size_t>(index % 2)],
                   timestamp(demoNow - world.random.between(86400, 900 * 86400))});
    }
}

void addRoles(World &world)
{
    Inserter roles(world.handle, "orviadirdb.tbl_Role", {"ObjectID", "RoleName", "RoleDescription", "IsEnabled"});
    Inserter privileges(world.handle, "orviadirdb.tbl_Privilege", {"ObjectID", "PrivilegeName", "Description"});
    Inserter map(world.handle, "orviadirdb.tbl_RolePrivilegeMap", {"ObjectID", "RoleObjectID", "PrivilegeObjectID"});
    const char *const privilegeList[][2] = {
        {"ReadDirectory", "See users, handlers and lists."},
        {"WriteDirectory", "Change users, handlers and lists."},
        {"ManageTelephony", "Change ports, port groups and telephone systems."},
        {"ManageConfiguration", "Change configuration values."},
        {"ResetCredentials", "Set new passwords and PINs for users."},
        {"RunReports", "Run the reports of the report database."},
        {"ManageMailboxStores", "Move mailboxes between stores."},
    };
    std::vector<std::string> privilegeIds;
    for (const auto &privilege : privilegeList) {
        // privilegeIds keeps list order because roles name privileges by index: Help Desk's {0, 4}
        // means ReadDirectory and ResetCredentials.
        privilegeIds.push_back(world.random.guid());
        privileges.add({privilegeIds.back(), privilege[0], privilege[1]});
    }
    const struct {
        const char *name;
        const char *description;
        std::vector<int> privileges;
    } roleList[] = {
        {"System Administrator", "May change everything.", {0, 1, 2, 3, 4, 5, 6}},
        {"User Administrator", "Looks after users and their PINs.", {0, 1, 4}},
        {"Help Desk", "Answers users' questions and resets PINs.", {0, 4}},
        {"Auditor", "Reads the directory and the reports.", {0, 5}},
        {"Greeting Administrator", "Records and changes greetings of call handlers.", {0}},
    };
    for (const auto &role : roleList) {
        const std::string id = world.random.guid();
        roles.add({id, role.name, role.description, 1});
        // Each role and privilege pair gets its own map row, seven for System Administrator.
        for (int privilege : role.privileges)
            map.add({world.random.guid(), id, privilegeIds[static_cast<size_t>(privilege)]});
    }
}

void addTexts(World &world)
{
    Inserter texts(world.handle, "orviadirdb.tbl_LocalizedText",
                   {"ObjectID", "TextKey", "LanguageCode", "LocalizedText"});
    const char *const list[][3] = {
        {"Greeting.Standard", "Standard", "Standard"},
        {"Greeting.OffHours", "Off hours", "Ausserhalb der Geschaeftszeit"},
        {"Greeting.Alternate", "Alternate", "Alternativ"},
        {"Mailbox.Full", "Your mailbox is full.", "Ihr Postfach ist voll."},
        {"Sign-in.Failed", "That PIN is not correct.", "Diese PIN ist nicht richtig."},
    };
    // Each key gets an English row with code 1033 and a German row with 1031.
    for (const auto &text : list) {
        texts.add({world.random.guid(), text[0], 1033, text[1]});
        texts.add({world.random.guid(), text[0], 1031, text[2]});
    }
}

void addAdministrationMenu(World &world)
{
    Inserter nodes(world.handle, "orviadirdb.tbl_TreeControlNode",
                   {"ObjectID", "ParentObjectID", "NodeName", "PageName", "SortOrder"});
    const struct {
        const char *name;
        std::vector<std::pair<const char *, const char *>> pages;
    } menu[] = {
        {"Users", {{"Users", "users.asp"}, {"User Templates", "templates.asp"}, {"Classes of Service", "cos.asp"}}},
        {"Call Management", {{"Call Handlers", "handlers.asp"}, {"Routing Rules", "routing.asp"}, {"Schedules", "schedules.asp"}}},
        {"System", {{"Configuration", "configuration.asp"}, {"Licenses", "licenses.asp"}}},
    };
    // Top-level nodes are numbered 1 to 3 and have no parent or page; children restart at 1 under
    // each parent.
    int order = 1;
    for (const auto &top : menu) {
        const std::string id = world.random.guid();
        nodes.add({id, nullptr, top.name, nullptr, order++});
        int child = 1;
        for (const auto &[name, page] : top.pages)
            nodes.add({world.random.guid(), id, name, page, child++});
    }
}

void addAgencies(World &world)
{
    Inserter agencies(world.handle, "orviadirdb.tbl_Agency", {"ObjectID", "DisplayName", "LocationObjectID", "Description"});
    Inserter ranges(world.handle, "orviadirdb.tbl_AgencyExtensionRange", {"ObjectID", "AgencyObjectID", "RangeStart", "RangeEnd"});
    const std::string tenant = world.random.guid();
    agencies.add({tenant, "Tenant Services Ltd", landmarks::localLocation, "Rents two floors and shares the switchboard."});
    // The agency owns two extension ranges, written as digit strings.
    ranges.add({world.random.guid(), tenant, "8000", "8099"});
    ranges.add({world.random.guid(), tenant, "8500", "8549"});
}

void addUtilityRecords(World &world)
{
    Inserter servers(world.handle, "sysutils.bar_server", {"srv_name", "srv_node", "srv_synctime"});
    // srv_synctime is a plain number, not passed through timestamp().
    servers.add({"norlaxorvia", "vm-hq01", 1718236800});
    Inserter versions(world.handle, "sysutils.bar_version", {"bar_version"});
    versions.add({"13"});
    Inserter objects(world.handle, "sysutils.bar_object", {"obj_oid", "obj_srv_name", "obj_name", "obj_type"});
    Inserter actions(world.handle, "sysutils.bar_action",
                     {"act_aid", "act_oid", "act_type", "act_status", "act_start", "act_end"});
    Inserter instances(world.handle, "sysutils.bar_instance",
                       {"ins_aid", "ins_oid", "ins_level", "ins_copyid_hi", "ins_copyid_lo", "ins_time",
                        "ins_verify", "ins_verify_date"});
    const char *const spaces[][2] = {{"rootdbs", "R"}, {"datadbs1", "CD"}, {"mbxdbs", "CD"}, {"logs", "L"}};
    // After the four spaces object is 5, so the loop below visits objects 1 to 4.
    int object = 1;
    for (const auto &space : spaces)
        objects.add({object++, "norlaxorvia", space[0], space[1]});
    int run = 1;
    // Fourteen daily runs, oldest first, each starting 7 hours before its day mark: day 14 starts
    // at demoNow - 14 * 86400 - 25200.
    for (int day = 14; day >= 1; --day) {
        const qint64 start = demoNow - day * 86400 - 7 * 3600;
        for (int space = 1; space < object; ++space) {
            // Day 9 space 3 fails: status -1 and no instance row, but run still advances, so there
            // are 56 actions and only 55 instances.
            const bool failed = day == 9 && space == 3;
            // Type 3 for the fourth space and 1 for the rest; each ends 600 + 120 * space seconds
            // after start, 840 for space 2.
            actions.add({run, space, space == 4 ? 3 : 1, failed ? -1 : 0, timestamp(start),
                         timestamp(start + 600 + space * 120)});
            if (!failed)
                instances.add({run, space, day % 7 == 0 ? 0 : 1, 0, 10000 + run,
                               static_cast<qint64>(start), day < 3 ? 0 : 1,
                               day < 3 ? Value(nullptr) : Value(timestamp(start + 3600))});
            ++run;
        }
    }
}

} // namespace

void addCatalogue(World &world)
{
    // The writers share world.random in this order, and addRecordings writes the wave formats its
    // stream files use.
    addSchemaInformation(world);
    addConversations(world);
    addRecordings(world);
    addRoles(world);
    addTexts(world);
    addAdministrationMenu(world);
    addAgencies(world);
    addUtilityRecords(world);
}

} // namespace demo::content
