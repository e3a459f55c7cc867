/*
 * Stores every row as one varint-encoded record, a cell count followed by each cell's length and
 * bytes, appended into blocks that double from 4096 bytes up to 1 MiB, larger only for a row that
 * needs it. A row's 64-bit location holds its block index plus one and its offset, so 0 marks a
 * row with nothing stored. place() and release() keep liveBytes_ and wasteBytes_ current. Each
 * change that can leave holes ends in compactIfWasteful(), which rewrites all rows into fresh
 * blocks once the holes outweigh both 64 KiB and the live bytes. Returned views point into the
 * blocks, so they lapse with the next change.
 */
#include "ui/grid/cellstore.h"

#include "platform/varint.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace ui {

namespace {

namespace varint = platform::varint;

// Small grids stay small; big ones grow in blocks of a size that never needs
// a copy of everything held so far.
constexpr quint32 FirstBlockSize = 4096;
constexpr quint32 LargestBlockSize = 1u << 20;
// Rewritten rows leave holes; they are squeezed out only when they weigh more
// than the live text, so a fill never pays for it.
constexpr qint64 WasteWorthCompacting = 64 * 1024;

quint64 makeLocation(qsizetype block, quint32 offset)
{
    // Block 0 at offset 10 gives (1 << 32) | 10; the + 1 keeps every real location nonzero.
    return (quint64(block + 1) << 32) | offset;
}

qsizetype blockOf(quint64 location)
{
    return qsizetype(location >> 32) - 1;
}

quint32 offsetOf(quint64 location)
{
    return quint32(location & 0xffffffffu);
}

// Trailing empty cells are not stored.
int storedCount(std::span<const QByteArrayView> cells)
{
    int count = int(cells.size());
    // ["a", "", ""] stores 1 cell; an all-empty row stores none.
    while (count > 0 && cells[count - 1].isEmpty())
        --count;
    return count;
}

qsizetype encodedSize(std::span<const QByteArrayView> cells)
{
    // For "ab" and "c" this is size(2) + size(2) + 2 + size(1) + 1.
    qsizetype size = varint::size(cells.size());
    for (QByteArrayView cell : cells)
        size += varint::size(quint64(cell.size())) + cell.size();
    return size;
}

void encode(char *out, std::span<const QByteArrayView> cells)
{
    out = varint::write(out, cells.size());
    for (QByteArrayView cell : cells) {
        out = varint::write(out, quint64(cell.size()));
        if (!cell.isEmpty())
            std::memcpy(out, cell.data(), size_t(cell.size()));
        out += cell.size();
    }
}

// Length in bytes of the encoded row that starts here.
qsizetype encodedLength(const char *start)
{
    quint64 count = 0;
    const char *in = varint::read(start, count);
    for (quint64 i = 0; i < count; ++i) {
        quint64 length = 0;
        in = varint::read(in, length);
        in += length;
    }
    return in - start;
}

// Reads up to `limit` cells of an encoded row; returns how many it holds.
int decode(const char *row, std::vector<QByteArrayView> &cells, int limit)
{
    quint64 count = 0;
    row = varint::read(row, count);
    // Cells past limit are skipped, and the returned count is the stored one; cells needs room for
    // min(count, limit) entries.
    const int readable = std::min(int(count), limit);
    for (int i = 0; i < readable; ++i) {
        quint64 length = 0;
        row = varint::read(row, length);
        cells[i] = QByteArrayView(row, qsizetype(length));
        row += length;
    }
    return int(count);
}

} // namespace

CellStore::CellStore() = default;
CellStore::~CellStore() = default;

void CellStore::reserveRows(int rows)
{
    if (rows > 0)
        locations_.reserve(size_t(rows));
}

void CellStore::setRows(int rows)
{
    rows = std::max(rows, 0);
    if (rows < this->rows()) {
        // From the end, so rows written in order give their space straight back.
        for (int row = this->rows() - 1; row >= rows; --row)
            release(row);
        locations_.resize(size_t(rows));
        compactIfWasteful();
    } else {
        // New rows are 0, that is empty, and cost no block space.
        locations_.resize(size_t(rows), 0);
    }
}

