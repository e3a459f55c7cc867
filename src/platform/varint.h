#pragma once

#include <QtGlobal>

// Unsigned numbers in 7-bit groups, low group first, the high bit set on every
// byte but the last: small lengths and counts take one byte. Used by the
// compact row stores of record sets and grids.
namespace platform::varint {

// Bytes a 64-bit number can take.
constexpr int longest = 10;

inline int size(quint64 value)
{
    int bytes = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++bytes;
    }
    return bytes;
}

// Writes the number at `out`; returns the byte after it.
inline char *write(char *out, quint64 value)
{
    while (value >= 0x80) {
        *out++ = char(quint8(value) | 0x80);
        value >>= 7;
    }
    *out++ = char(value);
    return out;
}

// Reads the number at `in`; returns the byte after it.
inline const char *read(const char *in, quint64 &value)
{
    value = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = quint8(*in++);
        value |= quint64(byte & 0x7f) << shift;
        if (byte < 0x80)
            return in;
    }
}

// Signed numbers near zero stay short: 0, -1, 1, -2, 2 … become 0, 1, 2, 3, 4 …
inline quint64 zigzag(qint64 value)
{
    return (quint64(value) << 1) ^ quint64(value >> 63);
}

inline qint64 unzigzag(quint64 value)
{
    return qint64(value >> 1) ^ -qint64(value & 1);
}

} // namespace platform::varint
