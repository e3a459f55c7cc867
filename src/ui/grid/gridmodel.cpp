/*
 * Presents the CellStore texts to Qt views as a table model. Per-cell formatting is kept in a
 * sparse hash whose key holds the row in its high 32 bits and the column in its low 32. Each value
 * is a byte of Bold, Shaded, Unchecked and Checked bits. Size and cell changes emit the usual
 * begin/end or dataChanged signals. While the model is suspended they only set dirty_, and
 * resume() replaces them with one model reset. Edits from a view enter through setData, which
 * flags() blocks for fixed cells and read-only grids; every accepted edit emits edited.
 */
#include "ui/grid/gridmodel.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace ui {

namespace {

const QColor &shadeColor()
{
    // Static, so one colour object is built once and every call returns a reference to it.
    static const QColor color(0xd8, 0xd8, 0xd8);
    return color;
}

} // namespace

GridModel::GridModel(QObject *parent) : QAbstractTableModel(parent) {}

GridModel::~GridModel() = default;

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows();
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : cols();
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    const int col = index.column();
    if (!contains(row, col))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const QByteArrayView utf8 = store_.text(row, col);
        // An empty cell gives a null QString without calling the UTF-8 conversion.
        return utf8.isEmpty() ? QString() : QString::fromUtf8(utf8);
    }
    case Qt::CheckStateRole: {
        const Check state = check(row, col);
        // An invalid value for CheckStateRole tells the view to draw no check box for this cell.
        if (state == Check::None)
            return {};
        return state == Check::Checked ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::FontRole:
        if (isBold(row, col)) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::BackgroundRole:
        // Shading takes precedence over the button colour of fixed cells.
        if (isShaded(row, col))
            return shadeColor();
        if (isFixed(row, col))
            return QGuiApplication::palette().button();
        return {};
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal headers have text, and only while there is a fixed row. The header text is
    // the text of row 0.
    if (orientation != Qt::Horizontal || fixedRows_ == 0 || section < 0 || section >= cols())
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(store_.text(0, section));
    if (role == Qt::FontRole && isBold(0, section)) {
        QFont font;
        font.setBold(true);
        return font;
    }
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    const int row = index.row();
    const int col = index.column();
    if (!contains(row, col))
        return Qt::NoItemFlags;
    // Fixed cells are enabled but neither selectable nor editable, so setData refuses them.
    if (isFixed(row, col))
        return Qt::ItemIsEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable_) {
        flags |= Qt::ItemIsEditable;
        // A cell gets a user-checkable box only when the grid is editable and the cell already has
        // a check state.
        if (check(row, col) != Check::None)
            flags |= Qt::ItemIsUserCheckable;
    }
    return flags;
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int row = index.row();
    const int col = index.column();
    if (!contains(row, col) || !(flags(index) & Qt::ItemIsEditable))
        return false;
    if (role == Qt::EditRole) {
        setText(row, col, value.toString().toUtf8());
    } else if (role == Qt::CheckStateRole && check(row, col) != Check::None) {
        bool cancel = false;
        emit editRequested(row, col, cancel);
        if (cancel)
            return false;
        // Any value other than Qt::Checked clears the box. For example, Qt::PartiallyChecked (1)
        // becomes Unchecked.
        setCheck(row, col, value.toInt() == Qt::Checked ? Check::Checked : Check::Unchecked);
    } else {
        return false;
    }
    emit edited(row, col);
    return true;
}

void GridModel::setRows(int rows)
{
    // Negative counts become 0. The store is resized between begin and end so views see the old
    // count before the change and the new count after it.
    rows = std::max(rows, 0);
    const int old = this->rows();
    if (rows == old)
        return;
    const bool notify = !suspended_;
    if (rows > old) {
        if (notify)
            beginInsertRows(QModelIndex(), old, rows - 1);
        store_.setRows(rows);
    } else {
        if (notify)
            beginRemoveRows(QModelIndex(), rows, old - 1);
        store_.setRows(rows);
        // Removes format entries of the rows that are gone. Without this, they would reappear on
        // those rows if the grid grew again.
        dropFormats(rows, cols());
    }
    if (notify) {
        if (rows > old)
            endInsertRows();
        else
            endRemoveRows();
    } else {
        dirty_ = true;
    }
}

void GridModel::setCols(int cols)
{
    cols = std::max(cols, 0);
    const int old = this->cols();
    if (cols == old)
        return;
    const bool notify = !suspended_;
    if (cols > old) {
        if (notify)
            beginInsertColumns(QModelIndex(), old, cols - 1);
        store_.setCols(cols);
    } else {
        if (notify)
            beginRemoveColumns(QModelIndex(), cols, old - 1);
        store_.setCols(cols);
        dropFormats(rows(), cols);
    }
    // Keys follow the column count in both directions. New columns get empty keys.
    keys_.resize(size_t(cols));
    if (notify) {
        if (cols > old)
            endInsertColumns();
        else
            endRemoveColumns();
    } else {
        dirty_ = true;
    }
}

void GridModel::appendRow(std::span<const QByteArrayView> cells)
{
    const int row = rows();
    if (!suspended_)
        beginInsertRows(QModelIndex(), row, row);
    store_.appendRow(cells);
    if (!suspended_)
        endInsertRows();
    else
        dirty_ = true;
}

