#pragma once

#include "platform/db/driver.h"
#include "demoserver/informixtype.h"

#include <QByteArray>
#include <QVariant>

#include <vector>

namespace demo {

// Rows held in memory: what a stored procedure returns.
class RowsCursor final : public db::Cursor {
public:
    RowsCursor(std::vector<db::Column> columns, std::vector<InformixType::Storage> storage,
               std::vector<std::vector<QVariant>> rows, qint64 affectedRows);

    const std::vector<db::Column> &columns() const override { return columns_; }
    bool fetch() override;
    db::Cell cell(int column) const override;
    qint64 affectedRows() const override { return affectedRows_; }

private:
    std::vector<db::Column> columns_;
    std::vector<InformixType::Storage> storage_;
    std::vector<std::vector<QVariant>> rows_;
    std::vector<QByteArray> bytes_; // the current row's text and binary values
    qint64 affectedRows_;
    qsizetype current_ = -1;
};

} // namespace demo
