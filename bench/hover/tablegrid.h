#pragma once

#include "navigation/hovergrid.h"

#include <QList>
#include <QStringList>

namespace db {
class Connection;
}

// The rows of one view as the main window's grid holds them: header texts and
// cell texts.
class TableGrid final : public navigation::HoverGrid {
public:
    // Loads the first `rows` rows of the view. Throws db::Error.
    TableGrid(db::Connection &connection, const QString &view, int rows);

    QString currentTableName() const override { return view_; }
    QString columnHeader(int column) const override { return headers_.value(column); }
    QString cellText(int row, int column) const override;
    QString currentRowText(const QString &header) const override;

    int rowCount() const { return int(rows_.size()); }
    int columnCount() const { return int(headers_.size()); }

private:
    QString view_;
    QStringList headers_;
    QList<QStringList> rows_;
};
