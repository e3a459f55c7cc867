/*
 * Serves rows held in memory as a db::Cursor. fetch moves to the next row and prepares a byte form
 * of each of its values. cell hands out numbers and booleans straight from the QVariant, and every
 * other kind as a view into those bytes. A cell's bytes therefore stay valid until the next fetch,
 * and cell may be called only after a fetch that returned true.
 */
#include "demoserver/rowscursor.h"

namespace demo {

using Storage = InformixType::Storage;

RowsCursor::RowsCursor(std::vector<db::Column> columns, std::vector<Storage> storage,
                       std::vector<std::vector<QVariant>> rows, qint64 affectedRows)
    : columns_(std::move(columns)), storage_(std::move(storage)), rows_(std::move(rows)),
      bytes_(columns_.size()), affectedRows_(affectedRows)
{
}

bool RowsCursor::fetch()
{
    // current_ starts at -1 and is pinned at the row count once the rows run out, so repeated
    // calls keep returning false; e.g. with 2 rows, fetch gives rows 0 and 1, then 1+1 >= 2 ends
    // it.
    if (current_ + 1 >= qsizetype(rows_.size())) {
        current_ = qsizetype(rows_.size());
        return false;
    }
    ++current_;
    const std::vector<QVariant> &row = rows_[size_t(current_)];
    for (size_t i = 0; i < columns_.size(); ++i) {
        // A row shorter than the column list is padded with nulls.
        const QVariant value = i < row.size() ? row[i] : QVariant();
        if (storage_[i] == Storage::Binary)
            bytes_[i] = value.toByteArray();
        else if (value.typeId() == QMetaType::Bool)
            bytes_[i] = value.toBool() ? "t" : "f";
        else
            bytes_[i] = value.toString().toUtf8();
    }
    return true;
}

db::Cell RowsCursor::cell(int column) const
{
    db::Cell cell;
    const std::vector<QVariant> &row = rows_[size_t(current_)];
    const QVariant value = size_t(column) < row.size() ? row[size_t(column)] : QVariant();
    // A null value returns the default cell, whatever the column's storage.
    if (value.isNull())
        return cell;
    switch (storage_[size_t(column)]) {
    case Storage::Integer:
        cell.kind = db::Cell::Integer;
        cell.integer = value.toLongLong();
        break;
    case Storage::Real:
        cell.kind = db::Cell::Real;
        cell.real = value.toDouble();
        break;
    case Storage::Boolean:
        cell.kind = db::Cell::Boolean;
        cell.integer = value.toBool() ? 1 : 0;
        break;
    case Storage::Binary:
        cell.kind = db::Cell::Binary;
        break;
    case Storage::DateTime:
        cell.kind = db::Cell::DateTime;
        break;
    case Storage::Date:
        cell.kind = db::Cell::Date;
        break;
    case Storage::Time:
        cell.kind = db::Cell::Time;
        break;
    case Storage::Text:
        cell.kind = db::Cell::Text;
        break;
    }
    // Only non-numeric kinds carry bytes; they point into bytes_, which fetch filled for this row.
    if (cell.kind != db::Cell::Integer && cell.kind != db::Cell::Real && cell.kind != db::Cell::Boolean)
        cell.bytes = bytes_[size_t(column)];
    return cell;
}

} // namespace demo
