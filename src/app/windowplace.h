#pragma once

#include <QList>
#include <QRect>

namespace app {

// A saved window place (pixels, as the settings give it at the present scale)
// put on a screen that exists now: on the screen it overlaps most, or on the
// first screen when it overlaps none; no larger than that screen and wholly
// inside it. `screens` are the screens' available areas; without any the
// place stays as saved.
QRect fitToScreens(const QRect &saved, const QList<QRect> &screens);

} // namespace app
