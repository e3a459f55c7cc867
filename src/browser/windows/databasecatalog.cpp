#include "browser/windows/databasecatalog.h"

#include "app/connectionparameters.h"
#include "app/connectionstring.h"
#include "app/orviaversion.h"
#include "app/windows/frmremoteconnection.h"
#include "browser/windows/tabledataview.h"
#include "browser/catalogstatements.h"
#include "dictionary/databaselist.h"
#include "dictionary/dictionaryfolder.h"
#include "dictionary/dictionaryloader.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/errorreport.h"
#include "platform/paths.h"
#include "ui/dialogs/dialogs.h"
#include "ui/grid/grid.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace app {

DatabaseCatalog::DatabaseCatalog(const MainWindowParts &parts, xml::Document &xmlDictionary,
                                 TableDataView &dataView, QObject *parent)
    : QObject(parent), parts_(parts), xmlDictionary_(xmlDictionary), dataView_(dataView)
{
    for (QAction *database : parts_.menus.databaseItems) {
        database->setEnabled(true);
        connect(database, &QAction::triggered, this, [this, database] { database_Click(database); });
    }
    connect(parts_.menus.mnuUseTables, &QAction::triggered, this,
            [this](bool checked) { mnuUseTablesOrViews_Click(parts_.menus.mnuUseTables, checked); });
    connect(parts_.menus.mnuUseViews, &QAction::triggered, this,
            [this](bool checked) { mnuUseTablesOrViews_Click(parts_.menus.mnuUseViews, checked); });
    connect(parts_.controls.timerKeepAlive, &QTimer::timeout, this,
            &DatabaseCatalog::timerKeepAlive_Timer);
    // A new row and a click on the shown row alike: re-selecting shows nothing new.
    const auto showSelected = [this] {
        bool newTable = true;
        dataView_.UpdateTableInformation(newTable);
    };
    connect(parts_.controls.gridTables, &ui::Grid::rowColChange, this, showSelected);
    connect(parts_.controls.gridTables, &ui::Grid::click, this, showSelected);
}

void DatabaseCatalog::ClearDatabaseChecks()
{
    for (QAction *database : parts_.menus.databaseItems)
        database->setChecked(false);
}

void DatabaseCatalog::database_Click(QAction *item)
{
    ClearDatabaseChecks();
    item->setChecked(true);
    bool reconnect = true;
    InitalizeDB(reconnect);
}

void DatabaseCatalog::mnuUseTablesOrViews_Click(QAction *clicked, bool checked)
{
    // The two items always toggle as a pair.
    QAction *other =
        clicked == parts_.menus.mnuUseTables ? parts_.menus.mnuUseViews : parts_.menus.mnuUseTables;
    other->setChecked(!checked);
    bool reconnect = false;
    InitalizeDB(reconnect);
}

bool DatabaseCatalog::InitalizeDB(bool &reconnect)
{
    // During start-up the window is not shown yet and its own splash is up.
    const WaitIndicator wait(parts_, parts_.window.isVisible());
    parts_.controls.cmdBack->setEnabled(false);
    for (auto *recordset : {&parts_.tableList, &parts_.columnList, &parts_.tableData}) {
        if (*recordset)
            (*recordset)->close();
    }
    // Whatever the new list shows first is shown afresh.
    dataView_.forgetShownTable();

    ConnectionParameters &parameters = parts_.services.parameters;
    if (const dictionary::DatabaseInfo *database = parts_.checkedDatabase())
        parameters.strDatabase = database->databaseName;
    try {
        if (reconnect)
            parts_.services.login.UpdateConnectionString();
        SetupMBxDBTables();
        chooseDictionaryFile();
        openTableList();
        loadDictionary();
    } catch (const db::Error &error) {
        reportFailure(error.number(), error.description());
        return false;
    } catch (const platform::Error &error) {
        reportFailure(error.number(), error.description());
        return false;
    }
    emit databaseInitialised();
    showFirstTable();
    return true;
}

void DatabaseCatalog::reportFailure(long number, const QString &description)
{
    // Nothing of the old database stays on screen as if it were the new one.
    parts_.controls.gridTables->setRows(1);
    parts_.controls.gridTables->setCols(0);
    dataView_.clear();
    emit databaseInitialised();
    ui::Dialogs &dialogs = parts_.services.dialogs;
    dialogs.message(maskPasswords(
        platform::trappedErrorText(number, description, QStringLiteral("InitalizeDB"),
                                   platform::Owner::Form, QStringLiteral("frmMain"),
                                   platform::Lead::ErrorColon)
        + QStringLiteral(".  Using connection string=")
        + parts_.services.parameters.strConnectionString));
    dialogs.message(QStringLiteral("Refer to the help file for connection instructions."));
}

