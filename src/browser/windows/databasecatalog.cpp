/*
 * Wires the main window's database menu items, the tables and views items, the keep-alive timer
 * and the table grid to switching the database and showing the selected table. InitalizeDB runs a
 * fixed sequence: close both record sets, forget the shown table, optionally rebuild the
 * connection string, set up the mailbox menu items, choose the dictionary file, open the table
 * list into the grid, load the dictionary, then signal and show the first table.
 * chooseDictionaryFile sets bSystemDatabase_ and the dictionary path, which openTableList and
 * loadDictionary then read. tableList_ owns the record set behind the table grid. A
 * platform::Error in any step goes to reportFailure.
 */
#include "browser/windows/databasecatalog.h"

#include "app/connectionstring.h"
#include "app/session.h"
#include "app/windows/frmremoteconnection.h"
#include "browser/catalogstatements.h"
#include "browser/windows/gridloading.h"
#include "browser/windows/tabledataview.h"
#include "dictionary/databaselist.h"
#include "dictionary/dictionaryfolder.h"
#include "dictionary/dictionaryloader.h"
#include "platform/db/recordset.h"
#include "platform/errorreport.h"
#include "platform/paths.h"
#include "ui/dialogs/dialogs.h"
#include "ui/grid/grid.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace browser {

using app::Session;

DatabaseCatalog::DatabaseCatalog(const app::MainWindowParts &parts, TableDataView &dataView,
                                 QObject *parent)
    : QObject(parent), parts_(parts), dataView_(dataView)
{
    // The menus have made the clicked database or list mode the session's own.
    const auto reinitialise = [this](bool reconnect) {
        return [this, reconnect] {
            // InitalizeDB takes its flag by non-const reference, so a local copy is passed; the
            // lambda's captured value cannot bind to it.
            bool again = reconnect;
            InitalizeDB(again);
        };
    };
    // Every database item is enabled and reconnects; the tables and views items below only re-list
    // with the current connection string.
    for (QAction *database : parts_.menus.databaseItems) {
        database->setEnabled(true);
        connect(database, &QAction::triggered, this, reinitialise(true));
    }
    connect(parts_.menus.mnuUseTables, &QAction::triggered, this, reinitialise(false));
    connect(parts_.menus.mnuUseViews, &QAction::triggered, this, reinitialise(false));
    connect(parts_.controls.timerKeepAlive, &QTimer::timeout, this,
            &DatabaseCatalog::timerKeepAlive_Timer);
    // A new row and a click on the shown row alike: re-selecting shows nothing new.
    const auto showSelected = [this] {
        // UpdateTableInformation also takes a reference, hence the local flag.
        bool newTable = true;
        dataView_.UpdateTableInformation(newTable);
    };
    connect(parts_.controls.gridTables, &ui::Grid::rowColChange, this, showSelected);
    connect(parts_.controls.gridTables, &ui::Grid::click, this, showSelected);
}

DatabaseCatalog::~DatabaseCatalog() = default;

void DatabaseCatalog::closeRecordsets()
{
    // tableList_ stays empty until openTableList first succeeds, so the pointer is checked before
    // closing.
    if (tableList_)
        tableList_->close();
}

const QString &DatabaseCatalog::strDataDictionaryPath() const
{
    return parts_.services.session.strDataDictionaryPath;
}

bool DatabaseCatalog::InitalizeDB(bool &reconnect)
{
    // During start-up the window is not shown yet and its own splash is up.
    const app::WaitIndicator wait(parts_, parts_.window.isVisible());
    parts_.controls.cmdBack->setEnabled(false);
    // Both record sets are closed before any step reopens them.
    closeRecordsets();
    dataView_.closeRecordsets();
    // Whatever the new list shows first is shown afresh.
    dataView_.forgetShownTable();

    Session &session = parts_.services.session;
    // When the session has no current database, strDatabase keeps its previous value.
    if (const dictionary::DatabaseInfo *database = session.database())
        session.strDatabase = database->databaseName;
    try {
        // Only a database switch rebuilds the connection string; a tables or views switch keeps
        // the current one.
        if (reconnect)
            parts_.services.login.UpdateConnectionString();
        SetupMBxDBTables();
        chooseDictionaryFile();
        openTableList();
        loadDictionary();
    } catch (const platform::Error &error) {
        reportFailure(error.number(), error.description());
        // reportFailure has already cleared the grids and emitted databaseInitialised, so the
        // caller only learns the outcome.
        return false;
    }
    // The signal comes before the first table is shown.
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
    // The signal is sent on failure too, so listeners hear about both outcomes.
    emit databaseInitialised();
    ui::Dialogs &dialogs = parts_.services.dialogs;
    // The whole text, with the connection string appended, passes through app::maskPasswords
    // before it is shown.
    dialogs.message(app::maskPasswords(
        platform::trappedErrorText(number, description, QStringLiteral("InitalizeDB"),
                                   platform::Owner::Form, QStringLiteral("frmMain"),
                                   platform::Lead::ErrorColon)
        + QStringLiteral(".  Using connection string=")
        + parts_.services.session.strConnectionString));
    dialogs.message(QStringLiteral("Refer to the help file for connection instructions."));
}

