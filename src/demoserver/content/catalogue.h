#pragma once

namespace demo::content {

struct World;

// Fixed lists the server ships with: conversations, audio formats, recordings,
// roles and privileges, texts, the administration menu, version records.
void addCatalogue(World &world);

} // namespace demo::content
