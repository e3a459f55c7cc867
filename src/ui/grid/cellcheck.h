#pragma once

#include <QtGlobal>

namespace ui {

// A cell's check box: none, or one in either state.
enum class CellCheck : quint8 { None, Unchecked, Checked };

} // namespace ui