void CellStore::reorderRows(std::span<const int> order)
{
    // Only the locations move; the encoded bytes stay where they are. order must have at least
    // rows() entries.
    std::vector<quint64> moved(locations_.size());
    for (size_t row = 0; row < moved.size(); ++row)
        moved[row] = locations_[size_t(order[row])];
    locations_.swap(moved);
}

void CellStore::setCols(int cols)
{
    cols = std::max(cols, 0);
    if (cols < cols_) {
        std::vector<QByteArrayView> cells(static_cast<size_t>(cols_));
        for (int row = 0; row < rows(); ++row) {
            const char *start = rowStart(row);
            if (start == nullptr)
                continue;
            // A row storing no more cells than the new column count is left as it is.
            const int count = decode(start, cells, cols_);
            if (count <= cols)
                continue;
            const std::span<const QByteArrayView> kept(cells.data(), size_t(cols));
            // Cells that end up trailing and empty after the cut are dropped too. The row is
            // encoded into scratch_ first because kept still points into the row's own bytes.
            const auto stored = kept.first(size_t(storedCount(kept)));
            scratch_.resize(encodedSize(stored));
            encode(scratch_.data(), stored);
            place(row, scratch_);
        }
        compactIfWasteful();
    }
    cols_ = cols;
}

QByteArrayView CellStore::text(int row, int col) const
{
    if (row < 0 || row >= rows() || col < 0 || col >= cols_)
        return {};
    const char *in = rowStart(row);
    if (in == nullptr)
        return {};
    quint64 count = 0;
    in = varint::read(in, count);
    // A column past the stored count is one of the trailing empty cells that were not stored.
    if (quint64(col) >= count)
        return {};
    quint64 length = 0;
    for (int i = 0; i < col; ++i) {
        in = varint::read(in, length);
        in += length;
    }
    in = varint::read(in, length);
    return QByteArrayView(in, qsizetype(length));
}

void CellStore::setText(int row, int col, QByteArrayView utf8)
{
    if (row < 0 || row >= rows() || col < 0 || col >= cols_)
        return;
    std::vector<QByteArrayView> &cells = cells_;
    cells.assign(size_t(cols_), QByteArrayView());
    if (const char *start = rowStart(row))
        decode(start, cells, cols_);
    // An unchanged text writes nothing, so no space is moved or wasted.
    if (cells[size_t(col)] == utf8)
        return;
    cells[size_t(col)] = utf8;
    // Encoded apart first: the new text may live in this very row.
    const std::span<const QByteArrayView> stored(cells.data(), size_t(storedCount(cells)));
    scratch_.resize(encodedSize(stored));
    encode(scratch_.data(), stored);
    place(row, scratch_);
    compactIfWasteful();
}

void CellStore::appendRow(std::span<const QByteArrayView> cells)
{
    // At int's maximum the row is not added, since rows() is an int.
    if (rows() == std::numeric_limits<int>::max())
        return;
    locations_.push_back(0);
    // Cells past cols() are dropped, and so are trailing empties; an all-empty row keeps location
    // 0 and uses no space.
    const auto stored = cells.first(size_t(storedCount(cells.first(std::min(cells.size(), size_t(cols_))))));
    if (stored.empty())
        return;
    const qsizetype size = encodedSize(stored);
    quint64 location = 0;
    encode(reserveSpace(size, location), stored);
    locations_.back() = location;
    liveBytes_ += size;
}

void CellStore::rowTexts(int row, std::vector<QByteArrayView> &out) const
{
    out.assign(size_t(cols_), QByteArrayView());
    if (row < 0 || row >= rows())
        return;
    if (const char *start = rowStart(row))
        decode(start, out, cols_);
}

qint64 CellStore::allocatedBytes() const
{
    qint64 total = 0;
    for (const Block &block : blocks_)
        total += block.size;
    return total;
}

const char *CellStore::rowStart(int row) const
{
    const quint64 location = locations_[size_t(row)];
    if (location == 0)
        return nullptr;
    return blocks_[size_t(blockOf(location))].data.get() + offsetOf(location);
}

