/*
 * Reads a view's header texts and the cell texts of its first rows into lists on construction,
 * then answers the grid's lookups from those lists without going back to the database.
 */
#include "tablegrid.h"

#include "platform/db/recordset.h"

TableGrid::TableGrid(db::Connection &connection, const QString &view, int rows) : view_(view)
{
    db::Recordset recordset;
    recordset.open(QStringLiteral("SELECT FIRST %1 * FROM %2").arg(rows).arg(view), connection,
                   db::CursorLocation::Client);
    for (const db::Column &column : recordset.columns())
        headers_ << column.name;
    for (; !recordset.eof(); recordset.moveNext()) {
        QStringList cells;
        for (int i = 0; i < recordset.fieldCount(); ++i)
            cells << recordset.field(i).text();
        rows_ << cells;
    }
}

QString TableGrid::cellText(int row, int column) const
{
    // Data rows count from 1 and columns from 0; a row or column outside the lists yields an empty
    // text, because value() returns a default.
    return rows_.value(row - 1).value(column);
}

QString TableGrid::currentRowText(const QString &header) const
{
    // The first data row is the selected one.
    return cellText(1, int(headers_.indexOf(header)));
}
