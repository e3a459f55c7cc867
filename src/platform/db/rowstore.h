#pragma once

#include "platform/db/cell.h"

#include <QtGlobal>

#include <memory>
#include <vector>

namespace db {

class Cursor;

// All rows of a result held in memory. Each row is encoded into blocks of bytes
// (a kind byte per value, then its length and bytes, or the number), so a large
// result costs little more than its data: no object per value.
class RowStore final {
public:
    explicit RowStore(int columnCount);
    ~RowStore();
    Q_DISABLE_COPY_MOVE(RowStore)

    // Copies the cursor's current row.
    void append(const Cursor &cursor);
    qint64 size() const { return qint64(rows_.size()); }
    // Decodes a row; the cells point into the store and stay valid as long as it.
    void read(qint64 row, std::vector<Cell> &cells) const;

private:
    char *reserve(size_t bytes);

    int columnCount_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char *free_ = nullptr;
    size_t left_ = 0;
    size_t nextBlock_;
    std::vector<const char *> rows_;
    std::vector<Cell> scratch_;
};

} // namespace db
