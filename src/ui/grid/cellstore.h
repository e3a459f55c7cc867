#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <memory>
#include <span>
#include <vector>

namespace ui {

// A rows x columns matrix of UTF-8 texts, kept compact: every row is one run
// of bytes (a cell count, then each cell as length and bytes) in a few large
// blocks, found through one 64-bit location per row. Rows that were never
// written cost only their location. A row that is rewritten moves to the end;
// the space it left is reclaimed once it outweighs the live text.
class CellStore final {
public:
    CellStore();
    ~CellStore();
    Q_DISABLE_COPY_MOVE(CellStore)

    int rows() const { return int(locations_.size()); }
    int cols() const { return cols_; }
    void setRows(int rows);
    void setCols(int cols);
    void reserveRows(int rows);

    // Empty outside the matrix. Valid until the store next changes.
    QByteArrayView text(int row, int col) const;
    void setText(int row, int col, QByteArrayView utf8);
    void appendRow(std::span<const QByteArrayView> cells);
    // Exactly cols() entries.
    void rowTexts(int row, std::vector<QByteArrayView> &out) const;
    // Puts the rows in a new order: row i becomes what row order[i] was.
    // `order` holds every row exactly once.
    void reorderRows(std::span<const int> order);

    // Bytes held in blocks, live or not; for checking compactness.
    qint64 allocatedBytes() const;

private:
    struct Block {
        std::unique_ptr<char[]> data;
        quint32 size = 0;
        quint32 used = 0;
    };

    const char *rowStart(int row) const;
    qsizetype rowSize(int row) const;
    // Puts an encoded row into the blocks and points the row at it.
    void place(int row, QByteArrayView encoded);
    char *reserveSpace(qsizetype bytes, quint64 &location);
    void release(int row);
    void compactIfWasteful();
    void compact();

    std::vector<quint64> locations_; // 0: empty row; else block index + 1 in the high half
    std::vector<Block> blocks_;
    QByteArray scratch_;
    std::vector<QByteArrayView> cells_;
    int cols_ = 0;
    qint64 liveBytes_ = 0;
    qint64 wasteBytes_ = 0;
};

} // namespace ui
