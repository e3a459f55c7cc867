/*
 * Drives the stored-procedure windows through the main window's menu actions against a live demo
 * database session. It checks the procedure list, the parameter grids, the execute window's checks
 * and call text, the source viewers, data-dictionary failures and saved window settings. One
 * main-window session and one action registry are built in initTestCase and shared by every test.
 * init clears the recorded dialogs, and cleanup closes the stored-procedures window and requires
 * every queued dialog answer to have been used. Helpers open the window, select a procedure by
 * name, open its execute window, and type into parameter cells with the same edit signals a user's
 * edit raises.
 */
#include "support/mainsession.h"
#include "support/testregistry.h"

#include "app/windows/features.h"
#include "platform/db/recordset.h"
#include "platform/workstation/workstationinfo.h"
#include "querytools/valuecheck.h"
#include "querytools/windows/frmdbviewsource.h"
#include "querytools/windows/frmstoredprocexecute.h"
#include "querytools/windows/frmstoredprocs.h"
#include "querytools/windows/frmstoredprocsource.h"
#include "ui/actions/actionregistry.h"
#include "ui/editor/sqleditor.h"
#include "ui/grid/grid.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTest>
#include <QTextEdit>

namespace {

using querytools::frmStoredProcExecute;
using querytools::frmStoredProcs;

class StoredProcsTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsProceduresWithParametersAndDescriptions();
    void everyDemoProcedureHasReadableCheckedParameters();
    void runsAProcedureAndItsEffectShows();
    void requiredAndTypeChecksBeforeTheCall();
    void closeAfterRunAsksNothing();
    void refusedCallShowsTheCallText();
    void viewSourceShowsTheProcedure();
    void viewSourceWindowFormatsTheSelectedView();
    void missingDictionaryGivesLabelsOnly();
    void systemDatabaseSaysSoAndCloses();
    void brokenDictionaryIsReported();
    void alwaysOnTopAndPlaceKept();

private:
    frmStoredProcs &open();
    void select(const QString &procedure);
    frmStoredProcExecute &execute(const QString &procedure);
    ui::Grid &grid(QWidget &window, const char *name) { return *window.findChild<ui::Grid *>(QLatin1StringView(name)); }
    int paramRow(ui::Grid &params, const QString &name);
    void type(frmStoredProcExecute &window, const QString &parameter, const QString &value);
    QString scalar(const QString &sql);

    // Created once in initTestCase and kept for all tests, so database changes made by one test
    // stay visible to later ones.
    std::unique_ptr<MainWindowSession> session_;
    ui::ActionRegistry actions_;
    // Guarded pointer: it becomes null once the window object is destroyed, which cleanup and
    // several tests wait for.
    QPointer<frmStoredProcs> window_;
};

void StoredProcsTest::initTestCase()
{
    session_ = std::make_unique<MainWindowSession>();
    QVERIFY(session_->start());
    // Menu features are registered and attached to the main window so that action() can find items
    // such as mnuStoredProcs by name.
    app::registerFeatures(actions_, session_->featureContext());
    actions_.attach(session_->main());
}

void StoredProcsTest::init()
{
    // Resets the recorded texts and queued answers, so each test's texts() comparison sees only
    // its own dialogs.
    session_->dialogs().clear();
}

void StoredProcsTest::cleanup()
{
    if (window_)
        window_->close();
    // Processes events until the window object is actually destroyed; a test that leaves it alive
    // fails here.
    QTRY_VERIFY(window_.isNull());
    // Every answer queued with answerYes or answerNo must have been consumed by a dialog.
    QVERIFY(session_->dialogs().allAnswered());
}

frmStoredProcs &StoredProcsTest::open()
{
    action(session_->main(), QStringLiteral("mnuStoredProcs"))->trigger();
    // The window is looked up afterwards as a child of the main window, which the menu action is
    // expected to have created.
    window_ = session_->main().findChild<frmStoredProcs *>();
    return *window_;
}

void StoredProcsTest::select(const QString &procedure)
{
    ui::Grid &list = grid(*window_, "gridSPs");
    for (int row = 0; row < list.rows(); ++row) {
        // This list has no caption row, so the scan starts at row 0; column 1 holds the name,
        // compared case-insensitively because the window shows names in lower case elsewhere.
        if (list.text(row, 1).compare(procedure, Qt::CaseInsensitive) == 0) {
            list.setCurrentCell(row, 1);
            return;
        }
    }
    QFAIL(qPrintable(procedure + QStringLiteral(" is not listed")));
}

