/*
 * Picks the screen a saved rectangle overlaps most, then shrinks and shifts the rectangle to lie
 * inside it.
 */
#include "app/windowplace.h"

#include <algorithm>

namespace app {

QRect fitToScreens(const QRect &saved, const QList<QRect> &screens)
{
    if (screens.isEmpty() || saved.isEmpty())
        return saved;
    QRect screen = screens.first();
    // Starting at zero with a strict comparison keeps the first screen when nothing overlaps, and
    // the earlier screen on a tie.
    qint64 bestOverlap = 0;
    for (const QRect &candidate : screens) {
        const QRect overlap = candidate.intersected(saved);
        const qint64 area = qint64(overlap.width()) * overlap.height();
        if (area > bestOverlap) {
            bestOverlap = area;
            screen = candidate;
        }
    }
    const int width = std::min(saved.width(), screen.width());
    const int height = std::min(saved.height(), screen.height());
    // Example: on a screen from 0, 1920 wide, a saved left of 1800 and width 400 clamps to 1920 -
    // 400 = 1520.
    const int left = std::clamp(saved.left(), screen.left(), screen.left() + screen.width() - width);
    const int top = std::clamp(saved.top(), screen.top(), screen.top() + screen.height() - height);
    return {left, top, width, height};
}

} // namespace app
