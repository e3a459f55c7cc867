#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Connection;
}

namespace querytools {

// The names the SQL editor offers: the product's tables and views of the
// database a connection is on, and each one's columns by name.
class MemberLists final {
public:
    static const QString tablesQuery;
    static const QString columnsQuery;

    // Reads both catalogue queries on the connection. A failure part-way ends
    // the build with the lists as far as they got, and is given back.
    std::optional<QString> build(db::Connection &connection);
    void clear();

    const QStringList &tables() const { return tables_; }
    // The columns of a table or view named without regard to case; nothing
    // for a name that is not one of the tables.
    std::optional<QStringList> columns(const QString &table) const;

private:
    QStringList tables_;
    QHash<QString, QStringList> columns_; // by lower-case table name
};

} // namespace querytools