void DatabaseCatalog::SetupMBxDBTables()
{
    const auto stores = dictionary::mailboxDatabases();
    // Starting at 1 leaves the first store's item as it was and hides every other one.
    for (size_t store = 1; store < stores.size(); ++store)
        parts_.menus.databaseItem(stores[store].menuItem)->setVisible(false);

    db::Recordset storeMap;
    // Opening uses the discovery connection string from the login fields; an error here passes up
    // to InitalizeDB's catch.
    storeMap.open(mailboxStoreStatement(), parts_.services.session.driver,
                  app::mailboxDiscoveryConnectionString(parts_.services.login.fields()),
                  db::CursorLocation::Client);
    const qint64 count = storeMap.recordCount();
    storeMap.close();
    // With a count below one, only the message is shown and the other items stay hidden.
    if (count < 1) {
        parts_.services.dialogs.message(noMailboxStoresMessage());
        return;
    }
    for (const QString &item : mailboxMenuItemsToShow(count))
        parts_.menus.databaseItem(item)->setVisible(true);
}

void DatabaseCatalog::chooseDictionaryFile()
{
    // Reset first, so a failed lookup below leaves the database treated as non-system.
    bSystemDatabase_ = false;
    Session &session = parts_.services.session;
    const app::OrviaVersion &version = session.version;
    QString &path = session.strDataDictionaryPath;
    path = dictionary::strGetDataDictionaryFolder(
        [&version](quint16 major, quint16 minor, quint16 build, quint16 revision) {
            // The folder lookup passes each version part as quint16; it is narrowed to qint16 for
            // the session's comparison.
            return version.bIsVersionGreaterThanOrEqualTo(qint16(major), qint16(minor),
                                                          qint16(build), qint16(revision));
        },
        parts_.services.paths.dataDir());
    const std::optional<dictionary::DataDictionaryInfo> info =
        dictionary::strFetchCurrentDataDictionaryInfo([&session](const QString &menuItem) {
            return menuItem == session.databaseItem();
        });
    // Without info the path is left as the folder alone and no file name is appended.
    if (!info) {
        parts_.services.dialogs.message(dictionary::invalidDatabaseSelectionMessage());
        return;
    }
    bSystemDatabase_ = info->systemDatabase;
    // The file name is appended directly; no separator is added here.
    path += info->dictionaryFile;
}

void DatabaseCatalog::openTableList()
{
    Session &session = parts_.services.session;
    // The list is opened into a local pointer and moved into tableList_ only after open succeeds,
    // so a failing open leaves the previous, already closed record set in place.
    auto list = std::make_unique<db::Recordset>();
    list->open(tableListStatement(bSystemDatabase_, session.tableMode() == app::TableMode::Views),
               session.cnMain, db::CursorLocation::Client);
    tableList_ = std::move(list);
    ui::Grid &tables = *parts_.controls.gridTables;
    LoadGridFromRecordset(tables, tableList_.get());
    tables.setColHidden(tables.colIndex(QStringLiteral("tabid")), true);
    tables.autoSize(0, 0);
    // After the grid has been filled, the record set is put back at its first row.
    tableList_->moveFirst();
}

void DatabaseCatalog::loadDictionary()
{
    // Without a file name (a system database) nothing is loaded and the
    // previous dictionary stays.
    Session &session = parts_.services.session;
    const QString &path = session.strDataDictionaryPath;
    // A path ending in '/' names only a folder, because no dictionary file was appended.
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return;
    // Only a parse error is reported; any other load result passes silently.
    if (dictionary::loadDataDictionary(session.xmlDictionary(), path,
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
    // Row 1 is selected only when the list has a row beyond row 0, so an empty list leaves the
    // selection unchanged.
    if (tables.rows() > 1)
        tables.setRow(1);
}

void DatabaseCatalog::timerKeepAlive_Timer()
{
    // A connection of its own from the shared string; failures are silent.
    try {
        db::Recordset alive;
        Session &session = parts_.services.session;
        // The probe uses its own record set on session.driver and strConnectionString, not cnMain.
        alive.open(keepAliveStatement(), session.driver, session.strConnectionString,
                   db::CursorLocation::Client);
        alive.close();
    } catch (const platform::Error &) {
    }
}

QString DatabaseCatalog::strGetTabID(const QString &table)
{
    // Gives an empty string both when no row matches and when the query throws.
    try {
        db::Recordset found;
        found.open(tabIdStatement(table), parts_.services.session.cnMain,
                   db::CursorLocation::Client);
        if (found.eof())
            return {};
        // The tabid column of the first row that was found.
        return found.field(QStringLiteral("tabid")).text();
    } catch (const platform::Error &) {
        return {};
    }
}

} // namespace browser
