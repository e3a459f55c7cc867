#pragma once

#include <QVariant>

struct sqlite3_context;
struct sqlite3_stmt;
struct sqlite3_value;

// QVariant to and from SQLite values: null, qint64, double, QString (UTF-8
// text), QByteArray (blob); bool goes in as 1 or 0.
namespace demo::sqlitevalue {

QVariant fromValue(sqlite3_value *value);
QVariant fromColumn(sqlite3_stmt *statement, int column);
void bind(sqlite3_stmt *statement, int parameter, const QVariant &value);
void result(sqlite3_context *context, const QVariant &value);

} // namespace demo::sqlitevalue
