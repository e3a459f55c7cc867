#pragma once

namespace demo::content {

struct World;

// Locations, partitions and search spaces, time zones, classes of service,
// restriction tables, credential policies and schedules.
void addOrganisation(World &world);

} // namespace demo::content
