/*
 * Generates the rows users set up for themselves: notification devices with their detail rows,
 * message lamps and notification rules, then address books and personal call-transfer rule sets,
 * then two broadcast messages. DeviceTables and PersonalTables each hold one Inserter per table
 * and are shared by the helpers of a pass. addPersonal runs the passes in a fixed order. The
 * notification pass returns each user's work-phone device, and the personal-rules pass looks it up
 * by user index, so both walk world.users in the same order. Every value comes from world.random,
 * so adding or reordering any call changes every row generated after it.
 */
#include "demoserver/content/personal.h"

#include "demoserver/content/inserter.h"
#include "demoserver/content/landmarks.h"
#include "demoserver/content/names.h"
#include "demoserver/content/timestamp.h"
#include "demoserver/content/world.h"

#include <algorithm>
#include <cctype>

namespace demo::content {

namespace {

// These values are stored as the DeviceKind codes and also index the names table in addDevice.
// addNotification draws extra devices from 2 to 5, so only the first device of each user is a
// phone.
enum DeviceKind { phone = 1, pager = 2, smtp = 3, sms = 4, mp3 = 5 };

// One Inserter per notification table, all opened on the same handle, built once in
// addNotification and shared by every addDevice call.
struct DeviceTables {
    explicit DeviceTables(sqlite3 *handle)
        : devices(handle, "orviadirdb.tbl_NotificationDevice",
                  {"ObjectID", "SubscriberObjectID", "DisplayName", "DeviceKind", "Active", "PhoneNumber",
                   "MediaSwitchObjectID", "ScheduleSetObjectID", "RetriesOnBusy", "CreationTime"}),
          phones(handle, "orviadirdb.tbl_NotificationDeviceConversation", {"ObjectID", "ConversationObjectID", "PromptForId"}),
          pagers(handle, "orviadirdb.tbl_NotificationDevicePager", {"ObjectID", "PagerNumber", "PagerMessage"}),
          texts(handle, "orviadirdb.tbl_NotificationDeviceSMS", {"ObjectID", "SMPPProviderObjectID", "RecipientAddress"}),
          mails(handle, "orviadirdb.tbl_NotificationDeviceSMTP", {"ObjectID", "SmtpAddress", "SmtpServerObjectID"}),
          mp3s(handle, "orviadirdb.tbl_NotificationDeviceMP3", {"ObjectID", "SmtpAddress", "AttachMessage"}),
          lamps(handle, "orviadirdb.tbl_NotificationMwi",
                {"ObjectID", "SubscriberObjectID", "DisplayName", "MediaSwitchObjectID", "Extension", "Active"}),
          rules(handle, "orviadirdb.tbl_NotificationRule",
                {"ObjectID", "SubscriberObjectID", "DisplayName", "NotificationDeviceObjectID", "ScheduleSetObjectID", "Active"}),
          criteria(handle, "orviadirdb.tbl_NotificationRuleCriteria", {"ObjectID", "NotificationRuleObjectID", "MessageKind", "UrgentOnly"}),
          events(handle, "orviadirdb.tbl_NotificationRuleEvent", {"ObjectID", "NotificationRuleObjectID", "EventType", "DelayMinutes"})
    {
    }

