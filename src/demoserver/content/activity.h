#pragma once

namespace demo::content {

struct World;

// What the running server records: the state of ports, lamps and queues in
// the dynamic database, and call history, usage and audit records in the
// report database.
void addActivity(World &world);

} // namespace demo::content