frmStoredProcExecute &StoredProcsTest::execute(const QString &procedure)
{
    select(procedure);
    // Clicking Execute creates the execute window, which is then reached through executeWindow().
    window_->cmdExecute_Click();
    return *window_->executeWindow();
}

int StoredProcsTest::paramRow(ui::Grid &params, const QString &name)
{
    // Row 0 of the parameter grid is the caption row, so the scan starts at 1; -1 means the
    // parameter is absent.
    for (int row = 1; row < params.rows(); ++row) {
        if (params.text(row, 0) == name)
            return row;
    }
    return -1;
}

// Types a value as the user does: the cell changes, then the after-edit check runs.
void StoredProcsTest::type(frmStoredProcExecute &window, const QString &parameter, const QString &value)
{
    ui::Grid &params = grid(window, "gridParams");
    const int row = paramRow(params, parameter);
    // Rejects both the -1 not-found result and the caption row.
    QVERIFY(row > 0);
    bool cancel = false;
    // Column 4 is the value column; a handler may set cancel for cells the user may not edit, as
    // the alias cell does in runsAProcedureAndItsEffectShows.
    emit params.beforeEdit(row, 4, cancel);
    QVERIFY(!cancel);
    params.setText(row, 4, value);
    emit params.afterEdit(row, 4);
}

QString StoredProcsTest::scalar(const QString &sql)
{
    db::Recordset result;
    // Reads through the main connection with a client-side cursor; the first field of the first
    // row is returned, or an empty string when no row comes back.
    result.open(sql, session_->fixture().session().cnMain, db::CursorLocation::Client);
    return result.eof() ? QString() : result.field(0).text();
}

void StoredProcsTest::listsProceduresWithParametersAndDescriptions()
{
    frmStoredProcs &window = open();
    QCOMPARE(window.windowTitle(), QStringLiteral("Vantra Stored Procedures - demo-host - DB=orviadirdb"));
    ui::Grid &list = grid(window, "gridSPs");
    QVERIFY(list.rows() > 10);
    for (int row = 0; row < list.rows(); ++row)
        QVERIFY2(list.text(row, 1).startsWith(QLatin1StringView("csp_")), qPrintable(list.text(row, 1)));
    // Hidden column 2 holds the key that FetchSource takes in
    // everyDemoProcedureHasReadableCheckedParameters.
    QVERIFY(list.isColHidden(2));

    select(QStringLiteral("csp_UserModifyDisplayName"));
    ui::Grid &params = grid(window, "gridParams");
    // Five rows are the caption row plus four parameters.
    QCOMPARE(params.rows(), 5);
    const QStringList expected{"pObjectID CHAR 36 1", "pDisplayName VARCHAR 64 1", "pAuditAlias VARCHAR 64 0",
                               "pAuditComponent VARCHAR 64 0"};
    for (int row = 1; row < params.rows(); ++row) {
        // Builds "name type size required" from columns 0 to 2 and column 3's check state, e.g.
        // "pObjectID CHAR 36 1".
        const QString shown = params.text(row, 0) + ' ' + params.text(row, 1) + ' ' + params.text(row, 2) + ' '
            + (params.check(row, 3) == ui::CellCheck::Checked ? '1' : '0');
        QCOMPARE(shown, expected.at(row - 1));
    }
    auto *spInfo = window.findChild<QTextEdit *>(QStringLiteral("txtSPInfo"));
    auto *paramInfo = window.findChild<QTextEdit *>(QStringLiteral("txtParamInfo"));
    QVERIFY2(spInfo->toPlainText().startsWith(QLatin1StringView(
                 "Stored_Procedure: csp_usermodifydisplayname\n\nDescription: changes a user's display name")),
             qPrintable(spInfo->toPlainText()));
    QVERIFY(spInfo->toPlainText().contains(QLatin1StringView("usernotfound: no user has the identifier given.")));
    QVERIFY(paramInfo->toPlainText().startsWith(QLatin1StringView("Parameter: pObjectID\n\n")));

    // Moving the current cell to another parameter refreshes txtParamInfo with that parameter's
    // description.
    params.setCurrentCell(paramRow(params, QStringLiteral("pAuditAlias")), 0);
    QVERIFY(paramInfo->toPlainText().contains(QLatin1StringView("TAVLO fills this in automatically.")));
    QVERIFY(session_->dialogs().texts().isEmpty());
}

