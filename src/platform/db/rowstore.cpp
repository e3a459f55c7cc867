/*
 * Encodes each row a cursor gives into one run of bytes inside a list of growing blocks and keeps
 * a pointer to where the run starts; read walks the same layout in the same order, so the two must
 * change together. append reuses a scratch vector for the cursor's cells, reserves the row's
 * worst-case size, writes, then gives back what it did not use.
 */
#include "platform/db/rowstore.h"

#include "platform/db/driver.h"
#include "platform/varint.h"

#include <cstring>

namespace db {

namespace {

namespace varint = platform::varint;

constexpr size_t firstBlock = 4 * 1024;
constexpr size_t largestBlock = 1024 * 1024;

bool hasBytes(Cell::Kind kind)
{
    return kind == Cell::Text || kind == Cell::Binary || kind == Cell::DateTime
           || kind == Cell::Date || kind == Cell::Time;
}

} // namespace

RowStore::RowStore(int columnCount)
    : columnCount_(columnCount), nextBlock_(firstBlock), scratch_(size_t(columnCount))
{
}

RowStore::~RowStore() = default;

char *RowStore::reserve(size_t bytes)
{
    // A new block is started only when the worst case for this row does not fit; the rest of the
    // old block is left unused. Blocks are never freed or moved, so earlier row pointers and
    // decoded cells stay valid.
    if (bytes > left_) {
        // Blocks grow so that small results stay small, and stop growing so that
        // no large copy is ever needed; a row never spans two blocks.
        const size_t size = qMax(nextBlock_, bytes);
        // Block sizes run 4096, 8192, 16384 and so on up to 1048576, then stay there; a row larger
        // than that gets a block of exactly its own size.
        nextBlock_ = qMin(nextBlock_ * 2, largestBlock);
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        free_ = blocks_.back().get();
        left_ = size;
    }
    return free_;
}

void RowStore::append(const Cursor &cursor)
{
    cursor.cells(scratch_);
    size_t most = 0;
    for (const Cell &cell : scratch_)
        most += 1 + varint::longest + size_t(cell.bytes.size());
    char *const start = reserve(most);
    char *out = start;
    for (const Cell &cell : scratch_) {
        *out++ = char(cell.kind);
        if (hasBytes(cell.kind)) {
            const auto length = size_t(cell.bytes.size());
            out = varint::write(out, length);
            if (length)
                std::memcpy(out, cell.bytes.data(), length);
            out += length;
        } else if (cell.kind == Cell::Integer || cell.kind == Cell::Boolean) {
            // Zigzag keeps small negative numbers short: 0 becomes 0, -1 becomes 1 and 1 becomes
            // 2. Kinds other than these store only their kind byte.
            out = varint::write(out, varint::zigzag(cell.integer));
        } else if (cell.kind == Cell::Real) {
            std::memcpy(out, &cell.real, sizeof cell.real);
            out += sizeof cell.real;
        }
    }
    const auto used = size_t(out - start);
    // Only the bytes actually written are taken, so the next row starts right after this one.
    free_ += used;
    left_ -= used;
    rows_.push_back(start);
}

void RowStore::read(qint64 row, std::vector<Cell> &cells) const
{
    cells.resize(size_t(columnCount_));
    const char *in = rows_[size_t(row)];
    for (Cell &cell : cells) {
        // Reset so that no number or bytes from the previous row remain in a cell of another kind.
        cell = Cell();
        cell.kind = Cell::Kind(quint8(*in++));
        if (hasBytes(cell.kind)) {
            quint64 length;
            in = varint::read(in, length);
            // The view points into the block itself; no bytes are copied.
            cell.bytes = QByteArrayView(in, qsizetype(length));
            in += length;
        } else if (cell.kind == Cell::Integer || cell.kind == Cell::Boolean) {
            quint64 value;
            in = varint::read(in, value);
            cell.integer = varint::unzigzag(value);
        } else if (cell.kind == Cell::Real) {
            std::memcpy(&cell.real, in, sizeof cell.real);
            in += sizeof cell.real;
        }
    }
}

} // namespace db
