#pragma once

#include "querytools/procedureheader.h"

#include <QWidget>

#include <vector>

class QPushButton;

namespace app {
class Session;
}
namespace ui {
class Dialogs;
class Grid;
}

namespace querytools {

// Runs one stored procedure with values the user types for its parameters.
// Each value is checked against its parameter's type as it is typed; the
// audit parameters are filled in and cannot be edited.
class frmStoredProcExecute final : public QWidget {
    Q_OBJECT

public:
    frmStoredProcExecute(app::Session &session, ui::Dialogs &dialogs, QWidget *parent = nullptr);

    // Set by the caller before LoadGridData.
    QString procedureName;
    std::vector<ProcedureParameter> parameters;
    // A successful run closes the window at once, without the completion questions.
    bool bCloseAfterRun = false;

    void LoadGridData();
    void cmdExecute_Click();
    void cmdShowCommand_Click();

    // The call text for the values as they stand.
    QString callText() const;

private:
    void gridParams_BeforeEdit(int row, int col, bool &cancel);
    void gridParams_AfterEdit(int row, int col);
    bool requiredValuesGiven();
    bool isAuditRow(int row) const;

    app::Session &session_;
    ui::Dialogs &dialogs_;
    ui::Grid *gridParams = nullptr;
    QPushButton *cmdExecute = nullptr;
    QPushButton *cmdShowCommand = nullptr;
    QPushButton *cmdExit = nullptr;
};

} // namespace querytools
