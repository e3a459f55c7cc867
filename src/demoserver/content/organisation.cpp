/*
 * Builds the fixed organisation the rest of the directory hangs off: time zones, locations,
 * partitions and search spaces, restriction tables, classes of service, credential policies and
 * schedules. Each helper writes rows through Inserters. Where later code needs generated ids, the
 * helper records them in World vectors whose order other files index into, such as
 * world.partitions and world.classesOfService. addOrganisation fixes the call order, because
 * locations read the time zones and classes of service read the restriction tables. Ids that other
 * files must know in advance come from landmarks; the rest are fresh guids.
 */
#include "demoserver/content/organisation.h"

#include "demoserver/content/inserter.h"
#include "demoserver/content/landmarks.h"
#include "demoserver/content/timestamp.h"
#include "demoserver/content/world.h"

namespace demo::content {

namespace {

// Three 365-day years before demoNow. Creation times below count forward from here in whole days.
const qint64 installed = demoNow - 3 * 365 * 86400;

void addLocations(World &world)
{
    Inserter locations(world.handle, "orviadirdb.tbl_Location",
                       {"ObjectID", "DisplayName", "LocationType", "DialingPrefix", "HostAddress",
                        "SmtpDomain", "IsPrimary", "PartitionObjectID", "SearchSpaceObjectID",
                        "TimeZoneObjectID", "Admin_UserObjectID", "Admin_DistributionListObjectID",
                        "CreationTime"});
    // Reads world.timeZones, so addTimeZones must run first. Every location except the partner one
    // uses the first zone.
    const std::string &zone = world.timeZones.front();
    // Only the local location is primary and names an administrator and an undeliverable list. Its
    // partition and search space ids are landmarks, so they can be written before addPartitions
    // inserts those rows.
    locations.add({landmarks::localLocation, "Headquarters", 0, nullptr, "vm-hq01.example.org",
                   "example.org", 1, landmarks::headquartersPartition, landmarks::mainSearchSpace,
                   zone, landmarks::exampleSubscriber, landmarks::undeliverableList,
                   timestamp(installed)});
    locations.add({landmarks::vmsLocation, "Harbour Office", 1, "7", "vm-harbour.example.org",
                   "harbour.example.org", 0, landmarks::remotePartition, landmarks::mainSearchSpace,
                   zone, nullptr, nullptr, timestamp(installed + 86400 * 20)});
    locations.add({landmarks::amisLocation, "Old Mill Plant", 2, "81", nullptr, nullptr, 0,
                   landmarks::remotePartition, nullptr, zone, nullptr, nullptr,
                   timestamp(installed + 86400 * 40)});
    locations.add({landmarks::vpimLocation, "Partner Voice Mail", 4, "82", "vpim.partner.example.net",
                   "partner.example.net", 0, landmarks::remotePartition, nullptr,
                   world.timeZones.back(), nullptr, nullptr, timestamp(installed + 86400 * 60)});
    locations.add({landmarks::bridgeLocation, "Legacy Bridge", 3, "83", "bridge01.example.org",
                   nullptr, 0, landmarks::remotePartition, nullptr, zone, nullptr, nullptr,
                   timestamp(installed + 86400 * 90)});

    // Some networked locations also get a row in a table for their kind, keyed by the same
    // ObjectID. The partner location gets none here.
    Inserter vms(world.handle, "orviadirdb.tbl_LocationVMS",
                 {"ObjectID", "RemoteServerName", "NetworkId", "LastReplication", "ReplicationState"});
    vms.add({landmarks::vmsLocation, "vm-harbour.example.org", 2, timestamp(demoNow - 900), 0});
    Inserter amis(world.handle, "orviadirdb.tbl_LocationAMIS",
                  {"ObjectID", "NodeId", "DeliveryNumber", "OutboundPortGroupObjectID"});
    amis.add({landmarks::amisLocation, "4711", "0049301234567", nullptr});
    Inserter bridge(world.handle, "orviadirdb.tbl_LocationBridge",
                    {"ObjectID", "BridgeServerAddress", "NodeId"});
    bridge.add({landmarks::bridgeLocation, "bridge01.example.org", "12"});
    // Prefixes are ordered by SortOrder, and the first one repeats the bridge location's own
    // dialing prefix.
    Inserter prefixes(world.handle, "orviadirdb.tbl_BridgeLocationPrefix",
                      {"ObjectID", "LocationObjectID", "Prefix", "SortOrder"});
    prefixes.add({world.random.guid(), landmarks::bridgeLocation, "83", 1});
    prefixes.add({world.random.guid(), landmarks::bridgeLocation, "84", 2});
}

void addPartitions(World &world)
{
    Inserter partitions(world.handle, "orviadirdb.tbl_Partition",
                        {"ObjectID", "Name", "Description", "LocationObjectID"});
    // The branch and system partitions have no landmark, so other files reach their ids only
    // through world.partitions.
    const std::string branch = world.random.guid();
    const std::string system = world.random.guid();
    partitions.add({landmarks::headquartersPartition, "Headquarters",
                    "Extensions of the people at headquarters.", landmarks::localLocation});
    partitions.add({branch, "Branch Office", "Extensions of the branch office.", landmarks::localLocation});
    partitions.add({system, "System", nullptr, landmarks::localLocation});
    partitions.add({landmarks::remotePartition, "Remote Sites",
                    "Extensions of users at networked locations.", landmarks::vmsLocation});
    // Order matters: index 0 is headquarters, 1 branch, 2 system and 3 remote. people.cpp picks
    // partitions by these indexes.
    world.partitions = {landmarks::headquartersPartition, branch, system, landmarks::remotePartition};

    Inserter spaces(world.handle, "orviadirdb.tbl_SearchSpace",
                    {"ObjectID", "Name", "Description", "LocationObjectID"});
    const std::string branchSpace = world.random.guid();
    const std::string internalSpace = world.random.guid();
    spaces.add({landmarks::mainSearchSpace, "Headquarters Callers",
                "Everything a caller at headquarters can reach.", landmarks::localLocation});
    spaces.add({branchSpace, "Branch Callers", "The branch first, then headquarters.",
                landmarks::localLocation});
    spaces.add({internalSpace, "Internal Only", nullptr, landmarks::localLocation});
    world.searchSpaces = {landmarks::mainSearchSpace, branchSpace, internalSpace};

    Inserter members(world.handle, "orviadirdb.tbl_SearchSpaceMember",
                     {"ObjectID", "SearchSpaceObjectID", "PartitionObjectID", "SortOrder"});
    // Each row of orders lines up with world.searchSpaces by index, and SortOrder restarts at 1 in
    // each space. The third space lists landmarks::deletedPartition, which addPartitions never
    // inserts, so that member names a partition with no row.
    const std::vector<std::vector<std::string>> orders = {
        {landmarks::headquartersPartition, branch, system, landmarks::remotePartition},
        {branch, landmarks::headquartersPartition, system},
        {landmarks::headquartersPartition, system, landmarks::deletedPartition}};
    for (size_t space = 0; space < orders.size(); ++space) {
        int order = 1;
        for (const std::string &partition : orders[space])
            members.add({world.random.guid(), world.searchSpaces[space], partition, order++});
    }
}

void addTimeZones(World &world)
{
    Inserter zones(world.handle, "orviadirdb.tbl_TimeZone",
                   {"ObjectID", "DisplayName", "BiasMinutes", "UsesDaylightSaving"});
    // bias is in minutes, as the BiasMinutes column says. world.timeZones keeps this order, so
    // front() is the first entry and back() the last.
    const struct {
        const char *name;
        int bias;
        int daylight;
    } list[] = {{"Central European Time", -60, 1}, {"Greenwich Mean Time", 0, 1},
                {"Eastern Time (US and Canada)", 300, 1}, {"China Standard Time", -480, 0}};
    for (const auto &zone : list) {
        world.timeZones.push_back(world.random.guid());
        zones.add({world.timeZones.back(), zone.name, zone.bias, zone.daylight});
    }
}

void addRestrictions(World &world)
{
    Inserter tables(world.handle, "orviadirdb.tbl_RestrictionTable",
                    {"ObjectID", "DisplayName", "DefaultBlocked", "MinDigits", "MaxDigits"});
    Inserter patterns(world.handle, "orviadirdb.tbl_RestrictionPattern",
                      {"ObjectID", "RestrictionTableObjectID", "NumberPattern", "Blocked", "SortOrder"});
    // blocked becomes the table's DefaultBlocked. Each pattern pair is a number pattern with its
    // Blocked flag.
    const struct {
        const char *name;
        int blocked;
        std::vector<std::pair<const char *, int>> patterns;
    } list[] = {
        {"Default Outdial", 1, {{"0900*", 1}, {"00*", 1}, {"0*", 0}, {"????", 0}}},
        {"Default Transfer", 0, {{"00*", 1}, {"0190*", 1}}},
        {"Local Calls Only", 1, {{"0???????", 0}, {"????", 0}}},
    };
    for (const auto &table : list) {
        // world.restrictionTables keeps list order: 0 is outdial, 1 transfer and 2 local calls
        // only. addClassesOfService reads all three by index.
        world.restrictionTables.push_back(world.random.guid());
        // Every table gets the same digit limits, 1 and 20.
        tables.add({world.restrictionTables.back(), table.name, table.blocked, 1, 20});
        int order = 1;
        for (const auto &[pattern, blocked] : table.patterns)
            patterns.add({world.random.guid(), world.restrictionTables.back(), pattern, blocked, order++});
    }
}

void addClassesOfService(World &world)
{
    Inserter cos(world.handle, "orviadirdb.tbl_Cos",
                 {"ObjectID", "DisplayName", "MaxMsgLength", "MaxGreetingLength", "MaxNameLength",
                  "CanRecordName", "CanSendBroadcast", "MaxPrivateLists", "MaxListMembers",
                  "RestrictionTableObjectID", "TransferRestrictionTableObjectID", "CreationTime"});
    const std::string &outdial = world.restrictionTables[0];
    const std::string &transfer = world.restrictionTables[1];
    const std::string executives = world.random.guid();
    const std::string guests = world.random.guid();
    const std::string operators = world.random.guid();
    // Executives have no outdial table and operators no transfer table. The guest class uses the
    // local-calls table in place of the outdial one.
    cos.add({landmarks::standardCos, "Standard Users", 300, 90, 10, 1, 0, 5, 25, outdial, transfer,
             timestamp(installed)});
    cos.add({executives, "Executives", 1200, 180, 10, 1, 1, 20, 100, nullptr, transfer,
             timestamp(installed)});
    cos.add({operators, "Operators", 600, 120, 10, 1, 1, 10, 50, outdial, nullptr, timestamp(installed)});
    cos.add({guests, "Guest Mailboxes", 60, 30, 5, 0, 0, 0, 0, world.restrictionTables[2], transfer,
             timestamp(installed + 86400 * 100)});
    // Left behind by an upgrade that lost its name.
    cos.add({landmarks::cosWithoutName, nullptr, 300, 90, 10, 1, 0, 5, 25, outdial, transfer,
             timestamp(installed - 86400 * 400)});
    // Four entries in insertion order. The nameless class is left out, so makePerson and
    // addTemplates never assign it.
    world.classesOfService = {landmarks::standardCos, executives, operators, guests};
}

void addCredentialPolicies(World &world)
{
    Inserter policies(world.handle, "orviadirdb.tbl_CredentialPolicy",
                      {"ObjectID", "DisplayName", "MinLength", "MaxDays", "MaxHacks",
                       "LockoutMinutes", "HistoryCount", "TrivialCheck"});
    // Its id is a landmark because addCredentials ties every type 4 credential to it. The password
    // policy and the logon policy get fresh ids that are not kept.
    policies.add({landmarks::defaultCredentialPolicy, "Default PIN Policy", 6, 180, 5, 30, 5, 1});
    policies.add({world.random.guid(), "Default Password Policy", 8, 90, 3, 0, 10, 1});
    Inserter logon(world.handle, "orviadirdb.tbl_AccountLogonPolicy",
                   {"ObjectID", "DisplayName", "MaxFailedLogons", "ResetMinutes", "LockoutMinutes"});
    logon.add({world.random.guid(), "Administration Sign-in", 5, 15, 30});
}

void addSchedules(World &world)
{
    Inserter schedules(world.handle, "orviadirdb.tbl_Schedule",
                       {"ObjectID", "DisplayName", "OwnerLocationObjectID", "IsHoliday"});
    Inserter details(world.handle, "orviadirdb.tbl_ScheduleDetail",
                     {"ObjectID", "ScheduleObjectID", "Subject", "StartTime", "EndTime", "StartDate",
                      "EndDate", "IsActiveMonday", "IsActiveTuesday", "IsActiveWednesday",
                      "IsActiveThursday", "IsActiveFriday", "IsActiveSaturday", "IsActiveSunday"});
    const std::string weekdays = world.random.guid();
    const std::string saturday = world.random.guid();
    const std::string holidays = world.random.guid();
    const std::string always = world.random.guid();
    schedules.add({weekdays, "Weekdays", landmarks::localLocation, 0});
    schedules.add({saturday, "Saturday Morning", landmarks::localLocation, 0});
    schedules.add({holidays, "Public Holidays", landmarks::localLocation, 1});
    schedules.add({always, "All Hours", landmarks::localLocation, 0});
    // StartTime and EndTime read as minutes after midnight. 480 to 1020 is 08:00 to 17:00, and 0
    // to 1440 covers the whole day.
    details.add({world.random.guid(), weekdays, "Office hours", 480, 1020, nullptr, nullptr, 1, 1, 1, 1, 1, 0, 0});
    details.add({world.random.guid(), saturday, "Open on Saturday", 540, 780, nullptr, nullptr, 0, 0, 0, 0, 0, 1, 0});
    details.add({world.random.guid(), always, "Always", 0, 1440, nullptr, nullptr, 1, 1, 1, 1, 1, 1, 1});
    const char *const days[] = {"2024-01-01", "2024-04-01", "2024-05-01", "2024-12-25", "2024-12-26"};
    // Each holiday becomes a one-day detail with the same start and end date and every weekday
    // active.
    for (const char *day : days) {
        const std::string date = std::string(day) + " 00:00:00";
        details.add({world.random.guid(), holidays, "Holiday", 0, 1440, date, date, 1, 1, 1, 1, 1, 1, 1});
    }

    Inserter sets(world.handle, "orviadirdb.tbl_ScheduleSet",
                  {"ObjectID", "DisplayName", "OwnerLocationObjectID"});
    Inserter map(world.handle, "orviadirdb.tbl_ScheduleSetMemberMap",
                 {"ObjectID", "ScheduleSetObjectID", "ScheduleObjectID", "IsExcluded"});
    // The holiday schedule joins both office-hour sets with IsExcluded set. The all-hours set has
    // no excluded member.
    const struct {
        const char *name;
        std::vector<std::pair<std::string, int>> members;
    } list[] = {{"Office Hours", {{weekdays, 0}, {holidays, 1}}},
                {"Office Hours and Saturday", {{weekdays, 0}, {saturday, 0}, {holidays, 1}}},
                {"All Hours", {{always, 0}}}};
    for (const auto &set : list) {
        // world.scheduleSets keeps the order of list.
        world.scheduleSets.push_back(world.random.guid());
        sets.add({world.scheduleSets.back(), set.name, landmarks::localLocation});
        for (const auto &[schedule, excluded] : set.members)
            map.add({world.random.guid(), world.scheduleSets.back(), schedule, excluded});
    }
}

} // namespace

// Time zones must come before locations, and restrictions before classes of service. Partitions
// may follow locations because the location rows use landmark ids.
void addOrganisation(World &world)
{
    addTimeZones(world);
    addLocations(world);
    addPartitions(world);
    addRestrictions(world);
    addClassesOfService(world);
    addCredentialPolicies(world);
    addSchedules(world);
}

} // namespace demo::content
