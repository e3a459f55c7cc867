#pragma once

#include "ui/grid/cellcheck.h"
#include "ui/grid/cellstore.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QString>

#include <vector>

namespace ui {

// The grid's cells as a table model: texts, per-cell formatting, column keys
// and the fixed rows and columns. Row 0 is both data row 0 and, while there
// is a fixed row, the header text. While suspended it changes silently and
// resets its views once on resume.
class GridModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using Check = CellCheck;

    explicit GridModel(QObject *parent = nullptr);
    ~GridModel() override;
    Q_DISABLE_COPY_MOVE(GridModel)

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    int rows() const { return store_.rows(); }
    int cols() const { return store_.cols(); }
    void setRows(int rows);
    void setCols(int cols);
    void reserveRows(int rows) { store_.reserveRows(rows); }
    void appendRow(std::span<const QByteArrayView> cells);

    QByteArrayView text(int row, int col) const { return store_.text(row, col); }
    void rowTexts(int row, std::vector<QByteArrayView> &out) const { store_.rowTexts(row, out); }
    void setText(int row, int col, QByteArrayView utf8);
    // Row i becomes what row order[i] was, formatting included.
    void reorderRows(std::span<const int> order);

    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int rows);
    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int cols);
    bool isFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

    QString colKey(int col) const;
    void setColKey(int col, const QString &key);
    int colIndex(const QString &key) const;

    Check check(int row, int col) const;
    void setCheck(int row, int col, Check state);
    bool isBold(int row, int col) const { return (format(row, col) & Bold) != 0; }
    void setBold(int row, int col, bool bold) { setFormatBit(row, col, Bold, bold); }
    bool isShaded(int row, int col) const { return (format(row, col) & Shaded) != 0; }
    void setShaded(int row, int col, bool shaded) { setFormatBit(row, col, Shaded, shaded); }

    bool isEditable() const { return editable_; }
    void setEditable(bool editable);

    bool isSuspended() const { return suspended_; }
    void suspend() { suspended_ = true; }
    // True when the views were reset because something changed meanwhile.
    bool resume();

signals:
    // A cell was changed by the user through an editor or a check box.
    void edited(int row, int col);
    // The user is about to change a check box; set cancel to refuse.
    void editRequested(int row, int col, bool &cancel);

private:
    enum FormatBit : quint8 { Bold = 1, Shaded = 2, Unchecked = 4, Checked = 8 };

    static quint64 cellKey(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }
    bool contains(int row, int col) const { return row >= 0 && row < rows() && col >= 0 && col < cols(); }
    quint8 format(int row, int col) const { return formats_.value(cellKey(row, col), 0); }
    void setFormat(int row, int col, quint8 format);
    void setFormatBit(int row, int col, FormatBit bit, bool on);
    void dropFormats(int rows, int cols);
    void cellChanged(int row, int col);
    void everythingChanged();

    CellStore store_;
    QHash<quint64, quint8> formats_;
    std::vector<QString> keys_;
    int fixedRows_ = 1;
    int fixedCols_ = 0;
    bool editable_ = false;
    bool suspended_ = false;
    bool dirty_ = false;
};

} // namespace ui
