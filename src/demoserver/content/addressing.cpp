/*
 * Writes the rows that make an object reachable, aliases, DTMF extensions and SMTP addresses,
 * through three inserters opened once in the constructor. Each table has one column per kind of
 * owner, and when() fills only the columns matching the Owner passed in, leaving the others null.
 */
#include "demoserver/content/addressing.h"

#include "demoserver/content/world.h"

namespace demo::content {

namespace {

Value when(bool condition, const std::string &id)
{
    return condition ? Value(id) : Value(nullptr);
}

} // namespace

Addressing::Addressing(World &world)
    : world_(world),
      aliases_(world.handle, "orviadirdb.tbl_Alias",
               {"ObjectID", "Alias", "Object_GlobalUserObjectID", "Object_DistributionListObjectID",
                "Object_ContactObjectID", "Object_UserObjectID"}),
      extensions_(world.handle, "orviadirdb.tbl_DtmfAccessId",
                  {"ObjectID", "DTMFAccessID", "PartitionObjectID", "IsPrimary", "Parent_SubscriberObjectID",
                   "Parent_HandlerObjectID", "Parent_DistributionListObjectID", "Parent_LocationObjectID",
                   "Parent_ContactObjectID", "Parent_GlobalUserObjectID"}),
      addresses_(world.handle, "orviadirdb.tbl_SmtpAddress",
                 {"ObjectID", "SMTPAddress", "Object_GlobalUserObjectID", "Object_DistributionListObjectID"})
{
}

void Addressing::alias(const std::string &alias, Owner owner, const std::string &id)
{
    // LocalUser and GlobalUser both go to the global user column; Handler, Subscriber, Location
    // and None leave every owner column null.
    const bool user = owner == Owner::LocalUser || owner == Owner::GlobalUser;
    // Object_UserObjectID stays empty: it was replaced by the global user column.
    aliases_.add({world_.random.guid(), alias, when(user, id), when(owner == Owner::List, id),
                  when(owner == Owner::Contact, id), nullptr});
}

std::string Addressing::extension(const std::string &digits, const std::string &partition, bool primary, Owner owner,
                                  const std::string &id)
{
    const std::string extension = world_.random.guid();
    const bool local = owner == Owner::LocalUser;
    // A LocalUser fills both the subscriber and the global user parent, so its id appears twice in
    // the row; the fresh guid is returned so callers can refer to the extension.
    extensions_.add({extension, digits, partition, primary, when(local || owner == Owner::Subscriber, id),
                     when(owner == Owner::Handler, id), when(owner == Owner::List, id),
                     when(owner == Owner::Location, id), when(owner == Owner::Contact, id),
                     when(local || owner == Owner::GlobalUser, id)});
    return extension;
}

void Addressing::mailAddress(const std::string &address, Owner owner, const std::string &id)
{
    // Every owner but List, None and Handler included, lands in the global user column.
    addresses_.add({world_.random.guid(), address, when(owner != Owner::List, id), when(owner == Owner::List, id)});
}

} // namespace demo::content
