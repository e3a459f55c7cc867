/*
 * Stores and restores a window's position and size under the Settings section in twips. Each axis
 * is converted through the window's own logical DPI, so one stored place maps to pixels on any
 * screen density.
 */
#include "querytools/windows/windowplace.h"

#include "app/twips.h"
#include "platform/error.h"
#include "platform/settings/settings.h"

#include <QWidget>

namespace querytools {

namespace {

const QString section = QStringLiteral("Settings");

} // namespace

void placeWindow(QWidget &window, const settings::Settings &settings, const WindowPlaceKeys &keys)
{
    const double dpiX = window.logicalDpiX();
    const double dpiY = window.logicalDpiY();
    // A missing or unreadable key gives the fallback; for example, the left edge defaults to 1000
    // twips.
    auto read = [&](const char *key, float fallback) {
        return settings.number(section, QString::fromLatin1(key), fallback).value_or(fallback);
    };
    window.move(app::twipsToPixels(read(keys.left, 1000), dpiX), app::twipsToPixels(read(keys.top, 1000), dpiY));
    window.resize(app::twipsToPixels(read(keys.width, 10000), dpiX),
                  app::twipsToPixels(read(keys.height, 8500), dpiY));
}

void saveWindowPlace(const QWidget &window, settings::Settings &settings, const WindowPlaceKeys &keys)
{
    // A minimised window's geometry is not saved, so the last normal place stays stored.
    if (window.isMinimized())
        return;
    const double dpiX = window.logicalDpiX();
    const double dpiY = window.logicalDpiY();
    const QRect place = window.geometry();
    // Failures are swallowed. Keys written before the failing one keep their new values.
    try {
        settings.saveNumber(section, QString::fromLatin1(keys.left), float(app::pixelsToTwips(place.x(), dpiX)));
        settings.saveNumber(section, QString::fromLatin1(keys.top), float(app::pixelsToTwips(place.y(), dpiY)));
        settings.saveNumber(section, QString::fromLatin1(keys.width), float(app::pixelsToTwips(place.width(), dpiX)));
        settings.saveNumber(section, QString::fromLatin1(keys.height),
                            float(app::pixelsToTwips(place.height(), dpiY)));
    } catch (const platform::Error &) {
    }
}

} // namespace querytools
