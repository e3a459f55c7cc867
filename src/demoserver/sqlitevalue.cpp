/*
 * Converts between QVariant and SQLite values in both directions. fromValue and fromColumn read an
 * engine value into a variant. bind and result use one and the same mapping: bind sets a statement
 * parameter and result sets a function's return value. In both, a null variant is handled before
 * its type, integer types become int64, floating types become double, QByteArray becomes a blob,
 * and every other type is sent as UTF-8 text.
 */
#include "demoserver/sqlitevalue.h"

#include <sqlite3.h>

namespace demo::sqlitevalue {

QVariant fromValue(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        // The explicit qint64 makes the variant hold LongLong whatever width the engine's integer
        // type has.
        return QVariant(qint64(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(value));
    case SQLITE_TEXT:
        // The byte count is used, so embedded zero characters survive in the QString.
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(value)),
                                 sqlite3_value_bytes(value));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_value_blob(value)), sqlite3_value_bytes(value));
    default:
        // SQLITE_NULL and any type not listed give an invalid, null QVariant.
        return {};
    }
}

QVariant fromColumn(sqlite3_stmt *statement, int column)
{
    return fromValue(sqlite3_column_value(statement, column));
}

void bind(sqlite3_stmt *statement, int parameter, const QVariant &value)
{
    // isNull is tested before typeId, so a null variant of any type, such as a null QString, binds
    // SQL NULL rather than empty text.
    if (value.isNull()) {
        sqlite3_bind_null(statement, parameter);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        // The engine has no boolean type, so true and false go in as the integers 1 and 0.
        sqlite3_bind_int64(statement, parameter, value.toBool() ? 1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        sqlite3_bind_int64(statement, parameter, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(statement, parameter, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes the engine copy the bytes, because `bytes` is a local that is
        // destroyed when this case ends.
        sqlite3_bind_blob64(statement, parameter, bytes.constData(), sqlite3_uint64(bytes.size()),
                            SQLITE_TRANSIENT);
        break;
    }
    default: {
        // This covers QString and any other type, by way of QVariant::toString. A type that has no
        // string conversion is sent as empty text.
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text64(statement, parameter, text.constData(), sqlite3_uint64(text.size()),
                            SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    }
}

void result(sqlite3_context *context, const QVariant &value)
{
    // The same mapping as bind, applied to the value a function returns through `context`.
    if (value.isNull()) {
        sqlite3_result_null(context);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        sqlite3_result_int64(context, value.toBool() ? 1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        sqlite3_result_int64(context, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_result_double(context, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT is needed here for the same reason as in bind: the local buffer dies
        // before the engine is done with it.
        sqlite3_result_blob64(context, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        sqlite3_result_text64(context, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT,
                              SQLITE_UTF8);
        break;
    }
    }
}

} // namespace demo::sqlitevalue
