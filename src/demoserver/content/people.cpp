/*
 * Fills the directory with people and the addresses that reach them: local users with subscriber
 * data and credentials, user templates, users at the networked location, outside contacts, and a
 * few location and stray extensions. addPeople makes one Tables and one Aliases and passes both to
 * every step. All rows therefore share the same inserters, and an alias claimed in any step is
 * blocked for the later ones. addOrganisation must have run first, since this code indexes
 * world.partitions, world.classesOfService and world.timeZones. It fills world.users, which
 * addMailboxes reads later.
 */
#include "demoserver/content/people.h"

#include "demoserver/content/addressing.h"
#include "demoserver/content/inserter.h"
#include "demoserver/content/landmarks.h"
#include "demoserver/content/names.h"
#include "demoserver/content/timestamp.h"
#include "demoserver/content/world.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

namespace demo::content {

namespace {

// Takes the string by value and lowers it in place. The cast to unsigned char keeps std::tolower
// defined for bytes above 127.
std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Aliases are unique across users, lists and contacts.
class Aliases final {
public:
    // Returns wanted if it is free, otherwise tries wanted2, wanted3 and so on until one is new,
    // so a third "aberg" becomes "aberg3". Every returned alias is recorded, so no later claim can
    // get it again.
    std::string claim(const std::string &wanted)
    {
        std::string alias = wanted;
        for (int number = 2; !taken_.insert(alias).second; ++number)
            alias = wanted + std::to_string(number);
        return alias;
    }

private:
    std::unordered_set<std::string> taken_;
};

// Holds the inserters that several steps share. addressing writes aliases, extensions and mail
// addresses together with their owners.
struct Tables {
    explicit Tables(World &world)
        : addressing(world),
          users(world.handle, "orviadirdb.tbl_User",
                {"ObjectID", "DisplayName", "FirstName", "LastName", "Title", "Department", "EmployeeId",
                 "LocationObjectID", "PartitionObjectID", "CosObjectID", "TimeZoneObjectID", "LanguageCode",
                 "IsAdministrator", "CreationTime", "ModificationTime"}),
          subscribers(world.handle, "orviadirdb.tbl_UserSubscriber",
                      {"ObjectID", "CallHandlerObjectID", "ExitCallActionObjectID",
                       "VoiceNameStreamFileObjectID", "ListInDirectory", "IsSetupComplete",
                       "UseBriefPrompts", "CreationTime"}),
          globalUsers(world.handle, "orviadirdb.tbl_GlobalUser",
                      {"ObjectID", "DisplayName", "FirstName", "LastName", "LocationObjectID",
                       "PartitionObjectID", "DigNetObjectID", "IsLocal", "ModificationTime"}),
          actions(world.handle, "orviadirdb.tbl_CallAction",
                  {"ObjectID", "Action", "TargetConversation", "TargetHandlerObjectID"}),
          credentials(world.handle, "orviadirdb.tbl_Credential",
                      {"ObjectID", "UserObjectID", "CredentialType", "Credentials", "CredMustChange",
                       "CantChange", "DoesntExpire", "Locked", "HackCount", "TimeChanged", "TimeLockout",
                       "CredentialPolicyObjectID"}),
          history(world.handle, "orviadirdb.tbl_UserCredentialHistory",
                  {"ObjectID", "UserObjectID", "CredentialType", "Credentials", "TimeChanged"}),
          proxies(world.handle, "orviadirdb.tbl_SmtpProxyAddress",
                  {"ObjectID", "SMTPAddress", "Object_GlobalUserObjectID", "Object_DistributionListObjectID"}),
          phones(world.handle, "orviadirdb.tbl_PhoneNumber",
                 {"ObjectID", "SubscriberObjectID", "DisplayName", "PhoneNumber", "PhoneType", "SortOrder"}),
          settings(world.handle, "orviadirdb.tbl_DeviceCustomConvSetting",
                   {"ObjectID", "SubscriberObjectID", "Device_DtmfAccessIdObjectID", "SettingName", "SettingValue"})
    {
    }

