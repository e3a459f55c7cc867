/*
 * Seeds the installation's infrastructure into the directory database: servers with their roles
 * and encryption keys, telephone systems with port groups and ports, and the outside services,
 * periodic tasks and services the servers run. addInfrastructure first calls addServers, which
 * returns the new server and key ids in a Servers value. It then passes that value to addSwitches
 * and addServices, which attach the switch key, serial link port, port reservations and services
 * to those servers. Every row goes through an Inserter on world.handle, and ids are drawn from
 * world.random. Along the way the steps fill world.servers, world.mediaSwitches, world.ports and
 * world.smtpServers.
 */
#include "demoserver/content/infrastructure.h"

#include "demoserver/content/inserter.h"
#include "demoserver/content/landmarks.h"
#include "demoserver/content/timestamp.h"
#include "demoserver/content/world.h"

#include <cstdio>

namespace demo::content {

namespace {

// Three 365-day years in seconds before demoNow, used as the installation time that the server and
// switch creation times count from.
const qint64 installed = demoNow - 3 * 365 * 86400;

// Formats one integer into a fixed 96-byte buffer; snprintf truncates longer output. For example,
// " Port %02d" with 7 gives " Port 07".
std::string numbered(const char *format, int number)
{
    char text[96];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

// Ids created by addServers that the later steps need: the two servers and the two encryption
// keys.
struct Servers {
    std::string primary;
    std::string secondary;
    std::string serverKey;
    std::string switchKey;
};

Servers addServers(World &world)
{
    // The four guids are drawn in member order: primary, secondary, serverKey, switchKey.
    Servers servers{world.random.guid(), world.random.guid(), world.random.guid(), world.random.guid()};
    Inserter keys(world.handle, "orviadirdb.tbl_EncryptionKey",
                  {"ObjectID", "Certificate", "KeyType", "ExpirationTime"});
    // The server key carries a certificate and KeyType 0, and expires 400 days after demoNow.
    keys.add({servers.serverKey,
              "-----BEGIN CERTIFICATE-----\nMIIBszCCAVmgAwIBAgIUDemoDemoDemoDemoDemoDemoDemoDemowCgYIKoZIzj0E\n"
              "AwIwHzEdMBsGA1UEAwwUdm0taHEwMS5leGFtcGxlLm9yZzAeFw0yNDAxMDEwMDAw\n-----END CERTIFICATE-----",
              0, timestamp(demoNow + 400 * 86400)});
    // The switch key has KeyType 1 and no certificate or expiration time; addSwitches gives it to
    // the IP switch only.
    keys.add({servers.switchKey, nullptr, 1, nullptr});

    Inserter rows(world.handle, "orviadirdb.tbl_VMSServer",
                  {"ObjectID", "ServerName", "IPAddress", "LocationObjectID", "IsClusterMaster",
                   "ClusterMasterObjectID", "EncryptionKeyObjectID", "CreationTime"});
    // The primary names itself as cluster master, and both servers share serverKey.
    rows.add({servers.primary, "vm-hq01", "10.20.0.11", landmarks::localLocation, 1, servers.primary,
              servers.serverKey, timestamp(installed)});
    // The secondary points at the primary as its cluster master and is created one day (86400 s)
    // after the installation time.
    rows.add({servers.secondary, "vm-hq02", "10.20.0.12", landmarks::localLocation, 0, servers.primary,
              servers.serverKey, timestamp(installed + 86400)});
    world.servers = {servers.primary, servers.secondary};

    Inserter roles(world.handle, "orviadirdb.tbl_VMSRole", {"ObjectID", "RoleName", "Description"});
    Inserter serverRoles(world.handle, "orviadirdb.tbl_VMSServerRole",
                         {"ObjectID", "VMSServerObjectID", "VMSRoleObjectID", "IsActive"});
    Inserter templates(world.handle, "orviadirdb.tbl_VMSTemplate", {"ObjectID", "TemplateName", "Description"});
    Inserter roleTemplates(world.handle, "orviadirdb.tbl_VMSRoleTemplate",
                           {"ObjectID", "VMSTemplateObjectID", "VMSRoleObjectID"});
    // The order matters: the loops below refer to Telephony as index 0 and Notification as index
    // 3.
    const char *const roleList[][2] = {
        {"Telephony", "Takes and makes calls."},
        {"Mailbox Store", "Keeps messages."},
        {"Directory", "Keeps the directory and replicates it."},
        {"Notification", "Sends notifications and sets lamps."},
        {"Web Administration", "Serves the administration pages."},
    };
    std::vector<std::string> roleIds;
    for (const auto &role : roleList) {
        roleIds.push_back(world.random.guid());
        roles.add({roleIds.back(), role[0], role[1]});
    }
    // The primary gets every role, all active. The secondary gets only Telephony, active, and
    // Notification, inactive (role == 0 ? 1 : 0).
    for (size_t role = 0; role < roleIds.size(); ++role) {
        serverRoles.add({world.random.guid(), servers.primary, roleIds[role], 1});
        if (role == 0 || role == 3)
            serverRoles.add({world.random.guid(), servers.secondary, roleIds[role], role == 0 ? 1 : 0});
    }
    const std::string full = world.random.guid();
    const std::string telephony = world.random.guid();
    templates.add({full, "Complete Server", "Every role, for a single-server installation."});
    templates.add({telephony, "Telephony Server", "Calls and notification only."});
    // "Complete Server" links to all five roles; "Telephony Server" links to roleIds[0] and
    // roleIds[3] only, matching the secondary's roles.
    for (const std::string &role : roleIds)
        roleTemplates.add({world.random.guid(), full, role});
    roleTemplates.add({world.random.guid(), telephony, roleIds[0]});
    roleTemplates.add({world.random.guid(), telephony, roleIds[3]});
    return servers;
}

// Builds the telephone systems: makers and models, tones, an analogue protocol, two switches with
// trunks, a serial SMDI link, port group templates, port groups with their ports, and the RTP
// codecs and remote media services.
void addSwitches(World &world, const Servers &servers)
{
    Inserter makers(world.handle, "orviadirdb.tbl_MediaSwitchManufacturer", {"ObjectID", "DisplayName"});
    Inserter models(world.handle, "orviadirdb.tbl_MediaSwitchModel",
                    {"ObjectID", "DisplayName", "MediaSwitchManufacturerObjectID"});
    const std::string northwind = world.random.guid();
    const std::string meridian = world.random.guid();
    makers.add({northwind, "Northwind Telecom"});
    makers.add({meridian, "Meridian Systems"});
    const std::string ipModel = world.random.guid();
    const std::string analogModel = world.random.guid();
    const std::string serialModel = world.random.guid();
    models.add({ipModel, "NW-9000 IP", northwind});
    models.add({analogModel, "NW-300 Analogue", northwind});
    models.add({serialModel, "Meridian 61C", meridian});

    Inserter tones(world.handle, "orviadirdb.tbl_DialogicTone",
                   {"ObjectID", "ToneName", "Frequency1", "Frequency2", "OnTimeMs", "OffTimeMs"});
    const std::string busy = world.random.guid();
    // The busy tone's id is kept because the analogue protocol below uses it as its disconnect
    // tone.
    tones.add({busy, "Busy", 425, 0, 480, 480});
    tones.add({world.random.guid(), "Reorder", 480, 620, 250, 250});
    tones.add({world.random.guid(), "Dial", 425, 0, 0, 0});
    Inserter analog(world.handle, "orviadirdb.tbl_MediaAnalogProtocol",
                    {"ObjectID", "DisplayName", "DialToneFrequency", "DisconnectToneObjectID", "FlashMs"});
    const std::string analogProtocol = world.random.guid();
    analog.add({analogProtocol, "European Analogue", 425, busy, 100});

    Inserter switches(world.handle, "orviadirdb.tbl_MediaSwitch",
                      {"ObjectID", "DisplayName", "MediaSwitchModelObjectID", "LocationObjectID",
                       "IntegrationType", "MwiOnCode", "MwiOffCode", "OperatorExtension",
                       "EncryptionKeyObjectID", "CreationTime"});
    const std::string ipSwitch = world.random.guid();
    const std::string analogSwitch = world.random.guid();
    // The IP switch uses the switch key from addServers, while the analogue switch has no key and
    // is created 30 days after the installation time.
    switches.add({ipSwitch, "Main Telephone System", ipModel, landmarks::localLocation, 2, "*81",
                  "#81", "0", servers.switchKey, timestamp(installed)});
    switches.add({analogSwitch, "Branch Telephone System", analogModel, landmarks::localLocation, 1,
                  "*91", "#91", "0", nullptr, timestamp(installed + 86400 * 30)});
    world.mediaSwitches = {ipSwitch, analogSwitch};

    Inserter trunks(world.handle, "orviadirdb.tbl_MediaSwitchTrunk",
                    {"ObjectID", "MediaSwitchObjectID", "TrunkNumber", "Description"});
    trunks.add({world.random.guid(), ipSwitch, "T1", "SIP trunk to the main system"});
    trunks.add({world.random.guid(), analogSwitch, "A1", "Analogue lines 1 to 8"});

    Inserter serialProtocols(world.handle, "orviadirdb.tbl_MediaSerialProtocol",
                             {"ObjectID", "DisplayName", "BaudRate", "DataBits", "Parity", "StopBits"});
    const std::string serial = world.random.guid();
    serialProtocols.add({serial, "SMDI 9600", 9600, 7, "E", 1});
    Inserter serialMwi(world.handle, "orviadirdb.tbl_MediaSerialMWI",
                       {"ObjectID", "MediaSerialProtocolObjectID", "OnFormat", "OffFormat"});
    serialMwi.add({world.random.guid(), serial, "OP:MWI %e!", "RMV:MWI %e!"});
    Inserter links(world.handle, "orviadirdb.tbl_SerialLink",
                   {"ObjectID", "DisplayName", "MediaSwitchObjectID", "MediaSerialProtocolObjectID"});
    const std::string link = world.random.guid();
    // The serial link belongs to the analogue switch; its COM port is served by the secondary
    // server.
    links.add({link, "Branch SMDI Link", analogSwitch, serial});
    Inserter linkPorts(world.handle, "orviadirdb.tbl_SerialLinkPort",
                       {"ObjectID", "SerialLinkObjectID", "ComPort", "VMSServerObjectID"});
    linkPorts.add({world.random.guid(), link, "/dev/ttyS0", servers.secondary});

    Inserter templates(world.handle, "orviadirdb.tbl_MediaPortGroupTemplate",
                       {"ObjectID", "TemplateNameDefault", "MediaSwitchModelObjectID", "Protocol"});
    const std::string sipTemplate = world.random.guid();
    const std::string analogTemplate = world.random.guid();
    templates.add({sipTemplate, "SIP Trunk", ipModel, 1});
    templates.add({analogTemplate, "Analogue Lines", analogModel, 0});
    // This third template, for the serial model, has no name, so readers of TemplateNameDefault
    // meet a null.
    templates.add({world.random.guid(), nullptr, serialModel, 0});

    Inserter groups(world.handle, "orviadirdb.tbl_MediaPortGroup",
                    {"ObjectID", "DisplayName", "MediaSwitchObjectID", "MediaPortGroupTemplateObjectID",
                     "MediaAnalogProtocolObjectID", "MwiDelayMs", "IsEnabled"});
    Inserter ports(world.handle, "orviadirdb.tbl_MediaPort",
                   {"ObjectID", "DisplayName", "MediaPortGroupObjectID", "MediaSwitchObjectID",
                    "PortNumber", "AnswerCalls", "MessageNotification", "DialOut", "TurnMwiOnOff", "IsEnabled"});
    Inserter states(world.handle, "orviadirdb.tbl_MediaPortConfigState",
                    {"ObjectID", "MediaPortObjectID", "ConfigState", "LastChanged", "LastError"});
    Inserter addresses(world.handle, "orviadirdb.tbl_MediaPortGroupIPPort",
                       {"ObjectID", "MediaPortGroupObjectID", "IPAddress", "Port", "Transport"});
    Inserter devices(world.handle, "orviadirdb.tbl_DialogicTSPDevice",
                     {"ObjectID", "DeviceName", "BoardNumber", "ChannelNumber", "MediaPortObjectID"});
    // Each entry holds references to the switch and template id strings declared above, which
    // outlive the loop. Port counts depend on world.large: 24 + 8 + 8 = 40 ports normally, 96 + 48
    // + 8 = 152 when large.
    const struct {
        std::string name;
        const std::string &mediaSwitch;
        const std::string &portTemplate;
        bool analogue;
        int count;
    } groupList[] = {
        {"SIP Group 1", ipSwitch, sipTemplate, false, world.large ? 96 : 24},
        {"SIP Group 2", ipSwitch, sipTemplate, false, world.large ? 48 : 8},
        {"Branch Analogue", analogSwitch, analogTemplate, true, 8},
    };
    std::string analogueGroup;
    for (const auto &group : groupList) {
        const std::string id = world.random.guid();
        // Only the third entry is analogue, so analogueGroup ends up holding its id for the UPDATE
        // after the loop.
        if (group.analogue)
            analogueGroup = id;
        // Only the analogue group gets the analogue protocol. Every group gets a 250 ms MWI delay
        // and is enabled.
        groups.add({id, group.name, group.mediaSwitch, group.portTemplate,
                    group.analogue ? Value(analogProtocol) : Value(nullptr), 250, 1});
        // The SIP groups each get two IP endpoints, on ports 5060 and 5061, with different
        // Transport values.
        if (!group.analogue) {
            addresses.add({world.random.guid(), id, "10.20.1.5", 5060, 0});
            addresses.add({world.random.guid(), id, "10.20.1.6", 5061, 2});
        }
        for (int number = 1; number <= group.count; ++number) {
            const std::string port = world.random.guid();
            // Each port id is appended to world.ports in creation order: the SIP Group 1 ports
            // first, then SIP Group 2, then the analogue ports.
            world.ports.push_back(port);
            // The last two ports of each group are for notification. For a group of 8, ports 7 and
            // 8 do not answer calls but send notifications, dial out and set lamps; ports 1 to 6
            // only answer.
            const bool notifies = number > group.count - 2;
            ports.add({port, group.name + numbered(" Port %02d", number), id,
                       group.mediaSwitch, number, notifies ? 0 : 1, notifies ? 1 : 0, notifies ? 1 : 0,
                       notifies ? 1 : 0, 1});
            // Analogue port 3 is the one port in a failed configuration state (2) with an error
            // text; every other port has state 0 and a null LastError.
            const bool failed = group.analogue && number == 3;
            states.add({world.random.guid(), port, failed ? 2 : 0,
                        timestamp(demoNow - world.random.between(3600, 60 * 86400)),
                        failed ? Value("Line does not answer the off-hook test") : Value(nullptr)});
            // Only analogue ports get a device row, named by channel on board 1; for example, port
            // 3 gets "dxxxB1C3" with ChannelNumber 3.
            if (group.analogue)
                devices.add({world.random.guid(), numbered("dxxxB1C%d", number), 1, number, port});
        }
    }
    // The analogue networking location dials out through the analogue lines.
    execute(world.handle, "UPDATE orviadirdb.tbl_LocationAMIS SET OutboundPortGroupObjectID = '"
                              + analogueGroup + "'");

    // Both servers reserve the same UDP range, 16384 to 32767, each on its own address.
    Inserter reservations(world.handle, "orviadirdb.tbl_IPPortReservation",
                          {"ObjectID", "VMSServerObjectID", "IPAddress", "PortStart", "PortEnd", "Purpose"});
    reservations.add({world.random.guid(), servers.primary, "10.20.0.11", 16384, 32767, "Audio streams"});
    reservations.add({world.random.guid(), servers.secondary, "10.20.0.12", 16384, 32767, "Audio streams"});

    Inserter codecs(world.handle, "orviadirdb.tbl_RTPCodecDef",
                    {"ObjectID", "DisplayName", "PayloadType", "ClockRate", "PacketMs"});
    codecs.add({world.random.guid(), "G.711 mu-law", 0, 8000, 20});
    codecs.add({world.random.guid(), "G.711 a-law", 8, 8000, 20});
    codecs.add({world.random.guid(), "G.729", 18, 8000, 20});
    // This codec row has no display name.
    codecs.add({world.random.guid(), nullptr, 101, 8000, 0});

    Inserter remote(world.handle, "orviadirdb.tbl_MediaRemoteService",
                    {"ObjectID", "DisplayName", "HostOrIPAddress", "Port", "ServiceType"});
    remote.add({world.random.guid(), "Speech Recognition", "asr01.example.org", 554, 0});
    // The second remote service has no display name.
    remote.add({world.random.guid(), nullptr, "tts01.example.org", 554, 1});
}

// Adds the outside services: two SMTP relays, the VPIM location's settings, external services, a
// remote network, message aging policies, SMPP providers, periodic tasks and per-server services.
void addServices(World &world, const Servers &servers)
{
    Inserter smtp(world.handle, "orviadirdb.tbl_SmtpServer",
                  {"ObjectID", "DisplayName", "DomainName", "HostAddress", "Port"});
    // Both relay ids go into world.smtpServers; the first is also used by the VPIM location below.
    world.smtpServers = {world.random.guid(), world.random.guid()};
    smtp.add({world.smtpServers[0], "Company Mail Relay", "example.org", "mailrelay.example.org", 25});
    // The backup relay has no domain name.
    smtp.add({world.smtpServers[1], "Backup Relay", nullptr, "10.20.0.25", 587});

    Inserter vpim(world.handle, "orviadirdb.tbl_LocationVPIM",
                  {"ObjectID", "DomainName", "SmtpServerObjectID", "AudioFormat"});
    vpim.add({landmarks::vpimLocation, "partner.example.net", world.smtpServers[0], "G726"});

    Inserter external(world.handle, "orviadirdb.tbl_ExternalService",
                      {"ObjectID", "DisplayName", "ServiceType", "ServerName", "IsEnabled"});
    external.add({world.random.guid(), "Company Mail Server", 0, "mail.example.org", 1});
    external.add({world.random.guid(), "Calendar", 1, "calendar.example.org", 1});
    external.add({world.random.guid(), "Staff Directory", 2, "ldap.example.org", 0});

    Inserter networks(world.handle, "orviadirdb.tbl_RemoteNetwork",
                      {"ObjectID", "DisplayName", "LocalIdentity", "RemoteIdentity", "LocationObjectID"});
    networks.add({world.random.guid(), "Partner Network", "example.org", "partner.example.net", landmarks::vpimLocation});

    Inserter aging(world.handle, "orviadirdb.tbl_MessageAgingPolicy",
                   {"ObjectID", "DisplayName", "Enabled", "DaysToDeleted", "DaysToPurge"});
    aging.add({landmarks::defaultAgingPolicy, "Default Aging", 1, 90, 14});
    aging.add({world.random.guid(), "Keep Everything", 0, 3650, 3650});
    // The third aging policy has no display name.
    aging.add({world.random.guid(), nullptr, 1, 30, 7});

    Inserter providers(world.handle, "orviadirdb.tbl_SMPPProvider",
                       {"ObjectID", "TextName", "HostAddress", "Port", "SystemId", "Owner_SubscriberObjectID"});
    providers.add({landmarks::systemSmppProvider, "Mobile Text Gateway", "smpp.example.net", 2775, "vmhq", nullptr});
    // Unlike the system provider, this provider belongs to the example subscriber.
    providers.add({world.random.guid(), "Personal SMS Account", "smpp.other.example.net", 2775, "aberg",
                   landmarks::exampleSubscriber});

    Inserter tasks(world.handle, "orviadirdb.tbl_TaskPeriodic",
                   {"ObjectID", "ClassName", "IntervalMinutes", "LastRun", "NextRun", "IsEnabled"});
    const struct {
        const char *name;
        int minutes;
        int enabled;
    } taskList[] = {{"MessageAging", 1440, 1}, {"DirectoryReplication", 15, 1}, {"MwiRefresh", 1440, 1},
                    {"CallHistoryPurge", 1440, 1}, {"LicenseAudit", 60, 1}, {"StreamFileCleanup", 10080, 0}};
    for (const auto &task : taskList) {
        // LastRun is drawn between task.minutes*60 and 60 seconds before demoNow, and NextRun is
        // one interval later. For MessageAging (1440 minutes), LastRun lies up to a day back and
        // NextRun is 86400 s after it.
        const qint64 last = demoNow - world.random.between(60, task.minutes * 60);
        tasks.add({world.random.guid(), std::string("Orvia.Tasks.") + task.name, task.minutes,
                   timestamp(last), timestamp(last + task.minutes * 60), task.enabled});
    }

    Inserter services(world.handle, "orviadirdb.tbl_Service",
                      {"ObjectID", "DisplayName", "ServiceName", "VMSServerObjectID", "StartType", "State"});
    const char *const serviceList[][2] = {{"Telephony Service", "orviatel"}, {"Message Store", "orviambx"},
                                          {"Notifier", "orvianotify"}, {"Directory Replicator", "orviarepl"},
                                          {"Web Administration", "orviaweb"}};
    // Each service is added once per server. On the primary, every service has StartType 0 and
    // State 1. On the secondary, only orviatel does; the others get StartType 1 and State 0, in
    // line with the secondary holding only the Telephony role as active.
    for (const auto &service : serviceList) {
        services.add({world.random.guid(), service[0], service[1], servers.primary, 0, 1});
        services.add({world.random.guid(), service[0], service[1], servers.secondary,
                      service[1] == std::string("orviatel") ? 0 : 1, service[1] == std::string("orviatel") ? 1 : 0});
    }
}

} // namespace

// The order is required: addSwitches and addServices both need the server and key ids that
// addServers returns.
void addInfrastructure(World &world)
{
    const Servers servers = addServers(world);
    addSwitches(world, servers);
    addServices(world, servers);
}

} // namespace demo::content
