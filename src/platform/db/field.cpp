/*
 * Answers each Field query by reading through the Recordset at the stored column index, so every
 * result follows the record set's current row. Metadata comes from column(), values from cell(),
 * and long data from chunk().
 */
#include "platform/db/field.h"

#include "platform/db/adotype.h"
#include "platform/db/cellvalue.h"
#include "platform/db/recordset.h"

namespace db {

QString Field::name() const
{
    return recordset_->column(index_).name;
}

int Field::type() const
{
    return recordset_->column(index_).type;
}

qint64 Field::definedSize() const
{
    return recordset_->column(index_).definedSize;
}

// Fixed-width kinds report a storage size chosen by the column's ADO type; for example, an Integer
// cell in an ado::SmallInt column gives 2. Text and binary cells report their byte count.
qint64 Field::actualSize() const
{
    const Cell value = cell();
    switch (value.kind) {
    case Cell::Null: return 0;
    case Cell::Boolean: return 2;
    case Cell::Real: return type() == ado::Single ? 4 : 8;
    case Cell::Integer:
        switch (type()) {
        case ado::TinyInt: return 1;
        case ado::SmallInt: return 2;
        case ado::Integer: return 4;
        default: return 8;
        }
    default: return value.bytes.size();
    }
}

bool Field::isNull() const
{
    return cell().isNull();
}

QVariant Field::value() const
{
    return valueOf(cell());
}

QString Field::text() const
{
    return textOf(cell());
}

Cell Field::cell() const
{
    return recordset_->cell(index_);
}

QByteArray Field::getChunk(qint64 bytes) const
{
    return recordset_->chunk(index_, bytes);
}

} // namespace db