void StoredProcsTest::everyDemoProcedureHasReadableCheckedParameters()
{
    frmStoredProcs &window = open();
    ui::Grid &list = grid(window, "gridSPs");
    ui::Grid &params = grid(window, "gridParams");
    for (int row = 0; row < list.rows(); ++row) {
        list.setCurrentCell(row, 1);
        const QString source = window.FetchSource(list.text(row, 2));
        // A procedure is taken to have no parameters only when its source contains its name
        // followed directly by "()".
        const bool hasParameters = !source.contains(list.text(row, 1) + QStringLiteral("()"), Qt::CaseInsensitive);
        QVERIFY2((params.rows() > 1) == hasParameters, qPrintable(list.text(row, 1)));
        for (int param = 1; param < params.rows(); ++param) {
            // Checks the value "1" against each parameter's type and size; only a verdict starting
            // "Unrecognized type" fails, so range or length rejections still pass.
            const std::optional<QString> verdict =
                querytools::checkParameterValue(params.text(param, 1), params.text(param, 2), QStringLiteral("1"));
            QVERIFY2(!verdict || !verdict->startsWith(QLatin1StringView("Unrecognized type")),
                     qPrintable(list.text(row, 1) + ' ' + params.text(param, 1)));
        }
    }
    QCOMPARE(session_->dialogs().texts(), QStringList());
}

void StoredProcsTest::runsAProcedureAndItsEffectShows()
{
    open();
    frmStoredProcExecute &run = execute(QStringLiteral("csp_UserModifyDisplayName"));
    QCOMPARE(run.windowTitle(), QStringLiteral("Execute Stored Procedure: csp_usermodifydisplayname"));
    ui::Grid &params = grid(run, "gridParams");
    // The execute window fills the audit parameters itself: the component with TAVLO and the alias
    // with the workstation's domain and user joined by '-'.
    QCOMPARE(params.text(paramRow(params, QStringLiteral("pAuditComponent")), 4), QStringLiteral("TAVLO"));
    const workstation::WorkStationInfo workstation;
    QCOMPARE(params.text(paramRow(params, QStringLiteral("pAuditAlias")), 4),
             workstation.Domain() + '-' + workstation.UserName());
    bool cancel = false;
    // The prefilled alias value and the name column both refuse edits.
    emit params.beforeEdit(paramRow(params, QStringLiteral("pAuditAlias")), 4, cancel);
    QVERIFY(cancel);
    cancel = false;
    emit params.beforeEdit(1, 0, cancel);
    QVERIFY(cancel);

    // Takes the lowest ObjectID so the update targets a user row that exists.
    const QString user = scalar(QStringLiteral("select first 1 ObjectID from tbl_User order by ObjectID"));
    QVERIFY(!user.isEmpty());
    type(run, QStringLiteral("pObjectID"), user);
    // The apostrophe checks quoting: the call text below must carry it doubled as O''Brien.
    type(run, QStringLiteral("pDisplayName"), QStringLiteral("O'Brien, Kit"));
    // Answers are queued in the order the dialogs appear: No to the return-value prompt, then Yes
    // to the call-text prompt, so the clipboard ends up holding the call text.
    session_->dialogs().answerNo();  // the return value
    session_->dialogs().answerYes(); // the call text to the clipboard
    run.cmdExecute_Click();
    // Expected call: each parameter as name='value', joined by commas without spaces, after "( "
    // with its space.
    const QString call = QStringLiteral("execute procedure csp_usermodifydisplayname( pObjectID='") + user
        + QStringLiteral("',pDisplayName='O''Brien, Kit',pAuditAlias='") + workstation.Domain() + '-'
        + workstation.UserName() + QStringLiteral("',pAuditComponent='TAVLO')");
    QCOMPARE(session_->dialogs().texts(),
             QStringList({"Stored procedure complete - return=1\r\nPress 'Yes' to copy return string to clipboard",
                          "Stored procedure complete - Press 'Yes' to copy full stored proc command text to clipboard"}));
    QCOMPARE(QGuiApplication::clipboard()->text(), call);
    QCOMPARE(scalar(QStringLiteral("select DisplayName from tbl_User where ObjectID='") + user + '\''),
             QStringLiteral("O'Brien, Kit"));
    run.close();
}

