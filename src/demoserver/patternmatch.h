#pragma once

#include <QByteArrayView>

// LIKE and MATCHES as the server evaluates them: letter case counts, "_"/"%"
// (LIKE) and "?"/"*"/"[...]" (MATCHES) work on whole characters of UTF-8
// text, and the escape character (a backslash unless another is given) makes
// the next pattern character literal.
namespace demo {

enum class PatternKind { Like, Matches };

bool matchPattern(QByteArrayView pattern, QByteArrayView text, PatternKind kind, char32_t escape = U'\\');

} // namespace demo
