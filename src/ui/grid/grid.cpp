/*
 * Puts one GridModel behind two GridViews. frozen_ shows the pinned columns (fixed plus frozen) at
 * the left, and main_ shows the rest and scrolls; the two share one selection model and mirror
 * each other's vertical scroll bar. Column widths, hidden rows and columns and the current cell
 * (row_, col_) live in this object and are pushed to the views by syncViews() and its parts only
 * while redraw_ is on. While it is off, such changes are only stored until setRedraw(true) resyncs
 * everything. Edit requests from either view or the model are passed on as beforeEdit.
 */
#include "ui/grid/grid.h"

#include "ui/grid/gridmodel.h"
#include "ui/grid/gridview.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace ui {

namespace {

// Rows below the fixed ones that autoSize() measures, besides those in view.
constexpr int AutoSizeSampleRows = 500;
// Past this many characters a cell is as wide as it usefully gets.
constexpr qsizetype MeasuredCharacters = 1000;

int textWidth(const QFontMetrics &metrics, QByteArrayView utf8)
{
    if (utf8.isEmpty())
        return 0;
    // A UTF-8 character takes at most four bytes, so four bytes per measured character are enough
    // before cutting to the character count. A text with line breaks is as wide as its widest
    // line.
    const QString text = QString::fromUtf8(utf8.first(std::min(utf8.size(), MeasuredCharacters * 4)))
                             .left(MeasuredCharacters);
    int widest = 0;
    for (QStringView line : QStringView(text).split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line.toString()));
    return widest;
}

} // namespace

Grid::Grid(QWidget *parent)
    : QFrame(parent), model_(new GridModel(this)), main_(new GridView(this)), frozen_(new GridView(this))
{
    setFrameShape(QFrame::StyledPanel);
    main_->setObjectName(QStringLiteral("gridScrollingView"));
    frozen_->setObjectName(QStringLiteral("gridFrozenView"));
    main_->setModel(model_);
    frozen_->setModel(model_);
    // Both views select through main_'s selection model, so a current cell or selection shows in
    // either. setSelectionModel() does not delete the model it replaces, hence the explicit
    // delete.
    QItemSelectionModel *unused = frozen_->selectionModel();
    frozen_->setSelectionModel(main_->selectionModel());
    delete unused;
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->hide();
    setFocusProxy(main_);
    // Tab leaves the grid for the next control instead of walking its cells;
    // the pinned part is reached by the pointer and the arrow keys.
    main_->setTabKeyNavigation(false);
    frozen_->setTabKeyNavigation(false);
    frozen_->setFocusPolicy(Qt::ClickFocus);
    model_->setRows(1);

    // The two vertical bars drive each other. QScrollBar emits valueChanged only on a real change,
    // so the pair settles after one round.
    connect(main_->verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, main_->verticalScrollBar(),
            &QScrollBar::setValue);
    // A horizontal bar appearing or going changes how tall the pinned view may be.
    connect(main_->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &Grid::updateFrozenLayout);
    connect(main_->selectionModel(), &QItemSelectionModel::currentChanged, this, &Grid::onCurrentChanged);
    for (GridView *view : {main_, frozen_}) {
        connect(view, &GridView::editRequested, this, &Grid::onEditRequested);
        connect(view->horizontalHeader(), &QHeaderView::sectionResized, this, &Grid::onColumnResized);
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        view->horizontalHeader()->viewport()->installEventFilter(this);
    }
    connect(model_, &GridModel::editRequested, this, &Grid::onEditRequested);
    connect(model_, &GridModel::edited, this, &Grid::afterEdit);
    syncViews();
}

Grid::~Grid()
{
    // The views outlive this object's own destructor (children go last) and
    // still signal while they are torn down; nothing of this grid may answer.
    const std::initializer_list<QObject *> senders{
        main_,      frozen_, main_->horizontalScrollBar(), main_->selectionModel(),
        main_->horizontalHeader(), frozen_->horizontalHeader(), model_};
    for (QObject *sender : senders)
        disconnect(sender, nullptr, this, nullptr);
}

// ---- size