void DatabaseCatalog::SetupMBxDBTables()
{
    const auto stores = dictionary::mailboxDatabases();
    for (size_t store = 1; store < stores.size(); ++store)
        parts_.menus.databaseItem(stores[store].menuItem)->setVisible(false);

    ConnectionParameters &parameters = parts_.services.parameters;
    db::Recordset storeMap;
    storeMap.open(browser::mailboxStoreStatement(), parameters.driver,
                  mailboxDiscoveryConnectionString(parts_.services.login.fields()),
                  db::CursorLocation::Client);
    const qint64 count = storeMap.recordCount();
    storeMap.close();
    if (count < 1) {
        parts_.services.dialogs.message(browser::noMailboxStoresMessage());
        return;
    }
    for (const QString &item : browser::mailboxMenuItemsToShow(count))
        parts_.menus.databaseItem(item)->setVisible(true);
}

void DatabaseCatalog::chooseDictionaryFile()
{
    bSystemDatabase_ = false;
    const OrviaVersion &version = parts_.services.version;
    strDataDictionaryPath_ = dictionary::strGetDataDictionaryFolder(
        [&version](quint16 major, quint16 minor, quint16 build, quint16 revision) {
            return version.bIsVersionGreaterThanOrEqualTo(qint16(major), qint16(minor),
                                                          qint16(build), qint16(revision));
        },
        parts_.services.paths.dataDir());
    const std::optional<dictionary::DataDictionaryInfo> info =
        dictionary::strFetchCurrentDataDictionaryInfo([this](const QString &menuItem) {
            const QAction *item = parts_.menus.databaseItem(menuItem);
            return item && item->isChecked();
        });
    if (!info) {
        parts_.services.dialogs.message(dictionary::invalidDatabaseSelectionMessage());
        return;
    }
    bSystemDatabase_ = info->systemDatabase;
    strDataDictionaryPath_ += info->dictionaryFile;
}

void DatabaseCatalog::openTableList()
{
    auto list = std::make_unique<db::Recordset>();
    list->open(browser::tableListStatement(bSystemDatabase_,
                                           parts_.menus.mnuUseViews->isChecked()),
               parts_.services.parameters.cnMain, db::CursorLocation::Client);
    parts_.tableList = std::move(list);
    ui::Grid &tables = *parts_.controls.gridTables;
    tables.bindRecordset(*parts_.tableList);
    tables.setColHidden(tables.colIndex(QStringLiteral("tabid")), true);
    tables.autoSize(0, 0);
    parts_.tableList->moveFirst();
}

void DatabaseCatalog::loadDictionary()
{
    // Without a file name (a system database) nothing is loaded and the
    // previous dictionary stays.
    if (strDataDictionaryPath_.isEmpty() || strDataDictionaryPath_.endsWith(QLatin1Char('/')))
        return;
    if (dictionary::loadDataDictionary(xmlDictionary_, strDataDictionaryPath_,
                                       parts_.services.paths.dataDir())
        == dictionary::LoadResult::ParseError)
        parts_.services.dialogs.message(dictionary::xmlProblemMessage());
}

void DatabaseCatalog::showFirstTable()
{
    bool newTable = true;
    dataView_.UpdateTableInformation(newTable);
    QApplication::processEvents();
    ui::Grid &tables = *parts_.controls.gridTables;
    tables.setColHidden(tables.colIndex(QStringLiteral("tabid")), true);
    if (tables.rows() > 1)
        tables.setRow(1);
}

void DatabaseCatalog::timerKeepAlive_Timer()
{
    // A connection of its own from the shared string; failures are silent.
    try {
        db::Recordset alive;
        alive.open(browser::keepAliveStatement(), parts_.services.parameters.driver,
                   parts_.services.parameters.strConnectionString, db::CursorLocation::Client);
        alive.close();
    } catch (const db::Error &) {
    }
}

QString DatabaseCatalog::strGetTabID(const QString &table)
{
    try {
        db::Recordset found;
        found.open(browser::tabIdStatement(table), parts_.services.parameters.cnMain,
                   db::CursorLocation::Client);
        if (found.eof())
            return {};
        return found.field(QStringLiteral("tabid")).text();
    } catch (const db::Error &) {
        return {};
    }
}

} // namespace app