void StoredProcsTest::requiredAndTypeChecksBeforeTheCall()
{
    open();
    frmStoredProcExecute &run = execute(QStringLiteral("csp_ConfigurationModifyLong"));
    // Showing the command with nothing filled in gives the first expected text, the
    // required-parameters message.
    run.cmdShowCommand_Click();
    // 2147483648 is one above the largest 32-bit integer, so the after-edit check clears the cell
    // and reports the range message.
    type(run, QStringLiteral("pValue"), QStringLiteral("2147483648"));
    ui::Grid &params = grid(run, "gridParams");
    QCOMPARE(params.text(paramRow(params, QStringLiteral("pValue")), 4), QString());
    // A three-space pFullName raises no second required-parameters message and is absent from the
    // call text below.
    type(run, QStringLiteral("pFullName"), QStringLiteral("   "));
    // -2147483648 is the smallest 32-bit integer and is accepted.
    type(run, QStringLiteral("pValue"), QStringLiteral("-2147483648"));
    run.cmdShowCommand_Click();
    QCOMPARE(session_->dialogs().texts(),
             QStringList({"All required parameters must be filled in",
                          "Value must be a number between -2,147,483,648 and 2,147,483,647",
                          "Stored procedure command copied to the clipboard:\r\n"
                          "execute procedure csp_configurationmodifylong( pValue='-2147483648',pAuditAlias='"
                              + params.text(paramRow(params, QStringLiteral("pAuditAlias")), 4)
                              + "',pAuditComponent='TAVLO')"}));
    run.close();
}

void StoredProcsTest::closeAfterRunAsksNothing()
{
    open();
    const QString name = scalar(
        QStringLiteral("select first 1 FullName from tbl_Configuration where Type = 3 and HasChildNodes = 0"));
    QVERIFY(!name.isEmpty());
    QPointer<frmStoredProcExecute> run = &execute(QStringLiteral("csp_ConfigurationModifyLong"));
    // With bCloseAfterRun set, a successful run closes the window without any completion prompts,
    // as the empty texts() check confirms.
    run->bCloseAfterRun = true;
    type(*run, QStringLiteral("pFullName"), name);
    type(*run, QStringLiteral("pValue"), QStringLiteral("4242"));
    run->cmdExecute_Click();
    QTRY_VERIFY(run.isNull());
    QVERIFY(session_->dialogs().texts().isEmpty());
    QCOMPARE(scalar(QStringLiteral("select ValueLong from tbl_Configuration where FullName='") + name + '\''),
             QStringLiteral("4242"));
}

void StoredProcsTest::refusedCallShowsTheCallText()
{
    open();
    frmStoredProcExecute &run = execute(QStringLiteral("csp_GetDirectoryCounts"));
    // The procedure name is replaced and its parameters dropped, then the grid reloaded, so the
    // call goes to a routine the database lacks.
    run.procedureName = QStringLiteral("csp_NoSuchRoutine");
    run.parameters.clear();
    run.LoadGridData();
    run.cmdExecute_Click();
    const QStringList texts = session_->dialogs().texts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().startsWith(QLatin1StringView("Error ")), qPrintable(texts.first()));
    // The error dialog ends with the command string that was sent, here the empty-parameter call.
    QVERIFY2(texts.first().endsWith(QLatin1StringView(
                 ") in procedure cmdExecute_Click of Form frmStoredProcExecute\r\n"
                 "Command string used=execute procedure csp_NoSuchRoutine()")),
             qPrintable(texts.first()));
    run.close();
}

void StoredProcsTest::viewSourceShowsTheProcedure()
{
    open();
    select(QStringLiteral("csp_ConfigurationModifyLong"));
    window_->cmdViewSource_Click();
    // sourceWindow returns the window the View Source click created.
    querytools::frmStoredProcSource *source = window_->sourceWindow();
    QVERIFY(source && source->isVisible());
    QCOMPARE(source->windowTitle(), QStringLiteral("csp_configurationmodifylong"));
    QVERIFY(source->source().startsWith(
        QLatin1StringView("CREATE PROCEDURE csp_ConfigurationModifyLong(pFullName VARCHAR(255),")));
    QVERIFY(source->findChild<ui::SqlEditor *>(QStringLiteral("CodeMax"))->isReadOnly());
    source->close();
    // Closing the source window stores its width under Settings/SPSourceWidth.
    QVERIFY(session_->settings().number(QStringLiteral("Settings"), QStringLiteral("SPSourceWidth"), 0).value() > 0);
}

