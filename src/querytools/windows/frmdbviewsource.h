#pragma once

#include <QWidget>

namespace app {
class Session;
}
namespace settings {
class Settings;
}
namespace ui {
class Grid;
class SqlEditor;
}

namespace querytools {

// Lists the views of the main window's current database and shows the
// selected view's definition, read-only, broken into lines at its keywords.
class frmDBViewSource final : public QWidget {
    Q_OBJECT

public:
    frmDBViewSource(app::Session &session, settings::Settings &settings, QWidget *parent = nullptr);

    // Lists the views again; the first one is shown.
    void Form_Load();
    void gridViews_RowColChange();
    // Shows the definition of the view with this table number.
    void ShowViewText(const QString &tabid);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    app::Session &session_;
    settings::Settings &settings_;
    ui::Grid *gridViews = nullptr;
    ui::SqlEditor *CodeMax = nullptr;
    int shownRow_ = -1;
};

} // namespace querytools
