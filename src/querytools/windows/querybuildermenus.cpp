// The query window's menus: editing, the history popup, favorites, the grid
// popup and its exports.
#include "querytools/windows/frmquerybuilder.h"

#include "platform/errorreport.h"
#include "platform/fs/files.h"
#include "platform/paths.h"
#include "querytools/queryfavorites.h"
#include "querytools/queryhistory.h"
#include "querytools/windows/frmmanagefavorites.h"
#include "ui/dialogs/dialogs.h"
#include "ui/editor/sqleditor.h"
#include "ui/grid/grid.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QSaveFile>
#include <QUrl>

namespace querytools {

namespace {

// Names the owning form in the trapped-error texts built here, for previous-query recall and the
// CSV exports.
const QString windowName = QStringLiteral("frmQueryBuilder");
// The Favorites menu always starts with "Add Query To Favorites", "Manage Favorites" and a
// separator, and QMenu::actions() counts the separator too. Saved favorites therefore start at
// index 3.
constexpr int firstFavoriteItem = 3;

// The object name lets code find an item with findChild or findChildren, as the About lookup below
// does. Several items may share one name.
QAction *namedItem(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

} // namespace

// Builds the menu bar and the two popups once. The members created here (the Favorites menu, the
// grid popup and the previous-queries popup) must exist before LoadFavorites, showGridPopup or
// cmdPreviousQueries_Click run. The Favorites menu is left empty for LoadFavorites to fill.
void frmQueryBuilder::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    connect(namedItem(file, QStringLiteral("mnuExit"), tr("Exit")), &QAction::triggered, this, &QWidget::close);

    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    QAction *cut = namedItem(edit, QStringLiteral("mnuCut"), tr("Cut"));
    // Cut does nothing without a selection.
    connect(cut, &QAction::triggered, this, [this] {
        if (CodeMaxSQL->hasSelectedText())
            CodeMaxSQL->cut();
    });
    connect(namedItem(edit, QStringLiteral("mnuCopy"), tr("Copy")), &QAction::triggered, this, [this] {
        QClipboard *clipboard = QApplication::clipboard();
        // The clipboard is cleared before the selected text is set into it.
        clipboard->clear();
        clipboard->setText(CodeMaxSQL->selectedText());
    });
    connect(namedItem(edit, QStringLiteral("mnuPaste"), tr("Paste")), &QAction::triggered, this,
            [this] { CodeMaxSQL->paste(); });
    edit->addSeparator();
    connect(namedItem(edit, QStringLiteral("mnuClear"), tr("Clear All")), &QAction::triggered, this,
            [this] { CodeMaxSQL->clearAll(); });

    mnuFavoritesHeader = menuBar()->addMenu(tr("F&avorites"));
    mnuFavoritesHeader->setObjectName(QStringLiteral("mnuFavoritesHeader"));

    // List Tables is an action placed directly on the menu bar, not inside a menu.
    QAction *list = menuBar()->addAction(tr("List Tables (F1)"));
    list->setObjectName(QStringLiteral("mnuListTables"));
    connect(list, &QAction::triggered, this, &frmQueryBuilder::mnuListTables_Click);

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    connect(namedItem(help, QStringLiteral("mnuTSQLHelp"), tr("Transact SQL Reference")), &QAction::triggered,
            this, &frmQueryBuilder::showSqlReference);
    help->addSeparator();
    // The program's one About window, served by the main window's own item.
    QAction *about = namedItem(help, QStringLiteral("mnuAbout"), tr("About"));
    // Returns the first "mnuAbout" action under the parent window that this window does not own,
    // or nullptr when there is no parent or no such action.
    auto mainAbout = [this]() -> QAction * {
        if (!parentWidget())
            return nullptr;
        for (QAction *item : parentWidget()->findChildren<QAction *>(QStringLiteral("mnuAbout"))) {
            bool ours = false;
            // Walks up the owner chain from the item; reaching this window marks the item as this
            // window's own About item, which must be skipped.
            for (QObject *owner = item->parent(); owner && !ours; owner = owner->parent())
                ours = owner == this;
            if (!ours)
                return item;
        }
        return nullptr;
    };
    // Each time Help opens, About takes the main item's enabled state at that moment, and is
    // disabled when there is no main item.
    connect(help, &QMenu::aboutToShow, this, [about, mainAbout] {
        QAction *served = mainAbout();
        about->setEnabled(served && served->isEnabled());
    });
    // A click is forwarded to the main item; it is ignored when that item cannot be found.
    connect(about, &QAction::triggered, this, [mainAbout] {
        if (QAction *served = mainAbout())
            served->trigger();
    });

