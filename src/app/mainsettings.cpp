/*
 * Loads and saves the main window's MainSettings through the settings store, with numbers under
 * "Settings" and flags under "Config". Loading starts from the given values and replaces only what
 * the store yields. Saving writes each key in turn and turns the first platform::Error into a
 * message text, skipping the keys after it. databaseSettingKey maps a database menu item to the
 * key its checked state is saved under.
 */
#include "app/mainsettings.h"

#include "platform/errorreport.h"
#include "platform/settings/settings.h"

namespace app {

namespace {

const QString settingsSection = QStringLiteral("Settings");
const QString configSection = QStringLiteral("Config");

// Options that count as set only when stored as exactly "True".
bool exactlyTrue(const settings::Settings &store, const QString &key)
{
    // The default "True" makes a missing key count as set. The comparison is case-sensitive, so a
    // stored "true" counts as unset.
    return store.get(configSection, key, QStringLiteral("True")) == QLatin1String("True");
}

void readNumber(const settings::Settings &store, const QString &key, double &value)
{
    // The current value, narrowed to float, is passed as the store's default; the field changes
    // only when the store gives a number.
    if (const auto number = store.number(settingsSection, key, float(value)))
        value = *number;
}

void readFlag(const settings::Settings &store, const QString &key, bool &value)
{
    if (const auto flag = store.flag(configSection, key, value))
        value = *flag;
}

} // namespace

QString databaseSettingKey(const QString &menuItem)
{
    // "OrviaMbxDb" is 10 characters long, so mid(10) keeps the suffix: "OrviaMbxDb12" gives
    // "OrviaMbxDB12".
    if (menuItem.startsWith(QLatin1String("OrviaMbxDb")))
        return QStringLiteral("OrviaMbxDB") + menuItem.mid(10);
    if (menuItem == QLatin1String("OrviaRptDb"))
        return QStringLiteral("OrviaRptDB");
    // These two keep their names unchanged; any other item gives an empty key.
    if (menuItem == QLatin1String("OrviaDirDB") || menuItem == QLatin1String("OrviaDynDB"))
        return menuItem;
    return {};
}

MainSettings loadMainSettings(const settings::Settings &store, MainSettings current)
{
    // current was taken by value and is moved from here, so the caller's object is not touched.
    MainSettings s = std::move(current);
    readNumber(store, QStringLiteral("MainLeft"), s.left);
    readNumber(store, QStringLiteral("MainTop"), s.top);
    readNumber(store, QStringLiteral("MainWidth"), s.width);
    readNumber(store, QStringLiteral("MainHeight"), s.height);
    readNumber(store, QStringLiteral("SplitterPos"), s.splitterTop);
    s.useTables = exactlyTrue(store, QStringLiteral("UseTables"));
    s.lockAlias = exactlyTrue(store, QStringLiteral("LockAlias"));
    s.lockObjectId = exactlyTrue(store, QStringLiteral("LockObjectID"));
    s.showObjectId = exactlyTrue(store, QStringLiteral("ShowObjectID"));
    readFlag(store, QStringLiteral("ShowWHEREClause"), s.showWhereClause);
    readFlag(store, QStringLiteral("ShowAllData"), s.showDataAll);
    // Every run starts limited to the first 100 rows, whatever was saved.
    s.showDataAll = false;
    s.showDataTop100 = true;
    return s;
}

QString saveMainSettings(settings::Settings &store, const MainSettings &s, bool minimised)
{
    try {
        // When minimised, the stored place, size and splitter stay as they were.
        if (!minimised) {
            store.saveNumber(settingsSection, QStringLiteral("MainLeft"), float(s.left));
            store.saveNumber(settingsSection, QStringLiteral("MainTop"), float(s.top));
            // A width or height of 10 or less is skipped, so the stored value stays.
            if (s.width > 10)
                store.saveNumber(settingsSection, QStringLiteral("MainWidth"), float(s.width));
            if (s.height > 10)
                store.saveNumber(settingsSection, QStringLiteral("MainHeight"), float(s.height));
            store.saveNumber(settingsSection, QStringLiteral("SplitterPos"), float(s.splitterTop));
        }
        store.saveFlag(configSection, QStringLiteral("UseTables"), s.useTables);
        store.saveFlag(configSection, QStringLiteral("LockAlias"), s.lockAlias);
        store.saveFlag(configSection, QStringLiteral("LockObjectID"), s.lockObjectId);
        store.saveFlag(configSection, QStringLiteral("ShowObjectID"), s.showObjectId);
        store.saveFlag(configSection, QStringLiteral("ShowWHEREClause"), s.showWhereClause);
        // Each database item is saved under the key it carries, in list order.
        for (const auto &[key, checked] : s.databaseChecks)
            store.saveFlag(configSection, key, checked);
        store.saveFlag(configSection, QStringLiteral("ShowAllData"), s.showDataAll);
        store.saveFlag(configSection, QStringLiteral("ShowDataTop100"), s.showDataTop100);
    } catch (const platform::Error &error) {
        // The key that failed and every key after it keep their stored values; the error becomes
        // the message text under the routine name "SaveSettings".
        return platform::trappedErrorText(error.number(), error.description(),
                                          QStringLiteral("SaveSettings"), platform::Owner::Module,
                                          QStringLiteral("Module1"));
    }
    return {};
}

} // namespace app
