#pragma once

struct sqlite3;

// The server's own SQL behaviour on a demo handle: LIKE with letter case
// counting, GLOB with MATCHES rules, lower() and upper() for every alphabet,
// informix_cast() for "::" casts, nvl().
namespace demo {

void registerFunctions(sqlite3 *handle);

} // namespace demo