    // Built once here and shown by showGridPopup; Copy works on the grid's current cell.
    mnuGridPopup = new QMenu(this);
    mnuGridPopup->setObjectName(QStringLiteral("mnuGridPopup"));
    connect(namedItem(mnuGridPopup, QStringLiteral("mnuPopupCopy"), tr("Copy")), &QAction::triggered, this,
            &frmQueryBuilder::copyCell);
    mnuGridPopup->addSeparator();
    connect(namedItem(mnuGridPopup, QStringLiteral("mnuExportGridToCSV"), tr("Export entire grid data to CSV file")),
            &QAction::triggered, this, &frmQueryBuilder::exportEntireGrid);
    connect(namedItem(mnuGridPopup, QStringLiteral("mnuExportVisibleRows"), tr("Export visible rows to CSV file")),
            &QAction::triggered, this, &frmQueryBuilder::exportVisibleRows);

    // Left empty here; cmdPreviousQueries_Click refills it on every click.
    mnuPreviousQueriesPopup = new QMenu(this);
    mnuPreviousQueriesPopup->setObjectName(QStringLiteral("mnuPreviousQueriesPopup"));
}

// Records the last text that was run, with the current time, in the history. A failure only shows
// a message prefixed "Error in SaveQuery:".
void frmQueryBuilder::SaveQuery()
{
    try {
        QueryHistory(services_.registry).save(ranText_, QDateTime::currentDateTime());
    } catch (const platform::Error &error) {
        services_.dialogs.message(QStringLiteral("Error in SaveQuery:") + error.description());
    }
}

// The popup is rebuilt from the history on every click, so it shows saves made since the last one.
// An empty history gives one placeholder item with empty data and no handler.
void frmQueryBuilder::cmdPreviousQueries_Click()
{
    mnuPreviousQueriesPopup->clear();
    const QList<HistoryEntry> entries = QueryHistory(services_.registry).entries();
    if (entries.isEmpty()) {
        QAction *none = mnuPreviousQueriesPopup->addAction(tr("No previous queries stored"));
        none->setObjectName(QStringLiteral("mnuPreviousQuery"));
        none->setData(QString());
    }
    for (const HistoryEntry &entry : entries) {
        // The caption is text, not a mnemonic: "&" stays as typed.
        QString caption = entry.caption;
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction *item = mnuPreviousQueriesPopup->addAction(caption);
        item->setObjectName(QStringLiteral("mnuPreviousQuery"));
        // The item's data and the click both carry the history value name, not the escaped
        // caption.
        item->setData(entry.valueName);
        connect(item, &QAction::triggered, this,
                [this, name = entry.valueName] { mnuPreviousQuery_Click(name); });
    }
    // Opens at the button's top-right corner: x is the button's width, y is 0, mapped to global
    // coordinates.
    mnuPreviousQueriesPopup->popup(cmdPreviousQueries->mapToGlobal(QPoint(cmdPreviousQueries->width(), 0)));
}

// Replaces the editor text with the stored query. On a history error the editor is left unchanged
// and a trapped-error message is shown.
void frmQueryBuilder::mnuPreviousQuery_Click(const QString &valueName)
{
    try {
        CodeMaxSQL->setText(QueryHistory(services_.registry).text(valueName));
    } catch (const platform::Error &error) {
        services_.dialogs.message(platform::trappedErrorText(error.number(), error.description(),
                                                             QStringLiteral("mnuPreviousQuery_Click"),
                                                             platform::Owner::Form, windowName,
                                                             platform::Lead::ErrorColon));
    }
}

// Rebuilds the Favorites menu from the store: the three fixed actions first, then one item per
// name. Every item, fixed or not, has the object name "mnuFavorites". If reading fails, the menu
// keeps only the fixed actions.
void frmQueryBuilder::LoadFavorites()
{
    mnuFavoritesHeader->clear();
    connect(namedItem(mnuFavoritesHeader, QStringLiteral("mnuFavorites"), tr("Add Query To Favorites")),
            &QAction::triggered, this, &frmQueryBuilder::AddFavorite);
    connect(namedItem(mnuFavoritesHeader, QStringLiteral("mnuFavorites"), tr("Manage Favorites")),
            &QAction::triggered, this, &frmQueryBuilder::ManageFavorites);
    mnuFavoritesHeader->addSeparator();
    try {
        QueryFavorites favorites(services_.registry);
        favorites.ensureKey();
        for (const QString &name : favorites.names()) {
            QString caption = name;
            // "&" is doubled so it shows as typed rather than as a mnemonic.
            caption.replace(QLatin1Char('&'), QLatin1String("&&"));
            QAction *item = namedItem(mnuFavoritesHeader, QStringLiteral("mnuFavorites"), caption);
            item->setData(name);
            // The click passes the stored, unescaped name.
            connect(item, &QAction::triggered, this, [this, name] { RecallFavorite(name); });
        }
    } catch (const platform::Error &error) {
        services_.dialogs.message(formError(error, QStringLiteral("LoadFavorites")));
    }
}

// The steps run in this order: make sure the key exists, require a non-empty editor, ask for a
// name, check the name, ask before overwriting, store, then reload the menu. A cancelled or empty
// name returns without a message.
void frmQueryBuilder::AddFavorite()
{
    QueryFavorites favorites(services_.registry);
    try {
        favorites.ensureKey();
    } catch (const platform::Error &error) {
        services_.dialogs.message(formError(error, QStringLiteral("AddFavorite")));
        return;
    }
    const QString query = CodeMaxSQL->text();
    if (query.isEmpty()) {
        services_.dialogs.message(QStringLiteral("No query to save"));
        return;
    }
    const std::optional<QString> name =
        services_.dialogs.inputBox(QStringLiteral("Favorite name"), QStringLiteral("Enter name for favorite"));
    if (!name || name->isEmpty())
        return;
    switch (QueryFavorites::checkName(*name)) {
    case QueryFavorites::NameCheck::TooLong:
        services_.dialogs.message(QStringLiteral("Favorite name must be 80 characers or less"));
        return;
    case QueryFavorites::NameCheck::ForbiddenCharacter:
        services_.dialogs.message(QueryFavorites::forbiddenCharacterText());
        return;
    // Empty cannot reach this switch, because empty names returned above.
    case QueryFavorites::NameCheck::Empty:
    case QueryFavorites::NameCheck::Valid:
        break;
    }
    // bExistingFavorite is called with false, so it only looks the name up and removes nothing.
    if (bExistingFavorite(*name, false)
        && !services_.dialogs.questionYesNo(QStringLiteral("That favorite name is already used - overwrite it?")))
        return;
    try {
        // The current database name is stored with the query, so a recall can switch back to it.
        favorites.store(*name, {query, strDBName});
    } catch (const platform::Error &error) {
        services_.dialogs.message(formError(error, QStringLiteral("AddFavorite")));
    }
    // The menu is reloaded even after a failed store, so it shows what the store really holds.
    LoadFavorites();
}

// Returns true when the favorite exists and, with bRemove, was also removed; a successful removal
// rebuilds the menu. Store errors are shown and give false.
bool frmQueryBuilder::bExistingFavorite(const QString &strName, bool bRemove)
{
    try {
        QueryFavorites favorites(services_.registry);
        favorites.ensureKey();
        if (!favorites.find(strName))
            return false;
        if (bRemove) {
            if (!favorites.remove(strName))
                return false;
            LoadFavorites();
        }
        return true;
    } catch (const platform::Error &error) {
        services_.dialogs.message(formError(error, QStringLiteral("bExistingFavorite")));
        return false;
    }
}

// Gives the favorite's query text, or an empty string when it is missing or unreadable. With
// bChangeDB the window first switches to the database saved with it.
QString frmQueryBuilder::strGetFavorite(const QString &strName, bool bChangeDB)
{
    if (!bExistingFavorite(strName, false)) {
        services_.dialogs.message(QStringLiteral("Favorite entry not found in registry"));
        return {};
    }
    try {
        const std::optional<Favorite> favorite = QueryFavorites(services_.registry).read(strName);
        if (!favorite)
            return {};
        if (bChangeDB)
            InitDb(favorite->dbName);
        return favorite->query;
    } catch (const platform::Error &error) {
        services_.dialogs.message(formError(error, QStringLiteral("GetFavorite")));
        return {};
    }
}

// Passes true, so recalling a favorite also switches to its database.
void frmQueryBuilder::RecallFavorite(const QString &name)
{
    // A favorite that has gone empties the editor after the message.
    CodeMaxSQL->setText(strGetFavorite(name, true));
}

void frmQueryBuilder::ManageFavorites()
{
    // Three or fewer actions means only the fixed items are present; one saved favorite makes
    // four.
    if (mnuFavoritesHeader->actions().size() <= firstFavoriteItem) {
        services_.dialogs.message(QStringLiteral("No favorites to manage"));
        return;
    }
    // The manager runs modally at this window's position. The menu is reloaded afterwards so that
    // its changes show.
    frmManageFavorites manager(*this, services_.dialogs, services_.registry);
    manager.move(pos());
    manager.exec();
    LoadFavorites();
}

void frmQueryBuilder::showGridPopup(QPoint position)
{
    // The current cell first moves to the cell under the mouse, so Copy and export act on it. When
    // the mouse is over no cell (a negative row or column), the current cell stays.
    if (gridSQL->mouseRow() >= 0 && gridSQL->mouseCol() >= 0)
        gridSQL->setCurrentCell(gridSQL->mouseRow(), gridSQL->mouseCol());
    // The position is in grid coordinates and is mapped to global coordinates.
    mnuGridPopup->popup(gridSQL->mapToGlobal(position));
}

void frmQueryBuilder::copyCell()
{
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->clear();
    // Copies the current cell's text, which showGridPopup has set to the clicked cell.
    clipboard->setText(gridSQL->text(gridSQL->row(), gridSQL->col()));
}

namespace {

// Asks for the file and writes the rows through the grid's one CSV writer,
// whole or not at all.
void exportRows(ui::Grid &grid, ui::Dialogs &dialogs, ui::Grid::CsvRows which, const QString &title,
                const QString &proposedName, const QString &procedure)
{
    // The dialog starts in the home folder. confirmOverwrite keeps its default of false, so only
    // the question below asks about an existing file.
    ui::FileRequest request;
    request.title = title;
    request.folder = QDir::homePath();
    request.proposedName = proposedName;
    request.filter = QStringLiteral("CSV files (*.csv);;All files (*)");
    const std::optional<QString> chosen = dialogs.saveFile(request);
    // Cancel or an empty path ends the export silently.
    if (!chosen || chosen->isEmpty())
        return;
    if (fs::fileExists(*chosen) && !dialogs.questionYesNo(QStringLiteral("File name already exists, overwrite?")))
        return;
    // The busy cursor is restored before any message, so boxes show the normal pointer.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QSaveFile file(*chosen);
    // QSaveFile writes to a temporary file and replaces the target only on commit. The chain stops
    // at the first step that fails, so a failed open skips the write and a failed write skips the
    // commit.
    const bool written = file.open(QIODevice::WriteOnly) && grid.writeCsv(file, which) && file.commit();
    QApplication::restoreOverrideCursor();
    if (!written) {
        // The error is taken from the file before cancelWriting discards the temporary file. That
        // leaves an existing target untouched.
        const platform::Error error = fs::errorOf(file);
        file.cancelWriting();
        dialogs.message(platform::trappedErrorText(error.number(), error.description(), procedure,
                                                   platform::Owner::Form, windowName));
        return;
    }
    dialogs.message(QStringLiteral("File saved"));
}

} // namespace

// Exports every row. The procedure name labels any error text.
void frmQueryBuilder::exportEntireGrid()
{
    exportRows(*gridSQL, services_.dialogs, ui::Grid::CsvRows::All,
               QStringLiteral("Select CSV file name to save table data to"),
               QStringLiteral("SQLQueryBuilder_Export.CSV"), QStringLiteral("mnuExportGridToCSV_Click"));
}

// Exports only the visible rows, with its own title, proposed file name and procedure name.
void frmQueryBuilder::exportVisibleRows()
{
    exportRows(*gridSQL, services_.dialogs, ui::Grid::CsvRows::Visible,
               QStringLiteral("Select CSV file name to save visible rows to"),
               QStringLiteral("SQLQuery_Export.CSV"), QStringLiteral("mnuExportVisibleRows_Click"));
}

// Resolves the reference file in the assets folder to an absolute path. It reports a missing file,
// or a system with no handler, instead of failing silently.
void frmQueryBuilder::showSqlReference()
{
    const QString file = QFileInfo(services_.paths.assetsDir() + QStringLiteral("/tsqlref.chm")).absoluteFilePath();
    if (!QFileInfo::exists(file)) {
        services_.dialogs.message(tr("The SQL reference is not installed (%1 is missing).").arg(file));
        return;
    }
    // openUrl hands the local file to the desktop's registered program and returns false when none
    // opens it.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        services_.dialogs.message(tr("No program is set up to open %1.").arg(file));
}

} // namespace querytools
