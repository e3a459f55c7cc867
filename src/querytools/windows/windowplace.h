#pragma once

class QWidget;

namespace settings {
class Settings;
}

namespace querytools {

// The settings keys (section "Settings", twips) a window keeps its place under.
struct WindowPlaceKeys {
    const char *left;
    const char *top;
    const char *width;
    const char *height;
};

// Places the window where it was last closed; 1000, 1000, 10000 × 8500 twips
// the first time.
void placeWindow(QWidget &window, const settings::Settings &settings, const WindowPlaceKeys &keys);

// Keeps the window's place unless it is minimised; a store that cannot be
// written is not reported, the window closes all the same.
void saveWindowPlace(const QWidget &window, settings::Settings &settings, const WindowPlaceKeys &keys);

} // namespace querytools
