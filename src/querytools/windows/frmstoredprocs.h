#pragma once

#include "platform/db/connection.h"
#include "platform/xml/document.h"
#include "querytools/procedureheader.h"
#include "querytools/windows/frmstoredprocexecute.h"
#include "querytools/windows/frmstoredprocsource.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace app {
class Session;
}
namespace platform {
class AppPaths;
}
namespace settings {
class Settings;
}
namespace ui {
class Dialogs;
class Grid;
}

namespace querytools {

// What the stored procedure windows work with.
struct StoredProcServices {
    app::Session &session;
    ui::Dialogs &dialogs;
    settings::Settings &settings;
    const platform::AppPaths &paths;
};

// Lists the product's own stored procedures of the database current when it
// opened, with each one's parameters read from its source and its
// descriptions from a dictionary document of its own. From here a procedure
// is run or its source read.
class frmStoredProcs final : public QMainWindow {
    Q_OBJECT

public:
    explicit frmStoredProcs(const StoredProcServices &services, QWidget *parent = nullptr);
    ~frmStoredProcs() override;

    void gridSPs_RowColChange();
    void gridParams_RowColChange();
    void cmdExecute_Click();
    void cmdViewSource_Click();
    // The procedure's source, joined from its pieces; empty when it cannot be read.
    QString FetchSource(const QString &procid);

    frmStoredProcExecute *executeWindow() const { return execute_.data(); }
    frmStoredProcSource *sourceWindow() const { return source_.data(); }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void Form_Load();
    void loadDictionary(const QString &path);
    void loadList();
    QString currentProcedure() const;
    QString formError(long number, const QString &description, const QString &procedure) const;

    StoredProcServices services_;
    bool bSystemDatabase_ = false;
    xml::Document xmlDictionary_;
    db::Connection connection_;
    int shownRow_ = -1;

    ui::Grid *gridSPs = nullptr;
    ui::Grid *gridParams = nullptr;
    QTabWidget *tabInfo = nullptr;
    QTextEdit *txtSPInfo = nullptr;
    QTextEdit *txtParamInfo = nullptr;
    QPushButton *cmdExecute = nullptr;
    QPushButton *cmdViewSource = nullptr;
    QPushButton *cmdClose = nullptr;
    QAction *mnuAlwaysOnTop = nullptr;

    QPointer<frmStoredProcExecute> execute_;
    QPointer<frmStoredProcSource> source_;
};

} // namespace querytools
