/*
 * Creates the demo distribution lists and their members. ListTables opens the list and member
 * inserters and an Addressing once, and ListBuilder uses them for every list. Each list gets an
 * alias, an extension from a running counter and a mail address. addLists must run after
 * world.users and world.contacts are filled. It uses the first two users and at least four
 * department lists, and it adds members that refer to deleted landmarks, plus one that refers to
 * nothing.
 */
#include "demoserver/content/lists.h"

#include "demoserver/content/addressing.h"
#include "demoserver/content/inserter.h"
#include "demoserver/content/landmarks.h"
#include "demoserver/content/names.h"
#include "demoserver/content/timestamp.h"
#include "demoserver/content/world.h"

#include <algorithm>
#include <cctype>

namespace demo::content {

namespace {

struct ListTables {
    explicit ListTables(World &world)
        : lists(world.handle, "orviadirdb.tbl_DistributionList",
                {"ObjectID", "DisplayName", "LocationObjectID", "PartitionObjectID", "OwnerUserObjectID",
                 "IsPublic", "IsSystem", "AllowContacts", "CreationTime"}),
          members(world.handle, "orviadirdb.tbl_DistributionListMember",
                  {"ObjectID", "DistributionListObjectID", "MemberUserObjectID", "MemberDistributionListObjectID",
                   "MemberContactObjectID", "CreationTime"}),
          addressing(world)
    {
    }

    Inserter lists, members;
    Addressing addressing;
};

// Keeps letters and digits in lower case and appends "list". For example, "All Users" gives
// "alluserslist" and "Team Leads" gives "teamleadslist".
std::string aliasOf(const std::string &name)
{
    std::string alias;
    for (char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            alias += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return alias + "list";
}

class ListBuilder final {
public:
    ListBuilder(World &world, ListTables &tables, qint64 firstExtension)
        : world_(world), tables_(tables), nextExtension_(firstExtension)
    {
    }

    // Every list is created in world.partitions[2] and is public; whether it allows contacts is
    // decided by random.chance. Extensions follow creation order: in the small world "All Users"
    // gets 3001 and "Undeliverable Messages" 3002.
    std::string add(const std::string &id, const std::string &name, bool system, const std::string &owner)
    {
        Random &random = world_.random;
        tables_.lists.add({id, name, landmarks::localLocation, world_.partitions[2], optional(owner), 1,
                           system ? 1 : 0, random.chance(30) ? 1 : 0,
                           timestamp(demoNow - random.between(50, 1000) * 86400)});
        const std::string alias = aliasOf(name);
        tables_.addressing.alias(alias, Owner::List, id);
        tables_.addressing.extension(std::to_string(nextExtension_++), world_.partitions[2], true, Owner::List, id);
        tables_.addressing.mailAddress(alias + "@example.org", Owner::List, id);
        world_.lists.push_back(id);
        return id;
    }

    // The kind string decides which of the three member columns gets the id. Any other kind, such
    // as "none", leaves all three null.
    void member(const std::string &list, const char *kind, const std::string &member)
    {
        const std::string type(kind);
        tables_.members.add({world_.random.guid(), list,
                             type == "user" ? optional(member) : Value(nullptr),
                             type == "list" ? optional(member) : Value(nullptr),
                             type == "contact" ? optional(member) : Value(nullptr),
                             timestamp(demoNow - world_.random.between(1, 500) * 86400)});
    }

private:
    World &world_;
    ListTables &tables_;
    qint64 nextExtension_;
};

} // namespace

void addLists(World &world)
{
    ListTables tables(world);
    // Large worlds number list extensions from 600001, others from 3001.
    ListBuilder builder(world, tables, world.large ? 600001 : 3001);
    Random &random = world.random;
    // Anna is simply the first user; she owns the undeliverable, "Team Leads" and "Key Suppliers"
    // lists.
    const std::string &anna = world.users.front().id;

    // "All Users" has no owner and has every user in world.users as a member.
    builder.add(landmarks::allUsersList, "All Users", true, {});
    for (const Person &person : world.users)
        builder.member(landmarks::allUsersList, "user", person.id);
    builder.add(landmarks::undeliverableList, "Undeliverable Messages", true, anna);
    builder.member(landmarks::undeliverableList, "user", anna);
    builder.member(landmarks::undeliverableList, "user", world.users[1].id);

    std::vector<std::string> departmentLists;
    // One list per department, owned by a randomly picked user and holding the users of that
    // department.
    for (std::string_view department : names::departments()) {
        const std::string id = builder.add(random.guid(), std::string(department) + " Team", false,
                                           random.pick(world.users).id);
        departmentLists.push_back(id);
        for (const Person &person : world.users) {
            if (person.department == department)
                builder.member(id, "user", person.id);
        }
    }
    const std::string managers = builder.add(random.guid(), "Team Leads", false, anna);
    // "Team Leads" holds the first four department lists as nested lists, so names::departments()
    // must yield at least four.
    for (size_t index = 0; index < 4; ++index)
        builder.member(managers, "list", departmentLists[index]);
    const std::string suppliers = builder.add(random.guid(), "Key Suppliers", false, anna);
    // Takes at most the first six contacts and copes with fewer.
    for (size_t index = 0; index < world.contacts.size() && index < 6; ++index)
        builder.member(suppliers, "contact", world.contacts[index]);

    // Members left behind when a list and a user were deleted, and one that
    // lost its member altogether.
    builder.member(managers, "list", landmarks::deletedList);
    builder.member(managers, "user", landmarks::deletedUser);
    builder.member(managers, "none", {});

    // One list set gathers every department list.
    Inserter sets(world.handle, "orviadirdb.tbl_DistributionListSet", {"ObjectID", "DisplayName", "Description"});
    Inserter setMembers(world.handle, "orviadirdb.tbl_DistributionListSetMember",
                        {"ObjectID", "DistributionListSetObjectID", "DistributionListObjectID"});
    const std::string set = random.guid();
    sets.add({set, "Department Lists", "The lists kept in step with the staff records."});
    for (const std::string &list : departmentLists)
        setMembers.add({random.guid(), set, list});
}

} // namespace demo::content
