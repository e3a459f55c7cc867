/*
 * Main query window: an SQL editor with Execute, history and Cancel buttons, a results grid and a
 * status line. Execute builds a request for db::StatementRunner. The runner's columnsArrived,
 * rowsArrived and finished signals drive the ResultGrid and onFinished. onFinished uses noRecords_
 * from the request to pick the result state and lets decideOutcome choose between filling the grid
 * and showing a count. Member lists for completion are built from the main connection whenever
 * InitDb runs. A close during a run is held back through closeWhenStopped_ until finished arrives.
 */
#include "querytools/windows/frmquerybuilder.h"

#include "app/connectionstring.h"
#include "app/session.h"
#include "app/twips.h"
#include "platform/db/rowstore.h"
#include "platform/errorreport.h"
#include "platform/paths.h"
#include "platform/settings/settings.h"
#include "querytools/querystore.h"
#include "querytools/windows/windowplace.h"
#include "ui/anchor/taganchor.h"
#include "ui/dialogs/dialogs.h"
#include "ui/editor/editorprofile.h"
#include "ui/editor/sqleditor.h"
#include "ui/grid/grid.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include <utility>

namespace querytools {

namespace {

constexpr WindowPlaceKeys placeKeys{"QueryLeft", "QueryTop", "QueryWidth", "QueryHeight"};
const QString windowName = QStringLiteral("frmQueryBuilder");
// Passed as the command timeout of each request.
constexpr int statementTimeoutSeconds = 2000;
// Smallest size in twips; the controls are laid out for it and grow from it.
constexpr double minimumWidthTwips = 4000;
constexpr double minimumHeightTwips = 4140;

} // namespace

frmQueryBuilder::frmQueryBuilder(const QueryWindowServices &services, QWidget *parent)
    : QMainWindow(parent), services_(services), runner_(services.session.driver)
{
    setObjectName(windowName);
    setWindowTitle(tr("Query Builder"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildMenus();
    buildControls();
    // Made after buildControls because the ResultGrid wraps gridSQL.
    results_ = std::make_unique<ResultGrid>(*gridSQL);

    connect(&runner_, &db::StatementRunner::columnsArrived, this, &frmQueryBuilder::onColumns);
    connect(&runner_, &db::StatementRunner::rowsArrived, this, &frmQueryBuilder::onRows);
    connect(&runner_, &db::StatementRunner::finished, this, &frmQueryBuilder::onFinished);
    connect(CodeMaxSQL, &ui::SqlEditor::tableListRequested, this, &frmQueryBuilder::mnuListTables_Click);
    connect(CodeMaxSQL, &ui::SqlEditor::dotTyped, this, &frmQueryBuilder::onDotTyped);
    // The flag set for the table list is cleared once any member list closes, so typing a dot
    // lists columns again.
    connect(CodeMaxSQL, &ui::SqlEditor::memberListClosed, this, [this] { bF1Pressed = false; });

    querytools::placeWindow(*this, services_.settings, placeKeys);
    // The editor profile is loaded here and saved in closeEvent under the same key.
    ui::EditorProfile(services_.registry, editorKey).load(*CodeMaxSQL);
    // An empty name keeps the session's own database.
    InitDb(QString());
    LoadFavorites();
}

frmQueryBuilder::~frmQueryBuilder() = default;

void frmQueryBuilder::buildControls()
{
    auto *canvas = new QWidget(this);
    setCentralWidget(canvas);
    const double dpiX = logicalDpiX();
    const double dpiY = logicalDpiY();
    const QSize minimum(app::twipsToPixels(minimumWidthTwips, dpiX), app::twipsToPixels(minimumHeightTwips, dpiY));
    setMinimumSize(minimum);
    // The controls are placed for the smallest window and follow its edges from there.
    const int width = minimum.width();
    // The menu bar's height is taken off, since the canvas sits below it.
    const int height = minimum.height() - menuBar()->sizeHint().height();
    canvas->resize(width, height);
    constexpr int margin = 6;
    constexpr int buttonWidth = 96;
    constexpr int buttonHeight = 26;
    const int buttonLeft = width - margin - buttonWidth;

    auto place = [](QWidget *control, const QString &name, QRect where, const QString &tag) {
        control->setObjectName(name);
        control->setGeometry(where);
        ui::TagAnchor::setTag(*control, tag);
    };
    CodeMaxSQL = new ui::SqlEditor(canvas);
    // The editor spans y 6 to 106, and the grid starts one margin below it at 112.
    place(CodeMaxSQL, QStringLiteral("CodeMaxSQL"), QRect(margin, margin, buttonLeft - 2 * margin, 100),
          QStringLiteral("TTTF"));
    cmdExecute = new QPushButton(tr("E&xecute"), canvas);
    place(cmdExecute, QStringLiteral("cmdExecute"), QRect(buttonLeft, margin, buttonWidth, buttonHeight),
          QStringLiteral("FFTF"));
    cmdPreviousQueries = new QPushButton(tr("&Query Histroy"), canvas);
    place(cmdPreviousQueries, QStringLiteral("cmdPreviousQueries"),
          QRect(buttonLeft, margin + buttonHeight + 4, buttonWidth, buttonHeight), QStringLiteral("FFTF"));
    cmdCancel = new QPushButton(tr("Cancel"), canvas);
    // The third button's top is 6 + 2 × (26 + 4) = 66.
    place(cmdCancel, QStringLiteral("cmdCancel"),
          QRect(buttonLeft, margin + 2 * (buttonHeight + 4), buttonWidth, buttonHeight), QStringLiteral("FFTF"));
    cmdCancel->setEnabled(false);
    constexpr int gridTop = 112;
    constexpr int statusHeight = 18;
    gridSQL = new ui::Grid(canvas);
    place(gridSQL, QStringLiteral("gridSQL"),
          QRect(margin, gridTop, width - 2 * margin, height - gridTop - 2 * margin - statusHeight),
          QStringLiteral("TTTT"));
    lblStatus = new QLabel(canvas);
    place(lblStatus, QStringLiteral("lblStatus"),
          QRect(margin, height - margin - statusHeight, width - 2 * margin, statusHeight), QStringLiteral("TFTT"));
    TagAnchor1 = new ui::TagAnchor(*canvas);
    TagAnchor1->setObjectName(QStringLiteral("TagAnchor1"));
    // Called only after every control is tagged.
    TagAnchor1->doResize();

    connect(cmdExecute, &QPushButton::clicked, this, &frmQueryBuilder::cmdExecute_Click);
    connect(cmdPreviousQueries, &QPushButton::clicked, this, &frmQueryBuilder::cmdPreviousQueries_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmQueryBuilder::cmdCancel_Click);
    connect(gridSQL, &ui::Grid::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint position) {
                if (button == Qt::RightButton)
                    showGridPopup(position);
            });
}

void frmQueryBuilder::closeEvent(QCloseEvent *event)
{
    saveWindowPlace(*this, services_.settings, placeKeys);
    ui::EditorProfile(services_.registry, editorKey).save(*CodeMaxSQL);
    // While a statement runs, the close is refused: the window hides, asks for a cancel, and
    // onFinished closes it when the runner stops.
    if (runner_.isRunning()) {
        // The window goes once its statement has stopped: closing never
        // waits on a server that is slow to take the cancel.
        closeWhenStopped_ = true;
        runner_.cancel();
        hide();
        event->ignore();
        return;
    }
    event->accept();
}

void frmQueryBuilder::changeEvent(QEvent *event)
{
    // Each time the window becomes active, typing goes straight to the editor.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        CodeMaxSQL->setFocus();
    QMainWindow::changeEvent(event);
}

QString frmQueryBuilder::formError(const platform::Error &error, const QString &procedure) const
{
    return platform::trappedErrorText(error.number(), error.description(), procedure, platform::Owner::Form,
                                      windowName);
}

void frmQueryBuilder::InitDb(const QString &strName)
{
    const app::Session &session = services_.session;
    // The session's database is lower-cased; a name passed in is kept as given.
    strDBName = session.strDatabase.toLower();
    if (!strName.isEmpty())
        strDBName = strName;
    if (!session.strServerName.isEmpty())
        setWindowTitle(tr("Query Builder") + QStringLiteral(" - ") + session.strServerName
                       + QStringLiteral(" - DB=") + strDBName);
    BuildAutoComplete();
}

void frmQueryBuilder::BuildAutoComplete()
{
    // Cleared before the connection check, so a closed connection leaves no lists at all.
    memberLists_.clear();
    db::Connection &cnMain = services_.session.cnMain;
    if (!cnMain.isOpen()) {
        // The string is shown without its password.
        services_.dialogs.message(QStringLiteral("Error connection to remote database with connection string=")
                                  + app::maskPasswords(cnMain.connectionString()));
        return;
    }
    // The lists describe the main window's database; a failure part-way keeps what was read.
    memberLists_.build(cnMain);
}

void frmQueryBuilder::mnuListTables_Click()
{
    // Set before the list opens so that onDotTyped stays quiet while it is shown; cleared again if
    // no list appeared.
    bF1Pressed = true;
    CodeMaxSQL->setFocus();
    CodeMaxSQL->showMemberList(memberLists_.tables());
    if (!CodeMaxSQL->isMemberListShown())
        bF1Pressed = false;
}

void frmQueryBuilder::onDotTyped(const QString &word)
{
    if (bF1Pressed || word.isEmpty())
        return;
    // A word that is not a table or view shows nothing.
    if (const std::optional<QStringList> columns = memberLists_.columns(word))
        CodeMaxSQL->showMemberList(*columns);
}

void frmQueryBuilder::setBusy(bool busy)
{
    cmdExecute->setEnabled(!busy);
    cmdCancel->setEnabled(busy);
    lblStatus->setText(busy ? tr("Running the statement...") : QString());
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void frmQueryBuilder::cmdExecute_Click()
{
    if (runner_.isRunning())
        return;
    const QString text = CodeMaxSQL->text();
    // Length is taken before trimming: "SEL" is refused, but "    x" has 5 characters, goes on,
    // and is sent as "x".
    if (text.size() < minimumStatementLength) {
        services_.dialogs.message(QStringLiteral("Invalid SQL query"));
        return;
    }
    // The old results go before the run starts, so no rows from the last statement remain.
    results_->clear();
    results_->show();
    ranText_ = text;
    db::StatementRunner::Request request;
    // The request carries a connection string for this window's database, built from the session's
    // login fields.
    request.connectionString = app::connectionString(services_.session.loginFields(), strDBName);
    request.sql = text.trimmed();
    request.commandTimeout = statementTimeoutSeconds;
    // Tested on the trimmed text, so leading blanks do not hide a leading "UPDATE ".
    request.noRecords = isUpdateStatement(request.sql);
    // Kept for onFinished, since the outcome reports only counts and flags.
    noRecords_ = request.noRecords;
    setBusy(true);
    runner_.start(request);
}

void frmQueryBuilder::cmdCancel_Click()
{
    if (!runner_.isRunning())
        return;
    lblStatus->setText(tr("Cancelling..."));
    // The run does not stop here; onFinished arrives later with the cancelled flag set.
    runner_.cancel();
}

void frmQueryBuilder::onColumns(const std::vector<db::Column> &columns)
{
    results_->begin(columns);
}

void frmQueryBuilder::onRows(const std::shared_ptr<const db::RowStore> &rows, qint64 total)
{
    results_->append(*rows);
    // The count is capped at INT_MAX because the %n argument is an int.
    lblStatus->setText(tr("%n row(s) received", nullptr, int(qMin<qint64>(total, INT_MAX))));
}

void frmQueryBuilder::onFinished(const db::StatementOutcome &outcome)
{
    setBusy(false);
    // The flag is cleared either way; the window closes only if it is still hidden from the
    // refused close.
    if (std::exchange(closeWhenStopped_, false) && !isVisible()) {
        close();
        return;
    }
    if (outcome.error) {
        // The grid keeps the rows that came before the failure.
        results_->finish(true);
        if (outcome.cancelled) {
            lblStatus->setText(tr("Statement cancelled after %n row(s)", nullptr,
                                  int(qMin<qint64>(outcome.rowsRead, INT_MAX))));
            return;
        }
        services_.dialogs.message(QStringLiteral("Invalid SQL entry:\r\n")
                                  + app::maskPasswords(outcome.error->description()));
        return;
    }
    // Example: an UPDATE reporting 3 gives AffectedOnUpdate and "Records affected on update=3"; a
    // SELECT with a count of -1 and rows gives FillGrid.
    const ResultState state =
        noRecords_ ? ResultState::None : (outcome.returnedRows ? ResultState::Open : ResultState::Closed);
    const Outcome decided = decideOutcome(outcome.affectedRows, state);
    if (decided != Outcome::FillGrid) {
        // On a count message the grid is emptied and finished without rows.
        results_->clear();
        results_->finish(false);
        services_.dialogs.message(outcomeMessage(decided, outcome.affectedRows));
        return;
    }
    results_->finish(true);
    lblStatus->setText(tr("%n row(s)", nullptr, int(qMin<qint64>(outcome.rowsRead, INT_MAX))));
    // Only this path saves the query; errors, cancels and count messages never do.
    SaveQuery();
}

} // namespace querytools
