#pragma once

#include "ui/grid/cellcheck.h"

#include <QByteArrayView>
#include <QFrame>
#include <QSet>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

class QIODevice;
class QMouseEvent;
class QModelIndex;

namespace db {
class Recordset;
}

namespace ui {

class GridModel;
class GridView;

// The table widget behind every grid on screen: a matrix of text cells
// addressed by row and column from 0. Row 0 is the caption row: while there
// is at least one fixed row it is drawn as the column header rather than as a
// data row. Fixed and frozen columns form a block at the left that stays in
// place while the other columns scroll.
//
// Text is kept as UTF-8 in a compact store (no object per cell), so a grid
// holds a million rows; it becomes a QString only when a cell is painted or
// read through text().
//
// A new grid has the caption row only, no columns, one fixed row and no
// fixed or frozen columns.
//
// Only explicit current-cell changes (setRow, setCol, setCurrentCell) and the
// user's own moves emit rowColChange/selChange; a current cell that moves
// because rows went away or were filled in does not. The first data cell
// becomes current by itself when a grid without one gains it.
class Grid final : public QFrame {
    Q_OBJECT

public:
    using Check = CellCheck;

    explicit Grid(QWidget *parent = nullptr);
    ~Grid() override;
    Q_DISABLE_COPY_MOVE(Grid)

    // Size. Setting rows to 1 leaves only the caption row; new rows and
    // columns are empty.
    int rows() const;
    void setRows(int rows);
    int cols() const;
    void setCols(int cols);
    // Fixed rows are 0 or 1: with 1, row 0 is the header. Fixed columns are
    // drawn like headers; frozen columns follow them. Both stay at the left.
    int fixedRows() const;
    void setFixedRows(int rows);
    int fixedCols() const;
    void setFixedCols(int cols);
    int frozenCols() const;
    void setFrozenCols(int cols);

    // Cell text; reads outside the grid give "", writes outside are ignored.
    QString text(int row, int col) const;
    void setText(int row, int col, const QString &text);
    // The stored bytes, valid until the grid next changes.
    QByteArrayView textUtf8(int row, int col) const;
    void setTextUtf8(int row, int col, QByteArrayView utf8);
    // Every cell of a row (exactly cols() entries), for fast iteration.
    void rowTextsUtf8(int row, std::vector<QByteArrayView> &out) const;

    // Adds an empty row at the end.
    void addRow();
    // Adds a row at the end holding the given cells; missing cells are empty,
    // extra ones are dropped. The fast path for bulk loading.
    void appendRow(std::span<const QByteArrayView> cellsUtf8);
    void appendRow(const QStringList &cells);
    // Room for this many rows in total, to avoid growing while loading.
    void reserveRows(int rows);

    // Column keys, found again without regard to letter case; -1 when absent.
    QString colKey(int col) const;
    void setColKey(int col, const QString &key);
    int colIndex(const QString &key) const;

    bool isColHidden(int col) const;
    void setColHidden(int col, bool hidden);
    bool isRowHidden(int row) const;
    void setRowHidden(int row, bool hidden);
    // A row inside the grid that is not hidden; the caption row counts as visible.
    bool isRowVisible(int row) const;

    int colWidth(int col) const;
    void setColWidth(int col, int width);
    // Fits the columns firstCol..lastCol to their text, measured on the
    // caption row, the first rows and the rows in view (not on every row).
    void autoSize(int firstCol, int lastCol);

    Check check(int row, int col) const;
    void setCheck(int row, int col, Check state);
    bool isBold(int row, int col) const;
    void setBold(int row, int col, bool bold);
    bool isShaded(int row, int col) const;
    void setShaded(int row, int col, bool shaded);

    // Off: changes neither repaint nor notify the views; on: the views are
    // rebuilt once from what changed meanwhile.
    bool redraw() const;
    void setRedraw(bool on);