qsizetype CellStore::rowSize(int row) const
{
    const char *start = rowStart(row);
    return start == nullptr ? 0 : encodedLength(start);
}

void CellStore::place(int row, QByteArrayView encoded)
{
    if (encoded.size() <= 1) { // a row of empty cells
        release(row);
        return;
    }
    const quint64 old = locations_[size_t(row)];
    if (old != 0) {
        Block &block = blocks_[size_t(blockOf(old))];
        const qsizetype oldSize = rowSize(row);
        // The row last written (the usual case while filling) is rewritten in place.
        if (offsetOf(old) + oldSize == block.used && block.size - offsetOf(old) >= encoded.size()) {
            std::memcpy(block.data.get() + offsetOf(old), encoded.data(), size_t(encoded.size()));
            block.used = offsetOf(old) + quint32(encoded.size());
            liveBytes_ += encoded.size() - oldSize;
            return;
        }
        // Otherwise the old bytes are released, counting as waste unless they end their block, and
        // the row is appended at the end.
        release(row);
    }
    quint64 location = 0;
    std::memcpy(reserveSpace(encoded.size(), location), encoded.data(), size_t(encoded.size()));
    locations_[size_t(row)] = location;
    liveBytes_ += encoded.size();
}

char *CellStore::reserveSpace(qsizetype bytes, quint64 &location)
{
    Q_ASSERT(bytes <= qsizetype(std::numeric_limits<quint32>::max()));
    // A new block doubles the last one's size, capped at LargestBlockSize but never smaller than
    // the request: after 4096 comes 8192, and a 3 MiB row gets a 3 MiB block. The unused tail of
    // the block left behind is neither reused nor counted as waste.
    if (blocks_.empty() || blocks_.back().size - blocks_.back().used < bytes) {
        const quint32 grown =
            blocks_.empty() ? FirstBlockSize : std::min(LargestBlockSize, blocks_.back().size * 2);
        Block block;
        block.size = std::max(grown, quint32(bytes));
        block.data.reset(new char[block.size]);
        blocks_.push_back(std::move(block));
    }
    Block &block = blocks_.back();
    location = makeLocation(qsizetype(blocks_.size()) - 1, block.used);
    char *out = block.data.get() + block.used;
    block.used += quint32(bytes);
    return out;
}

void CellStore::release(int row)
{
    const quint64 location = locations_[size_t(row)];
    if (location == 0)
        return;
    const qsizetype size = rowSize(row);
    Block &block = blocks_[size_t(blockOf(location))];
    // Bytes at the end of their block are simply given back; any other hole counts as waste for
    // compactIfWasteful().
    if (offsetOf(location) + size == block.used)
        block.used = offsetOf(location);
    else
        wasteBytes_ += size;
    liveBytes_ -= size;
    locations_[size_t(row)] = 0;
    // Emptied blocks at the end are freed, so the next block again grows from the size of the last
    // remaining one.
    while (!blocks_.empty() && blocks_.back().used == 0)
        blocks_.pop_back();
}

void CellStore::compactIfWasteful()
{
    // With no live bytes, everything held is waste and goes at once. Otherwise 70,000 bytes of
    // holes beside 50,000 live ones trigger a compaction, but beside 100,000 live ones they do
    // not.
    if (liveBytes_ == 0) {
        blocks_.clear();
        wasteBytes_ = 0;
    } else if (wasteBytes_ > WasteWorthCompacting && wasteBytes_ > liveBytes_) {
        compact();
    }
}

void CellStore::compact()
{
    std::vector<Block> old;
    old.swap(blocks_);
    // Rows are copied in row order into new blocks, and reserveSpace() rewrites each location in
    // place. The old blocks are freed when old goes out of scope, and liveBytes_ is unchanged.
    for (quint64 &location : locations_) {
        if (location == 0)
            continue;
        const char *start = old[size_t(blockOf(location))].data.get() + offsetOf(location);
        const qsizetype size = encodedLength(start);
        std::memcpy(reserveSpace(size, location), start, size_t(size));
    }
    wasteBytes_ = 0;
}

} // namespace ui