int Grid::rows() const
{
    return model_->rows();
}

void Grid::setRows(int rows)
{
    rows = std::max(rows, 0);
    // A sort is forgotten only when no row beyond the fixed ones remains.
    if (rows <= fixedRows())
        forgetSort();
    {
        const QScopedValueRollback guard(syncing_, true);
        model_->setRows(rows);
    }
    // Hidden rows past the new end are forgotten, so rows added later start visible.
    hiddenRows_.removeIf([rows](int row) { return row >= rows; });
    afterStructureChange();
}

int Grid::cols() const
{
    return model_->cols();
}

void Grid::setCols(int cols)
{
    cols = std::max(cols, 0);
    if (cols != this->cols())
        forgetSort();
    {
        const QScopedValueRollback guard(syncing_, true);
        model_->setCols(cols);
    }
    // New columns start shown and at the header's default width; shrinking drops the stored widths
    // and flags of removed columns.
    widths_.resize(size_t(cols), main_->horizontalHeader()->defaultSectionSize());
    hiddenCols_.resize(size_t(cols), false);
    afterStructureChange();
}

int Grid::fixedRows() const
{
    return model_->fixedRows();
}

void Grid::setFixedRows(int rows)
{
    // Only row 0 can be a caption row, shown as the header, so setFixedRows(3) gives 1.
    model_->setFixedRows(std::clamp(rows, 0, 1));
    afterStructureChange();
}

int Grid::fixedCols() const
{
    return model_->fixedCols();
}

void Grid::setFixedCols(int cols)
{
    model_->setFixedCols(cols);
    afterStructureChange();
}

int Grid::frozenCols() const
{
    return frozenCols_;
}

void Grid::setFrozenCols(int cols)
{
    frozenCols_ = std::max(cols, 0);
    afterStructureChange();
}

// ---- text

QString Grid::text(int row, int col) const
{
    return QString::fromUtf8(model_->text(row, col));
}

void Grid::setText(int row, int col, const QString &text)
{
    model_->setText(row, col, text.toUtf8());
}

QByteArrayView Grid::textUtf8(int row, int col) const
{
    return model_->text(row, col);
}

void Grid::setTextUtf8(int row, int col, QByteArrayView utf8)
{
    model_->setText(row, col, utf8);
}

void Grid::rowTextsUtf8(int row, std::vector<QByteArrayView> &out) const
{
    model_->rowTexts(row, out);
}

void Grid::addRow()
{
    appendRow(std::span<const QByteArrayView>());
}

void Grid::appendRow(std::span<const QByteArrayView> cellsUtf8)
{
    model_->appendRow(cellsUtf8);
    // A grid without a current cell resyncs so that the new row can become current; otherwise
    // appends do no view work here.
    if (row_ < 0)
        afterStructureChange();
}

void Grid::appendRow(const QStringList &cells)
{
    std::vector<QByteArray> bytes;
    bytes.reserve(size_t(cells.size()));
    for (const QString &cell : cells)
        bytes.push_back(cell.toUtf8());
    // bytes stays alive until the call returns, as the views into it need.
    const std::vector<QByteArrayView> views(bytes.begin(), bytes.end());
    appendRow(std::span<const QByteArrayView>(views));
}

void Grid::reserveRows(int rows)
{
    model_->reserveRows(rows);
}

// ---- columns and rows

QString Grid::colKey(int col) const
{
    return model_->colKey(col);
}

void Grid::setColKey(int col, const QString &key)
{
    model_->setColKey(col, key);
}

int Grid::colIndex(const QString &key) const
{
    return model_->colIndex(key);
}

bool Grid::isColHidden(int col) const
{
    return col >= 0 && col < cols() && hiddenCols_[size_t(col)];
}

void Grid::setColHidden(int col, bool hidden)
{
    if (col < 0 || col >= cols())
        return;
    hiddenCols_[size_t(col)] = hidden;
    // With redraw off, the flag is only stored and reaches the views in setRedraw(true).
    if (redraw_)
        syncColumns();
}

bool Grid::isRowHidden(int row) const
{
    return hiddenRows_.contains(row);
}