    Inserter devices, phones, pagers, texts, mails, mp3s, lamps, rules, criteria, events;
};

// Each character goes through unsigned char because std::tolower is undefined for negative values
// other than EOF, and plain char can be negative for non-ASCII bytes.
std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string mobileNumber(Random &random)
{
    // Seven random digits follow the prefix, so 0170 and 4821337 give the eleven-character number
    // 01704821337.
    return "0170" + std::to_string(random.between(1000000, 9999999));
}

// Writes the common device row plus the one detail row that matches kind, and returns the new
// device id so callers can attach rules to it.
std::string addDevice(World &world, DeviceTables &tables, const Person &person, DeviceKind kind)
{
    Random &random = world.random;
    const std::string id = random.guid();
    // Built for every kind, but only the e-mail and MP3 detail rows use it.
    const std::string mail = lower(person.firstName + "." + person.lastName) + "@example.org";
    // Entry 0 is empty because no DeviceKind has the value 0.
    static const char *const names[] = {"", "Work Phone", "Pager", "E-mail", "Text Message", "MP3 by E-mail"};
    // Stays empty for e-mail, text and MP3 devices, and optional() then stores it as null.
    std::string number;
    if (kind == phone)
        number = person.extension;
    else if (kind == pager)
        number = "0168" + std::to_string(random.between(100000, 999999));
    // Only phone and pager devices point at the first media switch, and only phones get 3 busy
    // retries. About one device in five is inactive, 30% get the first schedule set, and the
    // creation time falls 5 to 600 days before demoNow.
    tables.devices.add({id, person.id, names[kind], kind, random.chance(80) ? 1 : 0, optional(number),
                        kind == phone || kind == pager ? Value(world.mediaSwitches[0]) : Value(nullptr),
                        random.chance(30) ? Value(world.scheduleSets[0]) : Value(nullptr),
                        kind == phone ? 3 : 0, timestamp(demoNow - random.between(5, 600) * 86400)});
    switch (kind) {
    case phone:
        tables.phones.add({id, world.conversations[2], random.chance(50) ? 1 : 0});
        break;
    case pager:
        // substr(4) drops the 0168 prefix, so the device number 0168123456 stores the pager number
        // 123456.
        tables.pagers.add({id, number.substr(4), "New voice mail"});
        break;
    case smtp:
        tables.mails.add({id, mail, world.smtpServers[0]});
        break;
    case sms:
        // The recipient is a new mobile number drawn here, while the device row's own PhoneNumber
        // is null for this kind.
        tables.texts.add({id, landmarks::systemSmppProvider, mobileNumber(random)});
        break;
    case mp3:
        tables.mp3s.add({id, mail, random.chance(70) ? 1 : 0});
        break;
    }
    return id;
}

// Returns each user's work phone device, in the order of the users.
std::vector<std::string> addNotification(World &world)
{
    // Needs mediaSwitches, scheduleSets and smtpServers filled by earlier areas, and at least
    // three conversations, because index 2 is used.
    DeviceTables tables(world.handle);
    Random &random = world.random;
    std::vector<std::string> workPhones;
    for (const Person &person : world.users) {
        // The phone device is always created first, so devices.front() is the work phone that
        // callers receive.
        std::vector<std::string> devices = {addDevice(world, tables, person, phone)};
        workPhones.push_back(devices.front());
        // Large directories add 0 or 1 further device per user, others 1 to 3. Each kind is drawn
        // on its own, so a user can get two pagers.
        const int extra = world.large ? random.below(2) : random.between(1, 3);
        for (int index = 0; index < extra; ++index)
            devices.push_back(addDevice(world, tables, person, static_cast<DeviceKind>(random.between(2, 5))));
        // Every device of every user ends up here, grouped by user in world.users order.
        world.notificationDevices.insert(world.notificationDevices.end(), devices.begin(), devices.end());
        // Each user gets exactly one lamp, always active, on their own extension.
        tables.lamps.add({random.guid(), person.id, "Desk Phone Lamp", world.mediaSwitches[0], person.extension, 1});
        for (size_t index = 0; index < devices.size(); ++index) {
            // The work phone always gets a rule, and every other device gets one only half the
            // time. A user with phone, pager and sms devices therefore ends with one to three
            // rules.
            if (index > 0 && random.chance(50))
                continue;
            const std::string rule = random.guid();
            // The rule has no schedule set, and about 85% of rules are active.
            tables.rules.add({rule, person.id, index == 0 ? "Call my phone" : "Tell me elsewhere", devices[index],
                              nullptr, random.chance(85) ? 1 : 0});
            // MessageKind is 0 for the work-phone rule and 1 for the others; about 20% of rules
            // apply to urgent messages only.
            tables.criteria.add({random.guid(), rule, index == 0 ? 0 : 1, random.chance(20) ? 1 : 0});
            // EventType is always 0, and the delay is either none or 15 minutes.
            tables.events.add({random.guid(), rule, 0, random.chance(50) ? 0 : 15});
        }
    }
    return workPhones;
}

// Inserters for the address-book and call-transfer tables, opened once in addPersonalRules and
// shared by both of its helpers.
struct PersonalTables {
    explicit PersonalTables(sqlite3 *handle)
        : contacts(handle, "orviadirdb.tbl_PersonalContact",
                   {"ObjectID", "SubscriberObjectID", "DisplayName", "FirstName", "LastName", "EmailAddress",
                    "CallerGlobalUserObjectID"}),
          contactPhones(handle, "orviadirdb.tbl_PersonalContactPhone", {"ObjectID", "PersonalContactObjectID", "PhoneNumber", "PhoneType"}),
          destinations(handle, "orviadirdb.tbl_PersonalDestination",
                       {"ObjectID", "SubscriberObjectID", "DisplayName", "PhoneNumberObjectID", "NotificationDeviceObjectID"}),
          destinationGroups(handle, "orviadirdb.tbl_PersonalDestinationGroup", {"ObjectID", "SubscriberObjectID", "DisplayName"}),
          destinationItems(handle, "orviadirdb.tbl_PersonalDestinationGroupItem",
                           {"ObjectID", "PersonalDestinationGroupObjectID", "PersonalDestinationObjectID", "SortOrder", "RingSeconds"}),
          groups(handle, "orviadirdb.tbl_PersonalGroup", {"ObjectID", "SubscriberObjectID", "DisplayName"}),
          groupMembers(handle, "orviadirdb.tbl_PersonalGroupMember",
                       {"ObjectID", "PersonalGroupObjectID", "PersonalContactObjectID", "MemberGlobalUserObjectID"}),
          memberSets(handle, "orviadirdb.tbl_PersonalGroupMemberSet",
                     {"ObjectID", "PersonalRuleObjectID", "PersonalGroupObjectID", "IsExcluded"}),
          ruleSets(handle, "orviadirdb.tbl_PersonalRuleSet", {"ObjectID", "SubscriberObjectID", "DisplayName", "IsEnabled", "ScheduleSetObjectID"}),
          rules(handle, "orviadirdb.tbl_PersonalRule",
                {"ObjectID", "PersonalRuleSetObjectID", "DisplayName", "RuleAction", "PersonalDestinationGroupObjectID", "SortOrder"}),
          callers(handle, "orviadirdb.tbl_PersonalRuleCaller",
                  {"ObjectID", "PersonalRuleObjectID", "SubscriberObjectID", "CallerGlobalUserObjectID",
                   "CallerUserObjectID", "CallerPhoneNumber"})
    {
    }

