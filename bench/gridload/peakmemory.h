#pragma once

#include <QtGlobal>

// The process's resident memory, from /proc/self/status, in bytes.
namespace peakmemory {

qint64 resident();
qint64 peak();
// Starts the peak again from the current resident size; false when the system
// does not allow it (the peak then still holds earlier highs).
bool resetPeak();

} // namespace peakmemory
