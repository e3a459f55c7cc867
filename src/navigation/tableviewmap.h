#pragma once

#include <QString>

#include <optional>

// Which view the table list shows a table under, for the Jump command.
namespace navigation {

// What the table list currently shows.
enum class TableList { Tables, Views };

struct ViewMapping {
    QString name;                      // the name to look for in the table list
    std::optional<TableList> switchTo; // set when the list must switch first
};

// The view a table is presented under; empty when the table has none. The
// name is compared exactly, letter case included, so lower-cased names from
// the dictionary never match.
QString viewOfTable(const QString &table);

// Maps a Jump target to the name to look for in the table list. A view needs
// the list to show views; in the views list a table without a view of its own
// needs the list to show tables. The caller switches the list as told.
ViewMapping strMapTableToView(const QString &strTable, TableList shown);

} // namespace navigation
