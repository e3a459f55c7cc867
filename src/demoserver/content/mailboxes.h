#pragma once

namespace demo::content {

struct World;

// The three mailbox stores, the map of mailboxes to stores, and the
// mailboxes, folders and messages in each store.
void addMailboxes(World &world);

} // namespace demo::content
