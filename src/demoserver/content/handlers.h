#pragma once

namespace demo::content {

struct World;

// Call handlers with their greetings, menu entries, transfer rules and call
// actions; interview and directory handlers; owners; call routing rules.
void addHandlers(World &world);

} // namespace demo::content
