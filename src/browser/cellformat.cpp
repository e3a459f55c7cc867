#include "browser/cellformat.h"

#include "platform/db/adotype.h"

#include <charconv>
#include <cstring>

namespace browser {

namespace {

// Room for a number, a date or a fixed text: the longest a cell text gets
// beyond the value's own bytes.
constexpr qsizetype longestMadeText = 40;

char *copy(char *out, QByteArrayView bytes)
{
    if (!bytes.isEmpty())
        std::memcpy(out, bytes.data(), size_t(bytes.size()));
    return out + bytes.size();
}

// Text is written straight into the array, which grows once by the most the
// writer can take and is then cut to what it wrote: cheaper than growing it
// for every piece when this runs for every cell of a large load.
template <typename Write>
void appendBounded(QByteArray &out, qsizetype bound, Write write)
{
    const qsizetype start = out.size();
    out.resize(start + bound);
    char *const first = out.data() + start;
    out.truncate(start + (write(first) - first));
}

bool isControlChar(char c)
{
    return c == '\t' || c == '\n' || c == '\r';
}

bool isDigits(QByteArrayView text, qsizetype from, qsizetype count)
{
    if (from + count > text.size())
        return false;
    for (qsizetype i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

char *writeNumber(char *out, const db::Cell &cell, int adoType)
{
    if (adoType == db::ado::Boolean || cell.kind == db::Cell::Boolean) {
        return copy(out, (cell.kind == db::Cell::Real ? cell.real != 0 : cell.integer != 0)
                             ? QByteArrayView("True") : QByteArrayView("False"));
    }
    if (cell.kind == db::Cell::Integer)
        return std::to_chars(out, out + longestMadeText, cell.integer).ptr;
    // Significant digits as the single and double types print them; the
    // exponent marker upper case, as the program always showed it.
    const int digits = adoType == db::ado::Single ? 7 : 15;
    char *const last =
        std::to_chars(out, out + longestMadeText, cell.real, std::chars_format::general, digits).ptr;
    for (char *p = out; p != last; ++p) {
        if (*p == 'e')
            *p = 'E';
    }
    return last;
}

// Dates and times arrive as ISO text; a time alone sits on the zero day of the
// date type the program always formatted with.
// Null when the value holds neither a date nor a time.
char *writeDate(char *out, QByteArrayView value)
{
    QByteArrayView date;
    QByteArrayView hours = "00", minutes = "00", seconds = "00";
    bool timeFound = false;
    if (value.size() >= 10 && value[4] == '-' && value[7] == '-' && isDigits(value, 0, 4)
        && isDigits(value, 5, 2) && isDigits(value, 8, 2)) {
        date = value.first(10);
        value = value.sliced(10);
        if (!value.isEmpty() && (value[0] == ' ' || value[0] == 'T'))
            value = value.sliced(1);
    }
    if (value.size() >= 5 && value[2] == ':' && isDigits(value, 0, 2) && isDigits(value, 3, 2)) {
        timeFound = true;
        hours = value.sliced(0, 2);
        minutes = value.sliced(3, 2);
        if (value.size() >= 8 && value[5] == ':' && isDigits(value, 6, 2))
            seconds = value.sliced(6, 2);
    }
    if (date.isEmpty() && !timeFound)
        return nullptr;
    if (date.isEmpty())
        date = "1899-12-30";
    std::memcpy(out, date.data(), 10);
    out[10] = ':';
    std::memcpy(out + 11, hours.data(), 2);
    out[13] = '-';
    std::memcpy(out + 14, minutes.data(), 2);
    out[16] = '-';
    std::memcpy(out + 17, seconds.data(), 2);
    return out + 19;
}

bool isTextCell(const db::Cell &cell)
{
    return cell.kind != db::Cell::Integer && cell.kind != db::Cell::Real
        && cell.kind != db::Cell::Boolean;
}

// The single byte a Western code page gives for a character, or -1 when the
// character has none. Latin-1 covers most; the rest are the code page's extras
// in 0x80..0x9F.
int westernByte(char32_t c)
{
    if (c < 0x100)
        return int(c);
    struct Extra {
        char16_t character;
        quint8 byte;
    };
    static constexpr Extra extras[] = {
        {0x0152, 0x8C}, {0x0153, 0x9C}, {0x0160, 0x8A}, {0x0161, 0x9A}, {0x0178, 0x9F},
        {0x017D, 0x8E}, {0x017E, 0x9E}, {0x0192, 0x83}, {0x02C6, 0x88}, {0x02DC, 0x98},
        {0x2013, 0x96}, {0x2014, 0x97}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201A, 0x82},
        {0x201C, 0x93}, {0x201D, 0x94}, {0x201E, 0x84}, {0x2020, 0x86}, {0x2021, 0x87},
        {0x2022, 0x95}, {0x2026, 0x85}, {0x2030, 0x89}, {0x2039, 0x8B}, {0x203A, 0x9B},
        {0x20AC, 0x80}, {0x2122, 0x99},
    };
    for (const Extra &extra : extras) {
        if (extra.character == c)
            return extra.byte;
    }
    return -1;
}

// Decodes one UTF-8 sequence at `at`; returns its length, 0 when it is not valid
// (overlong forms, surrogates and values past U+10FFFF included).
int decodeUtf8(QByteArrayView text, qsizetype at, char32_t &character)
{
    const auto byte = [&](qsizetype i) { return quint8(text[i]); };
    const quint8 lead = byte(at);
    int length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        character = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, character = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, character = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, character = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        character = (character << 6) | (byte(at + i) & 0x3F);
    }
    if (character < minimum || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return 0;
    return length;
}

bool isValidUtf8(QByteArrayView text)
{
    char32_t character = 0;
    for (qsizetype at = 0; at < text.size();) {
        const int length = decodeUtf8(text, at, character);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

// Where the first byte above 127 is, the size when there is none. Eight bytes
// at a time: this looks at every byte of every short text loaded.
qsizetype firstHighByte(QByteArrayView text)
{
    const char *const begin = text.data();
    const char *const end = begin + text.size();
    const char *at = begin;
    for (; end - at >= 8; at += 8) {
        quint64 word;
        std::memcpy(&word, at, sizeof word);
        if (word & 0x8080808080808080ull)
            break;
    }
    while (at != end && quint8(*at) < 0x80)
        ++at;
    return at - begin;
}

// Writes at most as many bytes as the text has.
char *writeRepairedUtf8(char *out, QByteArrayView utf8)
{
    // Plain ASCII stays as it is, and so does the plain start of any text.
    const qsizetype plain = firstHighByte(utf8);
    char *last = copy(out, utf8.first(plain));
    if (plain == utf8.size())
        return last;
    // Each character back to the byte the code page read it from; the result is
    // the stored text only when those bytes are UTF-8 themselves. It is never
    // longer than the text it comes from. Most text with accents is plain text,
    // so the bytes are checked as they come and the first one out of place
    // ends the attempt.
    int continuations = 0; // still expected after a lead byte
    bool repaired = true;
    char32_t character = 0;
    for (qsizetype at = plain; at < utf8.size() && repaired;) {
        const int length = decodeUtf8(utf8, at, character);
        const int byte = length == 0 ? -1 : westernByte(character);
        if (byte < 0) {
            repaired = false;
        } else if (continuations > 0) {
            repaired = (byte & 0xC0) == 0x80;
            --continuations;
        } else if (byte >= 0xC2 && byte <= 0xF4) {
            continuations = byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
        } else {
            repaired = byte < 0x80;
        }
        *last++ = char(byte);
        at += length;
    }
    if (repaired && continuations == 0 && isValidUtf8(QByteArrayView(out, last - out)))
        return last;
    return copy(out, utf8);
}

} // namespace

void appendValueText(QByteArray &out, const db::Cell &cell, int adoType)
{
    if (cell.isNull())
        return;
    appendBounded(out, cellTextBound(cell), [&](char *at) {
        return isTextCell(cell) ? copy(at, cell.bytes) : writeNumber(at, cell, adoType);
    });
}

qsizetype cellTextBound(const db::Cell &cell)
{
    return qMax(cell.bytes.size(), longestMadeText);
}

char *writeCellText(char *out, const db::Cell &cell, int adoType)
{
    switch (adoType) {
    case db::ado::Binary:
    case db::ado::VarBinary:
    case db::ado::LongVarBinary:
        return copy(out, "{binary}");
    default:
        break;
    }
    if (cell.isNull())
        return out;
    if (!isTextCell(cell))
        return writeNumber(out, cell, adoType);
    switch (adoType) {
    case db::ado::BSTR:
    case db::ado::VarChar:
        return writeRepairedUtf8(out, stripLeadingControlChars(cell.bytes));
    case db::ado::LongVarChar:
    case db::ado::LongVarWChar:
        return copy(out, cell.bytes);
    case db::ado::Date:
    case db::ado::DBDate:
    case db::ado::DBTime:
    case db::ado::DBTimeStamp:
        if (char *end = writeDate(out, cell.bytes))
            return end;
        return copy(out, stripLeadingControlChars(cell.bytes));
    default:
        return copy(out, stripLeadingControlChars(cell.bytes));
    }
}

void appendCellText(QByteArray &out, const db::Cell &cell, int adoType)
{
    appendBounded(out, cellTextBound(cell), [&](char *at) { return writeCellText(at, cell, adoType); });
}

QByteArrayView stripLeadingControlChars(QByteArrayView utf8)
{
    qsizetype start = 0;
    while (start < utf8.size() && isControlChar(utf8[start]))
        ++start;
    return utf8.sliced(start);
}

QString StripControlChars(const QString &text, bool leadingOnly)
{
    const auto isControl = [](QChar c) {
        return c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
    };
    if (leadingOnly) {
        qsizetype start = 0;
        while (start < text.size() && isControl(text[start]))
            ++start;
        return text.mid(start);
    }
    QString result = text;
    result.removeIf(isControl);
    return result;
}

void appendRepairedUtf8(QByteArray &out, QByteArrayView utf8)
{
    appendBounded(out, utf8.size(), [&](char *at) { return writeRepairedUtf8(at, utf8); });
}

QString RepairUtf8(const QString &text)
{
    if (text.isEmpty())
        return {};
    QByteArray repaired;
    appendRepairedUtf8(repaired, text.toUtf8());
    return QString::fromUtf8(repaired);
}

} // namespace browser