    Addressing addressing;
    Inserter users, subscribers, globalUsers, actions, credentials, history, proxies, phones, settings;
};

// A fake salted hash: the demo keeps no real secrets.
std::string hashed(Random &random)
{
    // Built from pieces of fresh guids behind a fixed "$demo$" prefix.
    return "$demo$" + random.guid().substr(0, 8) + "$" + random.guid() + random.guid().substr(0, 8);
}

void addCredentials(World &world, Tables &tables, const std::string &user)
{
    Random &random = world.random;
    // A locked credential gets HackCount 5 and a lockout time within the last day. An unlocked one
    // gets a small count and no lockout time. Both arms are wrapped in Value so the conditional
    // has one type.
    const bool locked = random.chance(3);
    // Every user gets one type 4 credential bound to the default credential policy.
    tables.credentials.add({random.guid(), user, 4, hashed(random), random.chance(10) ? 1 : 0, 0, 0,
                            locked ? 1 : 0, locked ? 5 : random.between(0, 2),
                            timestamp(demoNow - random.between(1, 170) * 86400),
                            locked ? Value(timestamp(demoNow - random.between(60, 86400))) : Value(nullptr),
                            landmarks::defaultCredentialPolicy});
    // Some users also get a type 3 credential with no policy.
    if (random.chance(30))
        tables.credentials.add({random.guid(), user, 3, hashed(random), 0, 0, random.chance(20) ? 1 : 0, 0,
                                0, timestamp(demoNow - random.between(1, 80) * 86400), nullptr, nullptr});
    // Adds a random number of older type 4 history entries, each between 180 and 900 days old.
    for (int earlier = random.between(0, 2); earlier > 0; --earlier)
        tables.history.add({random.guid(), user, 4, hashed(random),
                            timestamp(demoNow - random.between(180, 900) * 86400)});
}

// Writes a fresh call action pointing at the opening greeting handler and returns its id, so each
// subscriber and template gets its own exit action.
std::string exitAction(World &world, Tables &tables)
{
    const std::string id = world.random.guid();
    tables.actions.add({id, 2, "PHGreeting", landmarks::openingGreetingHandler});
    return id;
}

Person makePerson(World &world, Aliases &aliases, int index)
{
    Random &random = world.random;
    Person person;
    // Index 0 is the fixed example subscriber, Anna Berg. Because its alias is the first one
    // claimed, it is always "aberg".
    if (index == 0) {
        person.id = landmarks::exampleSubscriber;
        person.firstName = "Anna";
        person.lastName = "Berg";
    } else {
        person.id = random.guid();
        person.firstName = std::string(random.pick(names::firstNames()));
        person.lastName = std::string(random.pick(names::lastNames()));
    }
    person.alias = aliases.claim(lower(person.firstName.substr(0, 1) + person.lastName));
    person.displayName = person.firstName + " " + person.lastName;
    person.department = std::string(random.pick(names::departments()));
    // Most people go to the headquarters partition (world.partitions[0]); the rest go to the
    // branch partition ([1]).
    person.partition = random.chance(85) ? world.partitions[0] : world.partitions[1];
    // The kind thresholds pick the standard class below 80, the second class for 80 to 89, the
    // third for 90 to 93 and the fourth above. The draw is still made for index 0, whose class is
    // then overridden.
    const int kind = random.below(100);
    person.cos = world.classesOfService[kind < 80 ? 0 : kind < 90 ? 1 : kind < 94 ? 2 : 3];
    if (index == 0)
        person.cos = landmarks::standardCos;
    person.extension = std::to_string(world.nextExtension++);
    person.handler = random.guid();
    person.mailbox = random.guid();
    // Index 0 always lands in store 0. Others go to store 0 for draws 0 to 4, store 1 for 5 to 7
    // and store 2 above.
    const int store = random.below(10);
    person.store = index == 0 || store < 5 ? 0 : store < 8 ? 1 : 2;
    return person;
}

void addUsers(World &world, Tables &tables, Aliases &aliases)
{
    Random &random = world.random;
    // makePerson hands out one extension per user, counting up from nextExtension, so the small
    // world uses 2001 to 2150.
    const int count = world.large ? 25000 : 150;
    world.nextExtension = world.large ? 100001 : 2001;
    for (int index = 0; index < count; ++index) {
        Person person = makePerson(world, aliases, index);
        const qint64 created = demoNow - random.between(30, 1000) * 86400;
        // The first three users are administrators, and EmployeeId counts up from 10000 by index.
        tables.users.add({person.id, person.displayName, person.firstName, person.lastName,
                          std::string(random.pick(names::titles())), person.department,
                          std::to_string(10000 + index), landmarks::localLocation, person.partition,
                          person.cos, world.timeZones[0], random.chance(80) ? 1033 : 1031,
                          index < 3 ? 1 : 0, timestamp(created),
                          timestamp(created + random.between(0, 20) * 86400)});
        // The voice name is picked from world.streamFiles, so that list must be filled before
        // addPeople runs.
        tables.subscribers.add({person.id, person.handler, exitAction(world, tables),
                                random.chance(70) ? Value(random.pick(world.streamFiles)) : Value(nullptr),
                                random.chance(95) ? 1 : 0, random.chance(90) ? 1 : 0,
                                random.chance(15) ? 1 : 0, timestamp(created)});
        // The global user row reuses the user id as its DigNetObjectID and marks the user as
        // local.
        tables.globalUsers.add({person.id, person.displayName, person.firstName, person.lastName,
                                landmarks::localLocation, person.partition, person.id, 1, timestamp(created)});
        tables.addressing.alias(person.alias, Owner::LocalUser, person.id);
        // The returned extension id is kept as the device id for the custom settings below.
        const std::string extension =
            tables.addressing.extension(person.extension, person.partition, true, Owner::LocalUser, person.id);
        // Some users get a second extension in the system partition, with the flag false, made by
        // putting a 6 in front of their own: "2005" becomes "62005".
        if (random.chance(10))
            tables.addressing.extension("6" + person.extension, world.partitions[2], false, Owner::LocalUser, person.id);
        addCredentials(world, tables, person.id);
        // The mail address uses first.last and does not go through Aliases.
        const std::string mail = lower(person.firstName + "." + person.lastName);
        tables.addressing.mailAddress(mail + "@example.org", Owner::LocalUser, person.id);
        // The proxy address reuses the claimed alias, so it differs from the first.last address.
        if (random.chance(10))
            tables.proxies.add({random.guid(), person.alias + "@example.org", person.id, nullptr});
        if (random.chance(40)) {
            tables.phones.add({random.guid(), person.id, "Mobile", "0170" + std::to_string(random.between(1000000, 9999999)), 2, 1});
            if (random.chance(30))
                tables.phones.add({random.guid(), person.id, "Home", "030" + std::to_string(random.between(1000000, 9999999)), 1, 2});
        }
        if (random.chance(10)) {
            // Both settings use the user's primary extension; MenuStyle is written with a null
            // value.
            tables.settings.add({random.guid(), person.id, extension, "PlayNewestFirst", "1"});
            tables.settings.add({random.guid(), person.id, extension, "MenuStyle", nullptr});
        }
        // The person is moved in only after all its rows are written, and world.users.front()
        // stays the example subscriber.
        world.users.push_back(std::move(person));
    }
}

// Each template is written as a user without personal names, with its own subscriber row and exit
// action. The default template gets a landmark id and IsDefault 1.
void addTemplates(World &world, Tables &tables, Aliases &aliases)
{
    Inserter templates(world.handle, "orviadirdb.tbl_UserTemplate", {"ObjectID", "Alias", "IsDefault", "Description"});
    const struct {
        const char *alias;
        const char *name;
        const char *description;
        // Index into world.classesOfService: 0 for standard, 1 for executives and 3 for guests.
        size_t cos;
    } list[] = {{"defaultsubscriber", "Default Subscriber Template", "Ordinary staff with a telephone.", 0},
                {"executive", "Executive Template", "Managers with longer messages and broadcast rights.", 1},
                {"guest", "Guest Mailbox Template", "Visitors and temporary staff, without an extension.", 3}};
    for (const auto &entry : list) {
        Person person;
        // entry.alias is a char pointer, so the comparison goes through std::string to compare
        // text rather than pointers.
        person.id = entry.alias == std::string("defaultsubscriber") ? std::string(landmarks::defaultUserTemplate)
                                                                   : world.random.guid();
        person.alias = entry.alias;
        person.displayName = entry.name;
        person.cos = world.classesOfService[entry.cos];
        person.partition = world.partitions[0];
        person.handler = world.random.guid();
        aliases.claim(entry.alias); // templates keep their alias out of tbl_Alias but it stays reserved
        tables.users.add({person.id, person.displayName, nullptr, nullptr, nullptr, nullptr, nullptr,
                          landmarks::localLocation, person.partition, person.cos, world.timeZones[0], 1033, 0,
                          timestamp(demoNow - 1000 * 86400), nullptr});
        tables.subscribers.add({person.id, person.handler, exitAction(world, tables), nullptr, 1, 0, 0,
                                timestamp(demoNow - 1000 * 86400)});
        templates.add({person.id, person.alias, person.id == landmarks::defaultUserTemplate ? 1 : 0, entry.description});
        world.templates.push_back(std::move(person));
    }
}

void addRemoteUsers(World &world, Tables &tables, Aliases &aliases)
{
    Random &random = world.random;
    const int count = world.large ? 8000 : 40;
    qint64 extension = world.large ? 7100001 : 71001;
    // Remote users exist only as global users at the networked location, with IsLocal 0 and a
    // fresh DigNetObjectID. Each gets an alias with "_harbour" appended before claiming, a primary
    // extension in the remote partition counting up from 71001 (7100001 in a large world), and an
    // address at the harbour domain.
    for (int index = 0; index < count; ++index) {
        const std::string first(random.pick(names::firstNames()));
        const std::string last(random.pick(names::lastNames()));
        const std::string id = random.guid();
        tables.globalUsers.add({id, first + " " + last, first, last, landmarks::vmsLocation,
                                landmarks::remotePartition, random.guid(), 0,
                                timestamp(demoNow - random.between(1, 300) * 86400)});
        tables.addressing.alias(aliases.claim(lower(first.substr(0, 1) + last) + "_harbour"), Owner::GlobalUser, id);
        tables.addressing.extension(std::to_string(extension++), landmarks::remotePartition, true, Owner::GlobalUser, id);
        tables.addressing.mailAddress(lower(first + "." + last) + "@harbour.example.org", Owner::GlobalUser, id);
        world.remoteUsers.push_back(id);
    }
}

void addContacts(World &world, Tables &tables, Aliases &aliases)
{
    Random &random = world.random;
    Inserter templates(world.handle, "orviadirdb.tbl_ContactTemplate",
                       {"ObjectID", "Alias", "DisplayName", "LocationObjectID"});
    // Only the supplier template id is kept, so contacts can point to it.
    const std::string supplier = random.guid();
    templates.add({supplier, "suppliercontact", "Supplier Contact", landmarks::localLocation});
    templates.add({random.guid(), "servicecontact", "Service Partner", landmarks::localLocation});
    Inserter contacts(world.handle, "orviadirdb.tbl_Contact",
                      {"ObjectID", "DisplayName", "FirstName", "LastName", "TransferExtension",
                       "LocationObjectID", "PartitionObjectID", "ContactTemplateObjectID", "CreationTime"});
    const int count = world.large ? 500 : 15;
    qint64 extension = world.large ? 700001 : 4001;
    for (int index = 0; index < count; ++index) {
        const std::string id = random.guid();
        const std::string first(random.pick(names::firstNames()));
        const std::string last(random.pick(names::lastNames()));
        const std::string company(random.pick(names::companies()));
        contacts.add({id, first + " " + last + " (" + company + ")", first, last,
                      "00" + std::to_string(random.between(100000000, 999999999)), landmarks::localLocation,
                      world.partitions[2], random.chance(70) ? Value(supplier) : Value(nullptr),
                      timestamp(demoNow - random.between(10, 600) * 86400)});
        // Even indexes get an alias, and indexes with remainder 0 or 1 modulo 3 get an extension.
        // So index 0 gets both, 1 only an extension, 2 only an alias, and 5 neither.
        if (index % 2 == 0)
            tables.addressing.alias(aliases.claim(lower(first.substr(0, 1) + last) + "_ext"), Owner::Contact, id);
        if (index % 3 != 2)
            tables.addressing.extension(std::to_string(extension++), world.partitions[2], true, Owner::Contact, id);
        // world.contacts must end up non-empty, because addStrayExtensions reads its front.
        world.contacts.push_back(id);
    }
}

// Callers reach a location by its extension to send messages there.
void addLocationExtensions(World &world, Tables &tables)
{
    // Both location extensions are primary: 1990 sits in the system partition and 7000 in the
    // remote partition.
    tables.addressing.extension("1990", world.partitions[2], true, Owner::Location, landmarks::localLocation);
    tables.addressing.extension("7000", landmarks::remotePartition, true, Owner::Location, landmarks::vmsLocation);
}

// Extensions whose owner was deleted without them, as upgrades leave behind.
void addStrayExtensions(World &world, Tables &tables)
{
    const std::string partition = world.partitions[2];
    Addressing &addressing = tables.addressing;
    addressing.extension("5901", partition, true, Owner::List, landmarks::deletedList);
    addressing.extension("5902", partition, true, Owner::Handler, landmarks::deletedHandler);
    addressing.extension("5903", partition, true, Owner::Location, landmarks::deletedLocation);
    addressing.extension("5904", partition, true, Owner::Subscriber, landmarks::deletedUser);
    // 5905 has no owner at all. 5906 belongs to a real contact but sits in
    // landmarks::deletedPartition, which addPartitions never inserts.
    addressing.extension("5905", partition, false, Owner::None, {});
    addressing.extension("5906", landmarks::deletedPartition, true, Owner::Contact, world.contacts.front());
}

} // namespace

// Users must come first so the example subscriber claims "aberg" before any other step does.
// Contacts must come before the stray extensions, which read world.contacts.front().
void addPeople(World &world)
{
    Tables tables(world);
    Aliases aliases;
    addUsers(world, tables, aliases);
    addTemplates(world, tables, aliases);
    addRemoteUsers(world, tables, aliases);
    addContacts(world, tables, aliases);
    addLocationExtensions(world, tables);
    addStrayExtensions(world, tables);
}

} // namespace demo::content
