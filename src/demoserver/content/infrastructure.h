#pragma once

namespace demo::content {

struct World;

// Telephone systems, port groups and ports, the servers of the installation,
// and the outside services they use.
void addInfrastructure(World &world);

} // namespace demo::content
