/*
 * Shows one stored procedure's parameters in a grid, where row 0 holds the captions and each later
 * row holds one parameter, and lets the user fill in the Value column. The caller sets
 * procedureName and parameters, then calls LoadGridData, which rebuilds the rows and pre-fills the
 * two audit parameters. Each typed value goes through checkParameterValue and is cleared when
 * refused. Execute and Show Command Text first require a value in every row marked Required, then
 * build the call from all rows through buildCallText. Execute runs that call on the session's main
 * connection and offers its first returned field and the call text for the clipboard.
 */
#include "querytools/windows/frmstoredprocexecute.h"

#include "app/session.h"
#include "app/twips.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/errorreport.h"
#include "platform/workstation/workstationinfo.h"
#include "querytools/proccall.h"
#include "querytools/valuecheck.h"
#include "ui/dialogs/dialogs.h"
#include "ui/grid/grid.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace querytools {

namespace {

const QString windowName = QStringLiteral("frmStoredProcExecute");
const QString crlf = QStringLiteral("\r\n");
// The order matches the keys and captions lists below, so each enum value is also that column's
// index; ColumnCount (5) bounds the loops.
enum Column { Name, Type, Length, Required, Value, ColumnCount };
// Smallest size in twips.
constexpr double minimumWidthTwips = 5760;
constexpr double minimumHeightTwips = 2730;

// Matching ignores case, so a parameter spelled "PAUDITALIAS" still counts as the audit alias.
bool sameName(const QString &name, const char *expected)
{
    return name.compare(QLatin1StringView(expected), Qt::CaseInsensitive) == 0;
}

} // namespace

