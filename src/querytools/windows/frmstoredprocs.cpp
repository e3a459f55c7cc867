/*
 * Lists the procedures named by sysprocedures with names like 'csp_%' for the database current
 * when the window opens, and shows each procedure's parameters and descriptions. The constructor
 * runs Form_Load. Form_Load finds the data dictionary folder and entry for the session's current
 * database and stops for a system database. Otherwise it writes the dictionary path and the
 * connection string into the shared session, loads the dictionary document and fills the list over
 * the window's own connection. Choosing a procedure fetches its source from sysprocbody, parses
 * the header into parameter rows and shows the dictionary's descriptions. Execute and View Source
 * reuse one child window each, held by QPointer, so a child closed and deleted is made again on
 * the next click.
 */
#include "querytools/windows/frmstoredprocs.h"

#include "app/connectionstring.h"
#include "app/session.h"
#include "app/twips.h"
#include "browser/windows/highlightwords.h"
#include "dictionary/databaselist.h"
#include "dictionary/dictionaryfolder.h"
#include "dictionary/dictionaryloader.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/errorreport.h"
#include "platform/paths.h"
#include "querytools/procedureinfo.h"
#include "querytools/windows/frmstoredprocexecute.h"
#include "querytools/windows/frmstoredprocsource.h"
#include "querytools/windows/windowplace.h"
#include "ui/dialogs/dialogs.h"
#include "ui/grid/grid.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace querytools {

namespace {

const QString windowName = QStringLiteral("frmStoredProcs");
// These are the settings keys under which the window's position and size are restored on opening
// and saved on close.
constexpr WindowPlaceKeys placeKeys{"SPLeft", "SPTop", "SPWidth", "SPHeight"};
// The query returns the name first and the id second, sorted by name; these fill the ProcName and
// ProcId columns.
const QString listStatement =
    QStringLiteral("select procname, procid from sysprocedures where procname like 'csp_%' order by procname");
// Column 0 of the list is a narrow fixed column with empty text, and ProcId is hidden but read
// whenever source is fetched.
enum ListColumn { RowHeader, ProcName, ProcId };
enum ParamColumn { Name, Type, Length, Required, ParamColumns };
// Smallest size in twips.
constexpr double minimumWidthTwips = 12615;
constexpr double minimumHeightTwips = 2400;

QString systemDatabaseMessage()
{
    return QStringLiteral("There are no stored procedures available for system tables - select one of the Orvia "
                          "Vantra databases if you wish to execute or view stored procedures.");
}

} // namespace

