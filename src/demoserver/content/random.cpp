/*
 * A deterministic pseudo-random source for the demo content. The constructor mixes the seed into a
 * 64-bit state, next() advances and scrambles it, and below, between, chance, guid and pick all
 * draw from next(). Every call uses up output, so what one caller sees depends on all earlier
 * calls on the same object.
 */
#include "demoserver/content/random.h"

namespace demo::content {

// The added constant means that seed 0 still starts from a nonzero state.
Random::Random(quint64 seed) : state_(seed * 0x9e3779b97f4a7c15ULL + 0x632be59bd9b4e019ULL) {}

// splitmix64: tiny, fast and well mixed enough for made-up data.
quint64 Random::next()
{
    quint64 z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int Random::below(int bound)
{
    // Reduces the 64-bit output modulo bound, so below(4) yields 0 to 3.
    return static_cast<int>(next() % static_cast<quint64>(bound));
}

int Random::between(int low, int high)
{
    // between(2, 5) calls below(4) and adds 2, giving 2 to 5.
    return low + below(high - low + 1);
}

bool Random::chance(int percent)
{
    // chance(30) is true when below(100) lands in 0 to 29, which is 30 of the 100 outcomes;
    // chance(0) is never true and chance(100) always is.
    return below(100) < percent;
}

// Two next() calls supply 32 hex digits, the first 16 from high and the rest from low, each taken
// four bits at a time from the low end. The dashes already placed at positions 8, 13, 18 and 23
// are skipped.
std::string Random::guid()
{
    static constexpr char digits[] = "0123456789abcdef";
    const quint64 high = next();
    const quint64 low = next();
    std::string text(36, '-');
    int nibble = 0;
    for (size_t position = 0; position < text.size(); ++position) {
        if (position == 8 || position == 13 || position == 18 || position == 23)
            continue;
        const quint64 word = nibble < 16 ? high : low;
        int value = static_cast<int>((word >> ((nibble % 16) * 4)) & 0xf);
        // At position 19 a drawn digit keeps only its low two bits under 8, so 0xd becomes 9 and
        // every result lies between 8 and b.
        if (position == 14)
            value = 4; // version 4: random
        else if (position == 19)
            value = 8 | (value & 3); // the standard variant
        text[position] = digits[value];
        ++nibble;
    }
    return text;
}

} // namespace demo::content
