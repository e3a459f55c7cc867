#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace settings {
class Settings;
}

namespace app {

// What the main window keeps in the per-user settings store: its place and size
// and the splitter in twips (section "Settings"), its options (section "Config").
struct MainSettings {
    double left = 1000;
    double top = 1000;
    double width = 10000;
    double height = 8500;
    double splitterTop = 2500;
    bool useTables = true;
    bool lockAlias = true;
    bool lockObjectId = true;
    bool showObjectId = true;
    bool showWhereClause = false;
    bool showDataAll = false;
    bool showDataTop100 = true;
    // Settings key and checked state of each product database item.
    QList<QPair<QString, bool>> databaseChecks;
};

// Reads the settings over `current`: a missing or malformed value leaves the
// current one. The data mode always comes back as top-100 whatever was stored.
MainSettings loadMainSettings(const settings::Settings &store, MainSettings current);

// Writes the settings. Place and size only when the window is not minimised, a
// width or height only above 10; the options always. Gives the message to show
// when the store refuses; saving stops there.
QString saveMainSettings(settings::Settings &store, const MainSettings &settings, bool minimised);

// The settings key of a product database menu item ("OrviaMbxDb1" is kept as
// "OrviaMbxDB1"); empty for the system databases.
QString databaseSettingKey(const QString &menuItem);

} // namespace app
