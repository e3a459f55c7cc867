/*
 * Window that lists the database's views from the server catalog beside a read-only editor.
 * Form_Load fills the grid once and shows the first view. A row change calls
 * gridViews_RowColChange, which passes the hidden tabid of that row to ShowViewText. ShowViewText
 * reads the stored pieces in sequence order and lays them out through a ViewTextFormatter.
 * shownRow_ records the row on show so that moves inside that row do nothing.
 */
#include "querytools/windows/frmdbviewsource.h"

#include "app/session.h"
#include "browser/windows/gridloading.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "querytools/viewtext.h"
#include "querytools/windows/windowplace.h"
#include "ui/editor/sqleditor.h"
#include "ui/grid/grid.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSplitter>

namespace querytools {

namespace {

// Settings keys for where the window was last placed; restored at construction and saved on close.
constexpr WindowPlaceKeys placeKeys{"ViewSourceLeft", "ViewSourceTop", "ViewSourceWidth", "ViewSourceHeight"};
const QString viewListStatement =
    QStringLiteral("select tabname, tabid from systables where tabname like 'vw_%' order by tabname");

} // namespace

frmDBViewSource::frmDBViewSource(app::Session &session, settings::Settings &settings, QWidget *parent)
    : QWidget(parent, Qt::Window), session_(session), settings_(settings)
{
    setObjectName(QStringLiteral("frmDBViewSource"));
    setWindowTitle(tr("View Definition Source"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *splitter = new QSplitter(this);
    gridViews = new ui::Grid(splitter);
    gridViews->setObjectName(QStringLiteral("gridViews"));
    gridViews->setSelectByRow(true);
    CodeMax = new ui::SqlEditor(splitter);
    CodeMax->setObjectName(QStringLiteral("CodeMax"));
    CodeMax->setReadOnly(true);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 600});
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);

    // A move to another column of the row already shown does not read the definition again.
    connect(gridViews, &ui::Grid::rowColChange, this, [this] {
        if (gridViews->row() != shownRow_)
            gridViews_RowColChange();
    });
    placeWindow(*this, settings_, placeKeys);
    Form_Load();
}

void frmDBViewSource::Form_Load()
{
    // The list is read once into the grid; the grid holds plain text afterwards.
    try {
        db::Recordset views;
        views.open(viewListStatement, session_.cnMain, db::CursorLocation::Client);
        // One row is left before loading; the code below treats row 1 as the first view, so rows()
        // > 1 means at least one view was read.
        gridViews->setRows(1);
        browser::LoadGridFromRecordset(*gridViews, &views);
    } catch (const db::Error &) {
        // Errors here are skipped: the list keeps what was read.
    }
    const int tabid = gridViews->colIndex(QStringLiteral("tabid"));
    // The tabid column is hidden but stays in the grid, since the row handler reads the view's
    // number from it.
    if (tabid >= 0)
        gridViews->setColHidden(tabid, true);
    gridViews->autoSize(0, 0);
    if (gridViews->rows() > 1) {
        // The handler runs once, whether or not the grid reports the move.
        {
            const QSignalBlocker quiet(gridViews);
            gridViews->setCurrentCell(1, 0);
        }
        gridViews_RowColChange();
    }
}

void frmDBViewSource::gridViews_RowColChange()
{
    shownRow_ = gridViews->row();
    ShowViewText(gridViews->text(shownRow_, gridViews->colIndex(QStringLiteral("tabid"))));
}

void frmDBViewSource::ShowViewText(const QString &tabid)
{
    CodeMax->clear();
    bool isNumber = false;
    // The tabid must read as a whole number before it is put into the statement; anything else
    // leaves the editor empty.
    tabid.trimmed().toLongLong(&isNumber);
    if (!isNumber)
        return;
    QString text;
    // A new formatter for each view, so its line count starts at zero.
    ViewTextFormatter formatter;
    // A failure part-way leaves what was read; the routine never retries.
    try {
        db::Recordset pieces;
        pieces.open(QStringLiteral("SELECT ViewText from sysviews WHERE sysviews.tabid=") + tabid.trimmed()
                        + QStringLiteral(" ORDER BY SeqNo"),
                    session_.cnMain, db::CursorLocation::Client);
        // Pieces are fed in SeqNo order because the formatter counts characters across piece
        // boundaries.
        for (; !pieces.eof(); pieces.moveNext())
            text += formatter.formatPiece(pieces.field(0).text());
    } catch (const db::Error &) {
    }
    CodeMax->setText(text);
}

void frmDBViewSource::closeEvent(QCloseEvent *event)
{
    saveWindowPlace(*this, settings_, placeKeys);
    event->accept();
}

} // namespace querytools
