#pragma once

#include "demoserver/content/inserter.h"

#include <string>

namespace demo::content {

struct World;

// Who an alias, extension or mail address belongs to.
enum class Owner {
    None,
    LocalUser, // a user of this server: both subscriber and global user
    GlobalUser,
    Subscriber,
    Handler,
    List,
    Location,
    Contact,
};

// The ways of reaching an object, which users, lists, contacts, handlers and
// locations all have: aliases, extensions and mail addresses.
class Addressing final {
public:
    explicit Addressing(World &world);
    Q_DISABLE_COPY_MOVE(Addressing)

    void alias(const std::string &alias, Owner owner, const std::string &id);
    // Returns the extension's identifier.
    std::string extension(const std::string &digits, const std::string &partition, bool primary, Owner owner,
                          const std::string &id);
    void mailAddress(const std::string &address, Owner owner, const std::string &id);

private:
    World &world_;
    Inserter aliases_;
    Inserter extensions_;
    Inserter addresses_;
};

} // namespace demo::content