    Inserter contacts, contactPhones, destinations, destinationGroups, destinationItems, groups, groupMembers,
        memberSets, ruleSets, rules, callers;
};

// Appends 1 to 3 invented contacts to contacts so that addTransferRules can put them in the family
// group. About 30% are linked to a random directory user, who may be the owner.
void addAddressBook(World &world, PersonalTables &tables, const Person &person, std::vector<std::string> &contacts)
{
    Random &random = world.random;
    for (int count = random.between(1, 3); count > 0; --count) {
        const std::string id = random.guid();
        const std::string first(random.pick(names::firstNames()));
        const std::string last(random.pick(names::lastNames()));
        const bool colleague = random.chance(30);
        tables.contacts.add({id, person.id, first + " " + last, first, last,
                             lower(first + "." + last) + "@mail.example.com",
                             colleague ? Value(random.pick(world.users).id) : Value(nullptr)});
        // Each contact gets a single number, always stored with phone type 2.
        tables.contactPhones.add({random.guid(), id, mobileNumber(random), 2});
        contacts.push_back(id);
    }
}

// For one user, builds a destination pointing at the given device, a one-item destination group, a
// personal group and a rule set whose three rules are ordered by SortOrder 1, 2 and 3.
void addTransferRules(World &world, PersonalTables &tables, const Person &person, const std::vector<std::string> &contacts,
                      const std::string &device)
{
    Random &random = world.random;
    const std::string destination = random.guid();
    // The destination refers to a notification device rather than a phone number, so
    // PhoneNumberObjectID is null. The caller passes the user's work-phone device from
    // addNotification.
    tables.destinations.add({destination, person.id, "Mobile", nullptr, device});
    const std::string destinationGroup = random.guid();
    tables.destinationGroups.add({destinationGroup, person.id, "Phone, then mobile"});
    // The destination is the group's only item, at sort order 1, and rings for 20 seconds.
    tables.destinationItems.add({random.guid(), destinationGroup, destination, 1, 20});

    const std::string group = random.guid();
    tables.groups.add({group, person.id, "Family and friends"});
    for (const std::string &contact : contacts)
        tables.groupMembers.add({random.guid(), group, contact, nullptr});
    // Besides the address-book contacts, the group gets one directory user picked at random, who
    // can be the owner.
    tables.groupMembers.add({random.guid(), group, nullptr, random.pick(world.users).id});

    const std::string ruleSet = random.guid();
    // Enabled for about half the users, and always tied to the first schedule set.
    tables.ruleSets.add({ruleSet, person.id, "In a meeting", random.chance(50) ? 1 : 0, world.scheduleSets[0]});
    const std::string familyRule = random.guid();
    tables.rules.add({familyRule, ruleSet, "Put family through", 0, destinationGroup, 1});
    tables.memberSets.add({random.guid(), familyRule, group, 0});
    const std::string bossRule = random.guid();
    tables.rules.add({bossRule, ruleSet, "Always take my manager's calls", 0, destinationGroup, 2});
    // Most users put the first user through; that user is everyone's manager here.
    const std::string &caller = random.chance(60) ? world.users.front().id : random.pick(world.users).id;
    // Two caller rows on the same rule, one matching a directory user and one matching a fixed
    // outside number, with the other caller columns null.
    tables.callers.add({random.guid(), bossRule, person.id, caller, nullptr, nullptr});
    tables.callers.add({random.guid(), bossRule, person.id, nullptr, nullptr, "0301234567"});
    // The catch-all comes last at SortOrder 3, with RuleAction 1 and no destination group, unlike
    // the two rules above.
    tables.rules.add({random.guid(), ruleSet, "Everyone else to voice mail", 1, nullptr, 3});
}

// The first user always gets an address book and rule set. Each other user gets them with a 5%
// chance in large directories and 30% otherwise. workPhones must hold one entry per user in
// world.users order.
void addPersonalRules(World &world, const std::vector<std::string> &workPhones)
{
    PersonalTables tables(world.handle);
    Random &random = world.random;
    for (size_t index = 0; index < world.users.size(); ++index) {
        if (index > 0 && !random.chance(world.large ? 5 : 30))
            continue;
        std::vector<std::string> contacts;
        addAddressBook(world, tables, world.users[index], contacts);
        addTransferRules(world, tables, world.users[index], contacts, workPhones[index]);
    }
    // A caller whose directory entry has since been removed.
    tables.contacts.add({random.guid(), world.users.front().id, "Former Colleague", "Former", "Colleague", nullptr,
                         landmarks::deletedUser});
}

// Creates two broadcasts from stored stream files. The first is from the first user, current at
// demoNow (from two days before to five days after) and sent to both landmark locations. The
// second is from the second user, lasted one day, ended 29 days earlier and went only to the local
// location. This needs at least two users and two stream files.
void addBroadcasts(World &world)
{
    Inserter messages(world.handle, "orviadirdb.tbl_BroadcastMessage",
                      {"ObjectID", "SenderGlobalUserObjectID", "StreamFileObjectID", "Subject", "StartTime", "EndTime", "Priority"});
    Inserter recipients(world.handle, "orviadirdb.tbl_BroadcastMessageRecipient",
                        {"ObjectID", "BroadcastMessageObjectID", "MemberLocationObjectID"});
    const std::string holiday = world.random.guid();
    messages.add({holiday, world.users.front().id, world.streamFiles[0], "Office closed on Friday",
                  timestamp(demoNow - 2 * 86400), timestamp(demoNow + 5 * 86400), 1});
    recipients.add({world.random.guid(), holiday, landmarks::localLocation});
    recipients.add({world.random.guid(), holiday, landmarks::vmsLocation});
    const std::string fire = world.random.guid();
    messages.add({fire, world.users[1].id, world.streamFiles[1], "Fire drill at 11:00",
                  timestamp(demoNow - 30 * 86400), timestamp(demoNow - 29 * 86400), 2});
    recipients.add({world.random.guid(), fire, landmarks::localLocation});
}

} // namespace

// The notification pass must run first, because personal rules route calls to the work-phone
// devices it returns; broadcasts depend on neither pass.
void addPersonal(World &world)
{
    const std::vector<std::string> workPhones = addNotification(world);
    addPersonalRules(world, workPhones);
    addBroadcasts(world);
}

} // namespace demo::content