frmStoredProcs::frmStoredProcs(const StoredProcServices &services, QWidget *parent)
    : QMainWindow(parent, Qt::Window), services_(services), connection_(services.session.driver)
{
    setObjectName(windowName);
    setWindowTitle(tr("Vantra Stored Procedures"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildMenus();
    buildControls();
    // Form_Load runs before the window is shown, so its messages appear first, and a system
    // database only sets the flag that showEvent acts on.
    Form_Load();
}

frmStoredProcs::~frmStoredProcs() = default;

void frmStoredProcs::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    QAction *mnuExit = file->addAction(tr("Exit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    QMenu *options = menuBar()->addMenu(tr("&Options"));
    mnuAlwaysOnTop = options->addAction(tr("Always on top"));
    mnuAlwaysOnTop->setObjectName(QStringLiteral("mnuAlwaysOnTop"));
    mnuAlwaysOnTop->setCheckable(true);
    // Changing window flags hides a visible window, so the geometry is saved first and the window
    // is shown again afterwards.
    connect(mnuAlwaysOnTop, &QAction::toggled, this, [this](bool on) {
        const QRect place = geometry();
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        setGeometry(place);
        if (shown)
            show();
    });
}

void frmStoredProcs::buildControls()
{
    auto *canvas = new QWidget(this);
    setCentralWidget(canvas);
    setMinimumSize(app::twipsToPixels(minimumWidthTwips, logicalDpiX()),
                   app::twipsToPixels(minimumHeightTwips, logicalDpiY()));

    gridSPs = new ui::Grid(canvas);
    gridSPs->setObjectName(QStringLiteral("gridSPs"));
    // The procedure list has no caption row, so its row 0 is the first procedure, unlike
    // gridParams, whose row 0 holds captions.
    gridSPs->setFixedRows(0);
    gridSPs->setCols(3);
    gridSPs->setFixedCols(1);
    gridSPs->setColWidth(RowHeader, 14);
    gridSPs->setColHidden(ProcId, true);
    gridSPs->setSelectByRow(true);

    gridParams = new ui::Grid(canvas);
    gridParams->setObjectName(QStringLiteral("gridParams"));
    gridParams->setCols(ParamColumns);
    const QStringList keys{"Name", "Type", "Length", "Required"};
    const QStringList captions{tr("Name"), tr("Type"), tr("Length"), tr("Req.")};
    for (int col = 0; col < ParamColumns; ++col) {
        gridParams->setColKey(col, keys.at(col));
        gridParams->setText(0, col, captions.at(col));
    }
    gridParams->setSelectByRow(true);

    tabInfo = new QTabWidget(canvas);
    tabInfo->setObjectName(QStringLiteral("tabInfo"));
    txtSPInfo = new QTextEdit;
    txtSPInfo->setObjectName(QStringLiteral("txtSPInfo"));
    txtSPInfo->setReadOnly(true);
    txtParamInfo = new QTextEdit;
    txtParamInfo->setObjectName(QStringLiteral("txtParamInfo"));
    txtParamInfo->setReadOnly(true);
    tabInfo->addTab(txtSPInfo, tr("Stored Proc Info"));
    tabInfo->addTab(txtParamInfo, tr("Parameter Info"));

    cmdExecute = new QPushButton(tr("&Execute"), canvas);
    cmdExecute->setObjectName(QStringLiteral("cmdExecute"));
    cmdViewSource = new QPushButton(tr("&View Source"), canvas);
    cmdViewSource->setObjectName(QStringLiteral("cmdViewSource"));
    cmdClose = new QPushButton(tr("&Close"), canvas);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto *layout = new QGridLayout(canvas);
    layout->addWidget(new QLabel(tr("Stored Procedures"), canvas), 0, 0);
    layout->addWidget(new QLabel(tr("Parameters"), canvas), 0, 1);
    // The list spans both middle rows on the left, and parameters sit above the info tabs on the
    // right; with stretch 2:3 the list gets two fifths of any extra width.
    layout->addWidget(gridSPs, 1, 0, 2, 1);
    layout->addWidget(gridParams, 1, 1);
    layout->addWidget(tabInfo, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdExecute);
    buttons->addWidget(cmdViewSource);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons, 3, 0, 1, 2);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 3);
    layout->setRowStretch(1, 2);
    layout->setRowStretch(2, 3);

    // The handler runs only when the row differs from the one last shown, so moving between
    // columns of the same row does not fetch the source again.
    connect(gridSPs, &ui::Grid::rowColChange, this, [this] {
        if (gridSPs->row() != shownRow_)
            gridSPs_RowColChange();
    });
    connect(gridParams, &ui::Grid::rowColChange, this, &frmStoredProcs::gridParams_RowColChange);
    connect(cmdExecute, &QPushButton::clicked, this, &frmStoredProcs::cmdExecute_Click);
    connect(cmdViewSource, &QPushButton::clicked, this, &frmStoredProcs::cmdViewSource_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

QString frmStoredProcs::formError(long number, const QString &description, const QString &procedure) const
{
    return platform::trappedErrorText(number, description, procedure, platform::Owner::Form, windowName,
                                      platform::Lead::ErrorColon);
}

void frmStoredProcs::Form_Load()
{
    placeWindow(*this, services_.settings, placeKeys);
    app::Session &session = services_.session;
    const app::OrviaVersion &version = session.version;
    // The folder is chosen by a callback that compares the session's product version with the
    // versions the dictionary code asks about.
    session.strDataDictionaryPath = dictionary::strGetDataDictionaryFolder(
        [&version](quint16 major, quint16 minor, quint16 build, quint16 revision) {
            return version.bIsVersionGreaterThanOrEqualTo(qint16(major), qint16(minor), qint16(build),
                                                          qint16(revision));
        },
        services_.paths.dataDir());
    // The dictionary entry is the one whose menu item equals the session's current database item;
    // with none found, the list stays empty.
    const std::optional<dictionary::DataDictionaryInfo> info =
        dictionary::strFetchCurrentDataDictionaryInfo([&session](const QString &menuItem) {
            return menuItem == session.databaseItem();
        });
    if (!info) {
        services_.dialogs.message(dictionary::invalidDatabaseSelectionMessage());
        return;
    }
    // The flag is set before returning, so showEvent can close the window once it has appeared.
    bSystemDatabase_ = info->systemDatabase;
    if (bSystemDatabase_) {
        services_.dialogs.message(systemDatabaseMessage());
        return;
    }
    session.strDataDictionaryPath += info->dictionaryFile;
    // The connection string is stored on the shared session, so other code that reads
    // strConnectionString afterwards sees this database.
    session.strConnectionString =
        app::connectionString(session.loginFields(), info->databaseName, app::Protocol::Olsoctcp);
    loadDictionary(session.strDataDictionaryPath);
    // The server and database are added to the title only when a server name is known.
    if (!session.strServerName.isEmpty())
        setWindowTitle(tr("Vantra Stored Procedures") + QStringLiteral(" - ") + session.strServerName
                       + QStringLiteral(" - DB=") + info->databaseName);
    loadList();
}

void frmStoredProcs::loadDictionary(const QString &path)
{
    // Without the file every description holds only its labels.
    if (!QFileInfo(path).isFile())
        return;
    try {
        // A parse failure and a thrown error each give their own message, and the window goes on
        // to load the list either way.
        if (dictionary::loadDataDictionary(xmlDictionary_, path, services_.paths.dataDir())
            == dictionary::LoadResult::ParseError)
            services_.dialogs.message(QStringLiteral("XML problem at startup"));
    } catch (const platform::Error &error) {
        services_.dialogs.message(formError(error.number(), error.description(), QStringLiteral("Form_Load")));
    }
}

void frmStoredProcs::loadList()
{
    try {
        // The connection is opened on each load, and any failure while opening or reading lands in
        // the catch below.
        connection_.open(services_.session.strConnectionString);
        db::Recordset list;
        list.open(listStatement, connection_, db::CursorLocation::Client);
        gridSPs->setRedraw(false);
        // Clearing all rows first means a reload never keeps stale procedures, and rows read
        // before an error stay listed.
        gridSPs->setRows(0);
        for (; !list.eof(); list.moveNext())
            gridSPs->appendRow(QStringList{QString(), list.field(0).text().trimmed(), list.field(1).text()});
        gridSPs->autoSize(ProcName, ProcName);
        gridSPs->setRedraw(true);
    } catch (const platform::Error &error) {
        // Redraw is turned back on here, so an error never leaves the grid frozen.
        gridSPs->setRedraw(true);
        // The message never shows the password of the connection string.
        services_.dialogs.message(
            formError(error.number(), app::maskPasswords(error.description()), QStringLiteral("Form_Load")));
    }
    if (gridSPs->rows() > 0) {
        // The handler runs once, whether or not the grid reports the move.
        {
            const QSignalBlocker quiet(gridSPs);
            gridSPs->setCurrentCell(0, ProcName);
        }
        gridSPs_RowColChange();
    }
}

void frmStoredProcs::showEvent(QShowEvent *event)
{
    // The close is deferred with a zero-delay timer, so it runs after the show has finished rather
    // than inside it.
    QMainWindow::showEvent(event);
    // There is nothing to show for a system database: the window goes once seen.
    if (bSystemDatabase_)
        QTimer::singleShot(0, this, &QWidget::close);
}

QString frmStoredProcs::currentProcedure() const
{
    return gridSPs->text(gridSPs->row(), ProcName);
}

QString frmStoredProcs::FetchSource(const QString &procid)
{
    // The result is the data of every row with datakey 'T', in the order returned, each passed
    // through sourcePiece and joined together.
    QString source;
    try {
        db::Recordset pieces;
        pieces.open(QStringLiteral("select * from sysprocbody where procid='") + procid.trimmed()
                        + QStringLiteral("' AND datakey='T'"),
                    connection_, db::CursorLocation::Client);
        const int data = pieces.fieldIndex(QStringLiteral("data"));
        for (; !pieces.eof(); pieces.moveNext())
            source += sourcePiece(pieces.field(data).text());
    } catch (const platform::Error &) {
        // Any error discards the pieces already read and returns an empty string, which callers
        // treat as having no source.
        return {};
    }
    return source;
}

void frmStoredProcs::gridSPs_RowColChange()
{
    // shownRow_ is recorded first, so the filter in the rowColChange lambda compares against this
    // row from now on.
    shownRow_ = gridSPs->row();
    // Parameters and their info are cleared before the fetch, so a procedure whose header is not
    // found shows an empty parameter grid.
    gridParams->setRows(1);
    txtParamInfo->clear();
    const ProcedureHeader header = parseProcedureHeader(FetchSource(gridSPs->text(shownRow_, ProcId)));
    if (!header.found)
        return;
    gridParams->setRedraw(false);
    for (const ProcedureParameter &parameter : header.parameters) {
        gridParams->appendRow(QStringList{parameter.name, parameter.type, parameter.length});
        gridParams->setCheck(gridParams->rows() - 1, Required,
                             parameter.required ? ui::CellCheck::Checked : ui::CellCheck::Unchecked);
    }
    gridParams->autoSize(0, ParamColumns - 1);
    gridParams->setRedraw(true);
    // When the header holds text that cannot be parsed as parameters, the rows read so far stay
    // shown, but no parameter is selected and no procedure description is shown.
    if (!header.invalidParameterText.isEmpty()) {
        services_.dialogs.message(invalidHeaderMessage(header.invalidParameterText));
        return;
    }
    // The first parameter is selected with signals blocked, then its description is shown once by
    // an explicit call.
    if (gridParams->rows() > 1) {
        {
            const QSignalBlocker quiet(gridParams);
            gridParams->setCurrentCell(1, Name);
        }
        gridParams_RowColChange();
    }
    const InfoText info = storedProcInfo(xmlDictionary_, currentProcedure());
    browser::showDescription(*txtSPInfo, info.text, info.labels);
}

void frmStoredProcs::gridParams_RowColChange()
{
    const int row = gridParams->row();
    // A row below 1 is the caption row or no row, and has no parameter to describe.
    if (row < 1)
        return;
    const InfoText info = parameterInfo(xmlDictionary_, currentProcedure(), gridParams->text(row, Name));
    browser::showDescription(*txtParamInfo, info.text, info.labels);
}

void frmStoredProcs::cmdExecute_Click()
{
    // One execute window is reused; when it has been closed and deleted, the QPointer is null and
    // a new one is made.
    if (!execute_)
        execute_ = new frmStoredProcExecute(services_.session, services_.dialogs, this);
    execute_->procedureName = currentProcedure();
    execute_->parameters.clear();
    // Parameters go to the execute window as the grid now shows them, with Required taken from
    // each row's check box.
    for (int row = 1; row < gridParams->rows(); ++row)
        execute_->parameters.push_back({gridParams->text(row, Name), gridParams->text(row, Type),
                                        gridParams->text(row, Length),
                                        gridParams->check(row, Required) == ui::CellCheck::Checked});
    execute_->LoadGridData();
    // Without a name the window has closed itself.
    if (!execute_->procedureName.isEmpty()) {
        execute_->show();
        execute_->raise();
    }
}

void frmStoredProcs::cmdViewSource_Click()
{
    // Row -1 means no procedure is selected, so there is no id to fetch.
    if (gridSPs->row() < 0)
        return;
    if (!source_)
        source_ = new frmStoredProcSource(services_.settings, this);
    // The source is fetched again on every click, so the window always shows what the database
    // holds now.
    source_->setSource(currentProcedure(), FetchSource(gridSPs->text(gridSPs->row(), ProcId)));
    source_->show();
    source_->raise();
}

void frmStoredProcs::closeEvent(QCloseEvent *event)
{
    saveWindowPlace(*this, services_.settings, placeKeys);
    event->accept();
}

} // namespace querytools