void StoredProcsTest::viewSourceWindowFormatsTheSelectedView()
{
    // The view-source window is opened from the main menu, not from the stored-procedures window,
    // so window_ stays null for cleanup.
    action(session_->main(), QStringLiteral("mnuExamineViewSource"))->trigger();
    QPointer<querytools::frmDBViewSource> views = session_->main().findChild<querytools::frmDBViewSource *>();
    QVERIFY(views);
    QCOMPARE(views->windowTitle(), QStringLiteral("View Definition Source"));
    ui::Grid &list = grid(*views, "gridViews");
    QVERIFY(list.rows() > 2);
    auto *editor = views->findChild<ui::SqlEditor *>(QStringLiteral("CodeMax"));
    QVERIFY(editor->isReadOnly());
    const QString first = editor->text();
    // The view shown on opening uses CRLF line breaks.
    QVERIFY2(first.contains(QLatin1StringView("\r\n")), qPrintable(first));
    list.setCurrentCell(2, 0);
    QVERIFY(editor->text() != first);
    // An identifier matching no view leaves the editor empty.
    views->ShowViewText(QStringLiteral("999999"));
    QCOMPARE(editor->text(), QString());
    views->close();
    QTRY_VERIFY(views.isNull());
}

void StoredProcsTest::missingDictionaryGivesLabelsOnly()
{
    const QString file = QDir(session_->paths().dataDir()).filePath(QStringLiteral("DataDictionary/QTR90/OrviaDirDB.xml"));
    // The dictionary is moved away only while the window opens and is restored right after, so the
    // window loads without it: labels appear with empty values while the parameter grid still gets
    // its five rows.
    QVERIFY(QFile::rename(file, file + QStringLiteral(".away")));
    frmStoredProcs &window = open();
    QVERIFY(QFile::rename(file + QStringLiteral(".away"), file));
    select(QStringLiteral("csp_UserModifyDisplayName"));
    QCOMPARE(window.findChild<QTextEdit *>(QStringLiteral("txtSPInfo"))->toPlainText(),
             QStringLiteral("Stored_Procedure: \nDescription: Exceptions:\n"));
    QCOMPARE(window.findChild<QTextEdit *>(QStringLiteral("txtParamInfo"))->toPlainText(),
             QStringLiteral("Parameter: pObjectID\n\n"));
    QCOMPARE(grid(window, "gridParams").rows(), 5);
    QVERIFY(session_->dialogs().texts().isEmpty());
}

void StoredProcsTest::systemDatabaseSaysSoAndCloses()
{
    app::Session &session = session_->fixture().session();
    // Opening with the system database selected makes the window report this and close itself; the
    // demo database is restored before the checks so later tests use it.
    session.setDatabaseItem(QStringLiteral("dbSysMaster"));
    open();
    session.setDatabaseItem(QStringLiteral("OrviaDirDB"));
    QCOMPARE(session_->dialogs().texts(),
             QStringList{"There are no stored procedures available for system tables - select one of the Orvia "
                         "Vantra databases if you wish to execute or view stored procedures."});
    QTRY_VERIFY(window_.isNull());
}

void StoredProcsTest::brokenDictionaryIsReported()
{
    const QString file = QDir(session_->paths().dataDir()).filePath(QStringLiteral("DataDictionary/QTR90/OrviaDirDB.xml"));
    QVERIFY(QFile::rename(file, file + QStringLiteral(".away")));
    {
        QFile broken(file);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // Writes a truncated document with unclosed elements in place of the dictionary.
        broken.write("<orviadatadictionary><storedprocs>");
    }
    open();
    QVERIFY(QFile::remove(file));
    QVERIFY(QFile::rename(file + QStringLiteral(".away"), file));
    QCOMPARE(session_->dialogs().texts(), QStringList{"XML problem at startup"});
    // The dictionary failure is reported once, yet the procedure list still fills.
    QVERIFY(grid(*window_, "gridSPs").rows() > 10);
}

void StoredProcsTest::alwaysOnTopAndPlaceKept()
{
    frmStoredProcs &window = open();
    QAction *onTop = action(window, QStringLiteral("mnuAlwaysOnTop"));
    // Triggering the action twice sets and then clears the stays-on-top flag, and the window stays
    // visible after the flag changes.
    onTop->trigger();
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.isVisible());
    onTop->trigger();
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    window.resize(900, 600);
    window.close();
    QTRY_VERIFY(window_.isNull());
    // Closing stores the width under Settings/SPWidth; exceeding 13000 for a 900-pixel width means
    // the value is saved at more than 14 units per pixel.
    const float width = session_->settings().number(QStringLiteral("Settings"), QStringLiteral("SPWidth"), 0).value();
    QVERIFY2(width > 13000, qPrintable(QString::number(width)));
}

} // namespace

KASKEL_TEST(StoredProcsTest)
#include "tst_storedprocs.moc"