    // The current cell; -1 when there is none.
    int row() const;
    int col() const;
    void setRow(int row);
    void setCol(int col);
    void setCurrentCell(int row, int col);
    // Scrolls so that the cell is in view.
    void showCell(int row, int col);
    int topRow() const;
    void setTopRow(int row);
    int leftCol() const;
    void setLeftCol(int col);
    // The cell under the pointer at the last mouse event; the header counts as
    // row 0; -1 when the pointer was over no cell.
    int mouseRow() const;
    int mouseCol() const;
    // Where a cell is drawn, in this widget's coordinates; empty when not in view.
    QRect cellRect(int row, int col) const;

    // Reorders the data rows by the column's text: numbers by their value and
    // before other text, other text without regard to letter case; rows with
    // equal keys keep their order. The current cell stays with its row.
    void sortRows(int col, Qt::SortOrder order);
    // A click on a column's header sorts the rows by it, a second click on the
    // same header the other way round. New rows (setRows to the fixed rows, or
    // new columns) are in their own order again.
    void setSortOnHeaderClick(bool on);
    // The column the rows are sorted by; -1 while they are in their own order.
    int sortCol() const { return sortCol_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }

    // Whether the user may edit cells (fixed cells never).
    bool isEditable() const;
    void setEditable(bool editable);
    // Opens the editor on the current cell; false when editing is refused.
    bool editCell();
    // Whole rows are highlighted instead of single cells.
    void setSelectByRow(bool byRow);

    // Which rows a comma-separated write takes: every row, or only those that
    // isRowVisible() reports.
    enum class CsvRows { All, Visible };
    // Every cell of the rows, caption row included, as comma-separated text:
    // CRLF line ends; a field holding a comma, a double quote, CR or LF is
    // quoted with its quotes doubled.
    bool writeCsv(QIODevice &device, CsvRows which = CsvRows::All) const;
    // Written whole or not at all; false with a reason on failure. Both return
    // false when the device refuses a write.
    bool saveCsv(const QString &fileName, QString *error = nullptr) const;

signals:
    void rowColChange();
    void selChange();
    void click();
    void dblClick();
    // Positions are in this widget's coordinates.
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    // Set cancel to keep the cell as it is.
    void beforeEdit(int row, int col, bool &cancel);
    void afterEdit(int row, int col);
    // The user clicked a column header (no drag, no resize).
    void headerClicked(int col);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onCurrentChanged(const QModelIndex &current, const QModelIndex &previous);
    void onEditRequested(int row, int col, bool &cancel);
    void onColumnResized(int col, int oldSize, int newSize);
    void afterStructureChange();
    void syncViews();
    void syncColumns();
    void syncRows();
    void syncCurrent();
    void updateFrozenLayout();
    void trackMouse(QObject *watched, QPoint position);
    void trackHeaderClick(QObject *watched, const QMouseEvent &mouse);
    void forgetSort();
    bool crossPinnedEdge(QObject *watched, int key);
    GridView *viewOf(int col) const;
    int pinnedCols() const;
    int firstScrollingVisibleCol() const;
    int autoWidth(int col, const std::vector<int> &sampleRows) const;

    GridModel *model_;
    GridView *main_;   // the columns that scroll
    GridView *frozen_; // the fixed and frozen columns at the left
    std::vector<int> widths_;
    std::vector<bool> hiddenCols_;
    QSet<int> hiddenRows_;
    std::vector<int> viewHiddenRows_; // rows the views were told to hide
    int frozenCols_ = 0;
    int row_ = -1;
    int col_ = -1;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
    // Scrolling asked for while redraw was off, done when it comes back on.
    int pendingTopRow_ = -1;
    int pendingLeftCol_ = -1;
    int pendingShowRow_ = -1;
    int pendingShowCol_ = -1;
    bool redraw_ = true;
    bool syncing_ = false; // current-cell moves that are ours, not the user's
    bool pressed_ = false;
    // A press on a header, until its release tells whether it was a click.
    QObject *headerPressed_ = nullptr;
    QPoint headerPressPosition_;
    int headerPressCol_ = -1;
    bool sortOnHeaderClick_ = false;
    int sortCol_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

} // namespace ui