void Grid::setRowHidden(int row, bool hidden)
{
    if (row < 0 || row >= rows())
        return;
    if (hidden)
        hiddenRows_.insert(row);
    else
        hiddenRows_.remove(row);
    if (redraw_)
        syncRows();
}

bool Grid::isRowVisible(int row) const
{
    return row >= 0 && row < rows() && !hiddenRows_.contains(row);
}

int Grid::colWidth(int col) const
{
    return col >= 0 && col < cols() ? widths_[size_t(col)] : 0;
}

void Grid::setColWidth(int col, int width)
{
    if (col < 0 || col >= cols())
        return;
    widths_[size_t(col)] = std::max(width, 0);
    if (redraw_)
        syncColumns();
}

// ---- formatting

Grid::Check Grid::check(int row, int col) const
{
    return model_->check(row, col);
}

void Grid::setCheck(int row, int col, Check state)
{
    model_->setCheck(row, col, state);
}

bool Grid::isBold(int row, int col) const
{
    return model_->isBold(row, col);
}

void Grid::setBold(int row, int col, bool bold)
{
    model_->setBold(row, col, bold);
}

bool Grid::isShaded(int row, int col) const
{
    return model_->isShaded(row, col);
}

void Grid::setShaded(int row, int col, bool shaded)
{
    model_->setShaded(row, col, shaded);
}

void Grid::autoSize(int firstCol, int lastCol)
{
    firstCol = std::max(firstCol, 0);
    lastCol = std::min(lastCol, cols() - 1);
    if (firstCol > lastCol)
        return;
    // The first rows and the rows in view stand for the rest: measuring a
    // million rows would cost more than the load itself.
    std::vector<int> sample;
    // With one fixed row and 10,000 rows, rows 1 to 500 are sampled. If row 2000 is at the top of
    // a 400-pixel view with 20-pixel rows, rows 2000 to 2020 are added.
    const int sampleEnd = std::min(rows(), fixedRows() + AutoSizeSampleRows);
    for (int row = fixedRows(); row < sampleEnd; ++row)
        sample.push_back(row);
    // Without redraw, or with no row at the top (-1), only the first rows are sampled.
    const int top = redraw_ ? main_->rowAt(0) : -1;
    if (top >= sampleEnd) {
        const int inView = main_->viewport()->height() / main_->verticalHeader()->defaultSectionSize() + 1;
        for (int row = top; row < std::min(rows(), top + inView); ++row)
            sample.push_back(row);
    }
    for (int col = firstCol; col <= lastCol; ++col)
        widths_[size_t(col)] = autoWidth(col, sample);
    if (redraw_)
        syncColumns();
}

int Grid::autoWidth(int col, const std::vector<int> &sampleRows) const
{
    const QStyle *look = main_->style();
    // With a focus frame margin of 1, the cell padding is 8. The caption row gets its own padding,
    // say 10, minus the 8 added back at the end, so a 50-pixel caption gives 60.
    const int cellPadding = 2 * (look->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, main_) + 1) + 4;
    const int checkWidth = look->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, main_) + cellPadding;
    const QFontMetrics plain(main_->font());
    QFont boldFont = main_->font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    int widest = 0;
    if (fixedRows() > 0) {
        const QFontMetrics header(main_->horizontalHeader()->font());
        const int headerPadding = 2 * look->pixelMetric(QStyle::PM_HeaderMargin, nullptr, main_) + 4;
        widest = textWidth(isBold(0, col) ? bold : header, model_->text(0, col)) + headerPadding - cellPadding;
    }
    for (int row : sampleRows) {
        int width = textWidth(isBold(row, col) ? bold : plain, model_->text(row, col));
        // A cell with a check box, in either state, is wider by the indicator and a padding.
        if (check(row, col) != Check::None)
            width += checkWidth;
        widest = std::max(widest, width);
    }
    return widest + cellPadding;
}

// ---- redraw

bool Grid::redraw() const
{
    return redraw_;
}

