#pragma once

namespace demo::content {

struct World;

// The configuration tree: folders under "System" and the values in them.
void addConfiguration(World &world);

} // namespace demo::content
