#pragma once

namespace demo::content {

struct World;

// Users with their aliases, extensions, credentials and addresses; user
// templates; users of the networked location; system contacts.
void addPeople(World &world);

} // namespace demo::content