void GridModel::setText(int row, int col, QByteArrayView utf8)
{
    if (!contains(row, col))
        return;
    store_.setText(row, col, utf8);
    cellChanged(row, col);
}

void GridModel::setFixedRows(int rows)
{
    rows = std::max(rows, 0);
    if (rows == fixedRows_)
        return;
    fixedRows_ = rows;
    everythingChanged();
}

void GridModel::setFixedCols(int cols)
{
    cols = std::max(cols, 0);
    if (cols == fixedCols_)
        return;
    fixedCols_ = cols;
    everythingChanged();
}

QString GridModel::colKey(int col) const
{
    return col >= 0 && col < cols() ? keys_[size_t(col)] : QString();
}

void GridModel::setColKey(int col, const QString &key)
{
    if (col >= 0 && col < cols())
        keys_[size_t(col)] = key;
}

int GridModel::colIndex(const QString &key) const
{
    if (key.isEmpty())
        return -1; // a column without a key is not found by an empty one
    // Returns the first match. With keys "Name" and "NAME", a search for "name" gives 0.
    const auto found = std::find_if(keys_.begin(), keys_.end(), [&key](const QString &candidate) {
        return candidate.compare(key, Qt::CaseInsensitive) == 0;
    });
    return found == keys_.end() ? -1 : int(found - keys_.begin());
}

GridModel::Check GridModel::check(int row, int col) const
{
    const quint8 bits = format(row, col);
    // Checked is tested first. setCheck never leaves both check bits set.
    if (bits & Checked)
        return Check::Checked;
    if (bits & Unchecked)
        return Check::Unchecked;
    return Check::None;
}

void GridModel::setCheck(int row, int col, Check state)
{
    // Both check bits are cleared first, so Check::None leaves the cell with no check box.
    quint8 bits = format(row, col) & quint8(~(Checked | Unchecked));
    if (state == Check::Checked)
        bits |= Checked;
    else if (state == Check::Unchecked)
        bits |= Unchecked;
    setFormat(row, col, bits);
}

void GridModel::setEditable(bool editable)
{
    if (editable == editable_)
        return;
    editable_ = editable;
    everythingChanged();
}

bool GridModel::resume()
{
    // Cleared before the reset, so later changes notify the views again. A reset is used because
    // the single changes made meanwhile were never reported.
    suspended_ = false;
    if (!dirty_)
        return false;
    dirty_ = false;
    beginResetModel();
    endResetModel();
    return true;
}

void GridModel::setFormat(int row, int col, quint8 format)
{
    // An unchanged value emits nothing. A value of 0 removes the entry, so the hash holds only
    // formatted cells.
    if (!contains(row, col) || format == this->format(row, col))
        return;
    if (format == 0)
        formats_.remove(cellKey(row, col));
    else
        formats_.insert(cellKey(row, col), format);
    cellChanged(row, col);
}

void GridModel::setFormatBit(int row, int col, FormatBit bit, bool on)
{
    const quint8 bits = format(row, col);
    setFormat(row, col, on ? quint8(bits | bit) : quint8(bits & ~bit));
}

void GridModel::dropFormats(int rows, int cols)
{
    // The key is split back into row and column. For example, with 5 rows left, the entry for row
    // 5, column 2 (key 5<<32 | 2) is removed.
    formats_.removeIf([rows, cols](const QHash<quint64, quint8>::iterator &entry) {
        return int(entry.key() >> 32) >= rows || int(entry.key() & 0xffffffffu) >= cols;
    });
}

void GridModel::cellChanged(int row, int col)
{
    if (suspended_) {
        dirty_ = true;
        return;
    }
    const QModelIndex changed = index(row, col);
    emit dataChanged(changed, changed);
    // Row 0 is also the header text while there is a fixed row, so the header is told to update as
    // well.
    if (row == 0 && fixedRows_ > 0)
        emit headerDataChanged(Qt::Horizontal, col, col);
}

void GridModel::reorderRows(std::span<const int> order)
{
    store_.reorderRows(order);
    if (!formats_.isEmpty()) {
        // placeOf inverts order, from the old row to the new one. With order {0,2,1}, placeOf[2]
        // is 1 and placeOf[1] is 2, so a format on old row 2 moves to row 1. order must name every
        // existing row once.
        std::vector<int> placeOf(order.size());
        for (size_t row = 0; row < order.size(); ++row)
            placeOf[size_t(order[row])] = int(row);
        // The entries are built into a new hash and swapped in, because rewriting keys in place
        // could overwrite entries that have not moved yet.
        QHash<quint64, quint8> moved;
        moved.reserve(formats_.size());
        for (auto it = formats_.cbegin(); it != formats_.cend(); ++it) {
            const int row = int(it.key() >> 32);
            const int col = int(quint32(it.key()));
            moved.insert(cellKey(placeOf[size_t(row)], col), it.value());
        }
        formats_.swap(moved);
    }
    everythingChanged();
}

void GridModel::everythingChanged()
{
    if (suspended_) {
        dirty_ = true;
    } else if (rows() > 0 && cols() > 0) {
        emit dataChanged(index(0, 0), index(rows() - 1, cols() - 1));
        emit headerDataChanged(Qt::Horizontal, 0, cols() - 1);
    }
}

} // namespace ui
