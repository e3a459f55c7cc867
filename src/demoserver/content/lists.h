#pragma once

namespace demo::content {

struct World;

// Distribution lists with their members, and sets of lists.
void addLists(World &world);

} // namespace demo::content