void Grid::setRedraw(bool on)
{
    // Turning on an already live grid only repaints it; turning it off twice does nothing.
    if (on == redraw_) {
        if (on)
            update();
        return;
    }
    redraw_ = on;
    if (!on) {
        // The model suspends and the views stop painting; nothing is synced until redraw comes
        // back.
        model_->suspend();
        main_->setUpdatesEnabled(false);
        frozen_->setUpdatesEnabled(false);
        return;
    }
    {
        const QScopedValueRollback guard(syncing_, true);
        model_->resume();
    }
    syncViews();
    main_->setUpdatesEnabled(true);
    frozen_->setUpdatesEnabled(true);
    // Scroll and show requests stored while redraw was off are replayed once, after the views are
    // back in step; std::exchange resets each to -1 before its call.
    if (pendingTopRow_ >= 0)
        setTopRow(std::exchange(pendingTopRow_, -1));
    if (pendingLeftCol_ >= 0)
        setLeftCol(std::exchange(pendingLeftCol_, -1));
    if (pendingShowRow_ >= 0)
        showCell(std::exchange(pendingShowRow_, -1), std::exchange(pendingShowCol_, -1));
}

// ---- editing and selection look

bool Grid::isEditable() const
{
    return model_->isEditable();
}

void Grid::setEditable(bool editable)
{
    model_->setEditable(editable);
}

bool Grid::editCell()
{
    if (row_ < 0 || col_ < 0 || !redraw_)
        return false;
    // The current cell is edited in whichever view shows its column.
    GridView *view = col_ < pinnedCols() ? frozen_ : main_;
    return view->openEditor(model_->index(row_, col_));
}

void Grid::setSelectByRow(bool byRow)
{
    const auto behavior = byRow ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems;
    main_->setSelectionBehavior(behavior);
    frozen_->setSelectionBehavior(behavior);
    // Reapplies the current cell so that its selection uses the new row or item flags.
    syncCurrent();
}

// ---- keeping the views in step

void Grid::afterStructureChange()
{
    // A current cell that no longer exists moves to the nearest one; a grid
    // that gains its first data cell gets it as current. Neither is a change
    // the caller made, so neither is announced.
    const bool hasDataCell = rows() > fixedRows() && cols() > fixedCols();
    // With 5 rows and 3 columns, a current cell at (7, 2) moves to (4, 2). A grid with no current
    // cell that gains data starts at (fixedRows(), fixedCols()), and one without data cells has
    // none.
    const bool inside = row_ >= 0 && col_ >= 0 && row_ < rows() && col_ < cols();
    if (!inside) {
        if (!hasDataCell) {
            row_ = col_ = -1;
        } else if (row_ >= 0 && col_ >= 0) {
            row_ = std::min(row_, rows() - 1);
            col_ = std::min(col_, cols() - 1);
        } else {
            row_ = fixedRows();
            col_ = fixedCols();
        }
    }
    if (redraw_)
        syncViews();
}

void Grid::syncViews()
{
    // The header is shown only when row 0 is a caption.
    const bool header = fixedRows() > 0;
    main_->horizontalHeader()->setVisible(header);
    frozen_->horizontalHeader()->setVisible(header);
    syncColumns();
    syncRows();
    syncCurrent();
}

void Grid::syncColumns()
{
    const int pinned = pinnedCols();
    for (int col = 0; col < cols(); ++col) {
        const bool hidden = hiddenCols_[size_t(col)];
        // A column is shown in exactly one view unless the caller hid it. Both headers get its
        // width, so a later move between views keeps it. resizeSection() echoes back into
        // onColumnResized(), which ignores a width already stored.
        main_->setColumnHidden(col, hidden || col < pinned);
        frozen_->setColumnHidden(col, hidden || col >= pinned);
        main_->horizontalHeader()->resizeSection(col, widths_[size_t(col)]);
        frozen_->horizontalHeader()->resizeSection(col, widths_[size_t(col)]);
    }
    updateFrozenLayout();
}