frmStoredProcExecute::frmStoredProcExecute(app::Session &session, ui::Dialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window), session_(session), dialogs_(dialogs)
{
    setObjectName(windowName);
    setWindowTitle(tr("Execute Stored Procedure"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(app::twipsToPixels(minimumWidthTwips, logicalDpiX()),
                   app::twipsToPixels(minimumHeightTwips, logicalDpiY()));
    resize(640, 320);

    gridParams = new ui::Grid(this);
    gridParams->setObjectName(QStringLiteral("gridParams"));
    gridParams->setCols(ColumnCount);
    // Row 0 of the grid holds the captions; parameter rows start at 1, which is why every loop
    // over parameters starts at row 1.
    const QStringList keys{"Name", "Type", "Length", "Required", "Value"};
    const QStringList captions{tr("Name"), tr("Type"), tr("Length"), tr("Req."), tr("Value")};
    for (int col = 0; col < ColumnCount; ++col) {
        gridParams->setColKey(col, keys.at(col));
        gridParams->setText(0, col, captions.at(col));
    }
    // The whole grid is editable, but gridParams_BeforeEdit narrows editing to the Value column of
    // rows that are not audit rows.
    gridParams->setEditable(true);

    cmdExecute = new QPushButton(tr("Execute"), this);
    cmdExecute->setObjectName(QStringLiteral("cmdExecute"));
    cmdShowCommand = new QPushButton(tr("Show Command Text"), this);
    cmdShowCommand->setObjectName(QStringLiteral("cmdShowCommand"));
    cmdExit = new QPushButton(tr("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdExecute);
    buttons->addWidget(cmdShowCommand);
    buttons->addStretch();
    buttons->addWidget(cmdExit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gridParams);
    layout->addLayout(buttons);

    connect(gridParams, &ui::Grid::beforeEdit, this, &frmStoredProcExecute::gridParams_BeforeEdit);
    connect(gridParams, &ui::Grid::afterEdit, this, &frmStoredProcExecute::gridParams_AfterEdit);
    connect(cmdExecute, &QPushButton::clicked, this, &frmStoredProcExecute::cmdExecute_Click);
    connect(cmdShowCommand, &QPushButton::clicked, this, &frmStoredProcExecute::cmdShowCommand_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

void frmStoredProcExecute::LoadGridData()
{
    // LoadGridData closes the window when no name is set, so a caller can test procedureName
    // afterwards to tell whether the window is still usable.
    if (procedureName.isEmpty()) {
        dialogs_.message(QStringLiteral("No stored procedure name passed into LoadGridDataRoutine - exiting"));
        close();
        return;
    }
    setWindowTitle(tr("Execute Stored Procedure: ") + procedureName);
    gridParams->setRedraw(false);
    // Keeping only the caption row lets a reused window be loaded again without keeping the
    // previous procedure's rows.
    gridParams->setRows(1);
    const workstation::WorkStationInfo workstation;
    for (const ProcedureParameter &parameter : parameters) {
        gridParams->appendRow(QStringList{parameter.name, parameter.type, parameter.length});
        const int row = gridParams->rows() - 1;
        gridParams->setCheck(row, Required, parameter.required ? ui::CellCheck::Checked : ui::CellCheck::Unchecked);
        // Audit values are set here and cannot be edited; the alias joins domain and user with a
        // hyphen, so domain "OFFICE" and user "ops" give "OFFICE-ops".
        if (sameName(parameter.name, "pAuditComponent"))
            gridParams->setText(row, Value, QStringLiteral("TAVLO"));
        else if (sameName(parameter.name, "pAuditAlias"))
            gridParams->setText(row, Value, workstation.Domain() + QLatin1Char('-') + workstation.UserName());
    }
    // Every column is fitted to its text, then Value is kept at least 200 wide so an empty column
    // still leaves room to type.
    gridParams->autoSize(0, ColumnCount - 1);
    gridParams->setColWidth(Value, std::max(gridParams->colWidth(Value), 200));
    gridParams->setRedraw(true);
    // More than one row means at least one parameter, and the cursor starts on the first
    // parameter's value.
    if (gridParams->rows() > 1)
        gridParams->setCurrentCell(1, Value);
}

bool frmStoredProcExecute::isAuditRow(int row) const
{
    const QString name = gridParams->text(row, Name);
    return sameName(name, "pAuditComponent") || sameName(name, "pAuditAlias");
}

void frmStoredProcExecute::gridParams_BeforeEdit(int row, int col, bool &cancel)
{
    if (col != Value || isAuditRow(row))
        cancel = true;
}

void frmStoredProcExecute::gridParams_AfterEdit(int row, int col)
{
    if (col != Value)
        return;
    // checkParameterValue returns no value when the text fits the parameter's type and length, and
    // otherwise returns the text to show the user.
    const std::optional<QString> refusal =
        checkParameterValue(gridParams->text(row, Type), gridParams->text(row, Length), gridParams->text(row, Value));
    if (!refusal)
        return;
    dialogs_.message(*refusal);
    // A refused value never reaches the call.
    gridParams->setText(row, Value, QString());
}

bool frmStoredProcExecute::requiredValuesGiven()
{
    // The check stops at the first required row with an empty value, so the user sees one message
    // however many rows are missing.
    for (int row = 1; row < gridParams->rows(); ++row) {
        if (gridParams->check(row, Required) == ui::CellCheck::Checked && gridParams->text(row, Value).isEmpty()) {
            dialogs_.message(QStringLiteral("All required parameters must be filled in"));
            return false;
        }
    }
    return true;
}

QString frmStoredProcExecute::callText() const
{
    std::vector<CallArgument> arguments;
    // Every parameter row becomes an argument, in grid order, including audit rows and rows left
    // empty.
    for (int row = 1; row < gridParams->rows(); ++row)
        arguments.push_back({gridParams->text(row, Name), gridParams->text(row, Type), gridParams->text(row, Value)});
    return buildCallText(procedureName, arguments);
}

void frmStoredProcExecute::cmdExecute_Click()
{
    if (!requiredValuesGiven())
        return;
    const QString call = callText();
    QString returned;
    try {
        // The cursor must be restored on both paths, because a thrown error skips the restore
        // inside the try block.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        db::Recordset result;
        result.open(call, session_.cnMain, db::CursorLocation::Client);
        // Only the first field of the first returned row is kept; when nothing comes back,
        // returned stays empty and the first question below is skipped.
        if (result.isOpen() && !result.eof() && result.fieldCount() > 0)
            returned = result.field(0).text();
        QApplication::restoreOverrideCursor();
    } catch (const db::Error &error) {
        QApplication::restoreOverrideCursor();
        // The message ends with the call text, so the user can see exactly what was sent.
        dialogs_.message(platform::trappedErrorText(error.number(), error.description(),
                                                    QStringLiteral("cmdExecute_Click"), platform::Owner::Form,
                                                    windowName)
                         + crlf + QStringLiteral("Command string used=") + call);
        return;
    }
    // With bCloseAfterRun set, a successful run closes the window without asking either question.
    if (bCloseAfterRun) {
        close();
        return;
    }
    if (!returned.isEmpty()
        && dialogs_.questionYesNo(QStringLiteral("Stored procedure complete - return=") + returned + crlf
                                  + QStringLiteral("Press 'Yes' to copy return string to clipboard")))
        QGuiApplication::clipboard()->setText(returned);
    // This question is asked after every completed run, whether or not a value came back.
    if (dialogs_.questionYesNo(
            QStringLiteral("Stored procedure complete - Press 'Yes' to copy full stored proc command text to clipboard")))
        QGuiApplication::clipboard()->setText(call);
}

void frmStoredProcExecute::cmdShowCommand_Click()
{
    // This applies the same required-value check as Execute but only copies the call text to the
    // clipboard; it never runs the procedure.
    if (!requiredValuesGiven())
        return;
    const QString call = callText();
    QGuiApplication::clipboard()->setText(call);
    dialogs_.message(QStringLiteral("Stored procedure command copied to the clipboard:") + crlf + call);
}

} // namespace querytools
