#pragma once

#include <cmath>

namespace app {

// Window measures are kept in twips: 1440 to the logical inch, so 15 to a pixel
// at 96 dots per inch.
inline int twipsToPixels(double twips, double dotsPerInch)
{
    return int(std::lround(twips * dotsPerInch / 1440.0));
}

inline double pixelsToTwips(double pixels, double dotsPerInch)
{
    return pixels * 1440.0 / dotsPerInch;
}

} // namespace app
