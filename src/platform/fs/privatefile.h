#pragma once

#include <QString>

namespace platform::fs {

// Makes the file readable and writable by its owner only: created empty with
// those rights when missing, with group and others' rights taken away when
// present (the owner's own rights stay as they are). The folder must exist.
// False when the file could not be made or changed.
bool keepPrivate(const QString &path);

} // namespace platform::fs