void Grid::syncRows()
{
    // Rows the caller hid plus the caption row, sorted and without duplicates for binary_search.
    std::vector<int> wanted(hiddenRows_.begin(), hiddenRows_.end());
    if (fixedRows() > 0 && rows() > 0)
        wanted.push_back(0); // the caption row is drawn as the header
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    // Only rows the views hid last time are checked for unhiding, so the work follows the hidden
    // rows, not the row count. Rows past the end no longer exist and are skipped.
    for (int row : viewHiddenRows_) {
        if (row < rows() && !std::binary_search(wanted.begin(), wanted.end(), row)) {
            main_->setRowHidden(row, false);
            frozen_->setRowHidden(row, false);
        }
    }
    for (int row : wanted) {
        main_->setRowHidden(row, true);
        frozen_->setRowHidden(row, true);
    }
    viewHiddenRows_ = std::move(wanted);
}

void Grid::syncCurrent()
{
    if (!redraw_)
        return;
    const QScopedValueRollback guard(syncing_, true);
    QItemSelectionModel *selection = main_->selectionModel();
    if (row_ < 0 || col_ < 0) {
        selection->clear();
        return;
    }
    // Selecting by row marks the whole row of the current cell.
    const auto flags = main_->selectionBehavior() == QAbstractItemView::SelectRows
                           ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                           : QItemSelectionModel::ClearAndSelect;
    selection->setCurrentIndex(model_->index(row_, col_), flags);
}

void Grid::updateFrozenLayout()
{
    const QRect area = contentsRect();
    const int pinned = pinnedCols();
    int width = 0;
    for (int col = 0; col < pinned; ++col) {
        if (!hiddenCols_[size_t(col)])
            width += widths_[size_t(col)];
    }
    // The scrolling view keeps at least 16 pixels: with a 300-pixel area and pinned widths 200 and
    // 150, the pinned view gets 284.
    width = std::min(width, std::max(area.width() - 16, 0));
    // Both headers get the same height so that the rows line up.
    const int headerHeight = std::max(main_->horizontalHeader()->sizeHint().height(),
                                      frozen_->horizontalHeader()->sizeHint().height());
    main_->horizontalHeader()->setFixedHeight(headerHeight);
    frozen_->horizontalHeader()->setFixedHeight(headerHeight);
    // With no visible pinned width, the scrolling view fills the whole frame.
    if (width == 0) {
        frozen_->hide();
        main_->setGeometry(area);
        return;
    }
    // The pinned view ends where the scrolling view's rows end, above its
    // horizontal scroll bar, so both scroll through the same range of rows.
    const QScrollBar *bar = main_->horizontalScrollBar();
    const bool barShown = main_->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
                          (main_->horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                           bar->minimum() < bar->maximum());
    const int barHeight = barShown ? bar->sizeHint().height() : 0;
    frozen_->setGeometry(area.x(), area.y(), width, area.height() - barHeight);
    main_->setGeometry(area.x() + width, area.y(), area.width() - width, area.height());
    frozen_->show();
    // Aligns the pinned view's rows with the scrolling view's once it is placed.
    frozen_->verticalScrollBar()->setValue(main_->verticalScrollBar()->value());
}

int Grid::pinnedCols() const
{
    // With one fixed and two frozen columns but only two columns, 2 are pinned.
    return std::min(fixedCols() + frozenCols_, cols());
}

void Grid::onColumnResized(int col, int, int newSize)
{
    // Only a user's drag reaches here with a new width; ours are already stored.
    if (col < 0 || col >= cols() || widths_[size_t(col)] == newSize || newSize == 0)
        return;
    widths_[size_t(col)] = newSize;
    // The drag happened in the view that shows the column, and the other view's header gets the
    // same width. A pinned column's change also moves the boundary between the views.
    GridView *other = col < pinnedCols() ? main_ : frozen_;
    other->horizontalHeader()->resizeSection(col, newSize);
    if (col < pinnedCols())
        updateFrozenLayout();
}

void Grid::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    updateFrozenLayout();
}

void Grid::onEditRequested(int row, int col, bool &cancel)
{
    // cancel is passed by reference, so a receiver that sets it reaches the requester only over a
    // direct connection.
    emit beforeEdit(row, col, cancel);
}

} // namespace ui
