/*
 * Matches UTF-8 text against a LIKE or MATCHES pattern one code point at a time, reading both as
 * bytes. readStep reads the next pattern element as a literal, a single-character wildcard, a run
 * wildcard or a bracketed set, and inSet tests a character against such a set. matchPattern walks
 * the pattern and the text together and remembers the latest run wildcard, so it can retry from
 * there when a later step fails.
 */
#include "demoserver/patternmatch.h"

namespace demo {

namespace {

// The code point at `position`, moving `position` past it. Bytes that are not
// valid UTF-8 count as one character each.
char32_t decode(QByteArrayView text, qsizetype &position)
{
    // position must lie inside text. Example: the bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9.
    const unsigned char lead = static_cast<unsigned char>(text[position]);
    int extra = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
    }
    // A byte that starts no sequence, or a sequence cut off by the end of the text, is returned as
    // a character on its own.
    if (extra == 0 || position + extra >= text.size()) {
        ++position;
        return lead;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char next = static_cast<unsigned char>(text[position + i]);
        // A lead byte followed by a non-continuation byte is likewise one character, and the next
        // call starts at the byte after it.
        if ((next & 0xC0) != 0x80) {
            ++position;
            return lead;
        }
        code = (code << 6) | (next & 0x3F);
    }
    position += 1 + extra;
    return code;
}

// One step of a pattern: what it matches.
struct Step {
    enum Kind { Literal, AnyOne, AnyRun, Set } kind = Literal;
    char32_t literal = 0;
    qsizetype setStart = 0; // Set: the bytes between "[" and "]"
    qsizetype setEnd = 0;
    qsizetype next = 0;     // where the following step starts
};

Step readStep(QByteArrayView pattern, qsizetype position, PatternKind kind, char32_t escape)
{
    Step step;
    char32_t c = decode(pattern, position);
    // An escape followed by a character makes that character a literal step, even "%" or "["; an
    // escape at the very end is read as an ordinary character.
    if (c == escape && position < pattern.size()) {
        step.literal = decode(pattern, position);
        step.next = position;
        return step;
    }
    if (kind == PatternKind::Like) {
        if (c == U'%')
            step.kind = Step::AnyRun;
        else if (c == U'_')
            step.kind = Step::AnyOne;
    } else if (c == U'*') {
        step.kind = Step::AnyRun;
    } else if (c == U'?') {
        step.kind = Step::AnyOne;
    } else if (c == U'[') {
        // The search starts one byte past the first character of the set; without any closing "]"
        // the "[" falls through and is matched as a literal.
        const qsizetype close = pattern.indexOf(']', position + 1); // "[]...]" lists "]" first
        if (close > position) {
            step.kind = Step::Set;
            step.setStart = position;
            step.setEnd = close;
            step.next = close + 1;
            return step;
        }
    }
    step.literal = c;
    step.next = position;
    return step;
}

bool inSet(QByteArrayView pattern, const Step &step, char32_t c)
{
    qsizetype position = step.setStart;
    bool negated = false;
    // A leading "^" negates the set, so "[^0-9]" matches any character that is not a digit.
    if (position < step.setEnd && pattern[position] == '^') {
        negated = true;
        ++position;
    }
    bool found = false;
    while (position < step.setEnd) {
        const char32_t low = decode(pattern, position);
        char32_t high = low;
        // A "-" forms a range only when a character follows it inside the set; a "-" at the end is
        // listed as itself.
        if (position + 1 < step.setEnd && pattern[position] == '-') {
            ++position;
            high = decode(pattern, position);
        }
        if (c >= low && c <= high)
            found = true;
    }
    return found != negated;
}

} // namespace

bool matchPattern(QByteArrayView pattern, QByteArrayView text, PatternKind kind, char32_t escape)
{
    qsizetype p = 0;
    qsizetype t = 0;
    qsizetype runPattern = -1; // after the last AnyRun, for backtracking
    qsizetype runText = 0;
    while (t < text.size()) {
        if (p < pattern.size()) {
            const Step step = readStep(pattern, p, kind, escape);
            if (step.kind == Step::AnyRun) {
                p = step.next;
                runPattern = p;
                runText = t;
                continue;
            }
            qsizetype after = t;
            const char32_t c = decode(text, after);
            const bool matches = step.kind == Step::AnyOne || (step.kind == Step::Set && inSet(pattern, step, c))
                                 || (step.kind == Step::Literal && step.literal == c);
            if (matches) {
                p = step.next;
                t = after;
                continue;
            }
        }
        // On a mismatch, or when the pattern ends with text still left, matching restarts just
        // after the last run wildcard, which now takes one more character; with no run seen, the
        // match fails. Example: LIKE "a%c" against "abc" first tries "c" against "b" and then
        // against "c".
        if (runPattern < 0)
            return false;
        decode(text, runText);
        p = runPattern;
        t = runText;
    }
    // Once the text is used up, only run wildcards may remain in the pattern, so an empty text
    // matches "" or "%%" but not "_".
    while (p < pattern.size()) {
        const Step step = readStep(pattern, p, kind, escape);
        if (step.kind != Step::AnyRun)
            return false;
        p = step.next;
    }
    return true;
}

} // namespace demo
