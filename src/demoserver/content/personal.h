#pragma once

namespace demo::content {

struct World;

// What users set up for themselves: notification devices and rules, message
// lamps, address books and personal call transfer rules; broadcast messages.
void addPersonal(World &world);

} // namespace demo::content
