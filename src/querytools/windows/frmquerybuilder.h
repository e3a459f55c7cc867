#pragma once

#include "platform/db/statementrunner.h"
#include "querytools/memberlists.h"
#include "querytools/statementoutcome.h"
#include "querytools/windows/resultgrid.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QLabel;
class QMenu;
class QPushButton;

namespace app {
class Session;
}
namespace platform {
class AppPaths;
}
namespace registry {
class RegistryAPI;
}
namespace settings {
class Settings;
}
namespace ui {
class Dialogs;
class Grid;
class SqlEditor;
class TagAnchor;
}

namespace querytools {

class frmManageFavorites;

// What the query window works with.
struct QueryWindowServices {
    app::Session &session;
    ui::Dialogs &dialogs;
    settings::Settings &settings;
    registry::RegistryAPI &registry;
    const platform::AppPaths &paths;
};

// The query window: any statement against a database fixed at opening, run
// on a connection of its own on a worker so the window stays usable, its rows
// in gridSQL; the history of statements that returned rows, named favorites
// and table and column names offered while typing.
class frmQueryBuilder final : public QMainWindow {
    Q_OBJECT

public:
    explicit frmQueryBuilder(const QueryWindowServices &services, QWidget *parent = nullptr);
    ~frmQueryBuilder() override;

    // The database statements run against; an empty name takes the main
    // window's current one.
    void InitDb(const QString &strName);
    const QString &databaseName() const { return strDBName; }
    bool isRunning() const { return runner_.isRunning(); }

    void cmdExecute_Click();
    void cmdCancel_Click();
    void cmdPreviousQueries_Click();
    void mnuPreviousQuery_Click(const QString &valueName);
    void LoadFavorites();
    void AddFavorite();
    void ManageFavorites();
    void RecallFavorite(const QString &name);
    // Whether the favorite exists; with bRemove it is also deleted.
    bool bExistingFavorite(const QString &strName, bool bRemove);
    // The favorite's statement, after switching to its database when asked.
    QString strGetFavorite(const QString &strName, bool bChangeDB = false);
    void mnuListTables_Click();

    const MemberLists &memberLists() const { return memberLists_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void BuildAutoComplete();
    void SaveQuery();
    void setBusy(bool busy);
    void onColumns(const std::vector<db::Column> &columns);
    void onRows(const std::shared_ptr<const db::RowStore> &rows, qint64 total);
    void onFinished(const db::StatementOutcome &outcome);
    void onDotTyped(const QString &word);
    void showGridPopup(QPoint position);
    void exportEntireGrid();
    void exportVisibleRows();
    void copyCell();
    void showSqlReference();
    QString formError(const platform::Error &error, const QString &procedure) const;

    QueryWindowServices services_;
    QString strDBName;
    bool bF1Pressed = false;

    ui::SqlEditor *CodeMaxSQL = nullptr;
    ui::Grid *gridSQL = nullptr;
    QPushButton *cmdExecute = nullptr;
    QPushButton *cmdPreviousQueries = nullptr;
    QPushButton *cmdCancel = nullptr;
    QLabel *lblStatus = nullptr;
    ui::TagAnchor *TagAnchor1 = nullptr;
    QMenu *mnuFavoritesHeader = nullptr;
    QMenu *mnuGridPopup = nullptr;
    QMenu *mnuPreviousQueriesPopup = nullptr;

    db::StatementRunner runner_;
    std::unique_ptr<ResultGrid> results_;
    MemberLists memberLists_;
    QString ranText_;        // the editor text as it stood when the statement started
    bool noRecords_ = false; // the running statement takes the UPDATE path
    bool closeWhenStopped_ = false;
};

} // namespace querytools
