/*
 * Replaces SQLite's like, glob, lower and upper on a handle and adds informix_cast and nvl, all as
 * deterministic UTF-8 scalar functions. The user-data pointer given at registration picks the
 * behaviour: the pattern kind for like and glob, and a non-null marker for upper. Failures go back
 * to SQLite as text made by encodeError, which sqliteError tries to decode first.
 */
#include "demoserver/sqlfunctions.h"

#include "demoserver/informixerror.h"
#include "demoserver/informixtype.h"
#include "demoserver/patternmatch.h"
#include "demoserver/sqlitevalue.h"
#include "demoserver/valueconversion.h"

#include <QString>

#include <sqlite3.h>

namespace demo {

namespace {

QByteArrayView textOf(sqlite3_value *value)
{
    // The text is fetched before the byte count, so the count is that of the UTF-8 form.
    return {reinterpret_cast<const char *>(sqlite3_value_text(value)), sqlite3_value_bytes(value)};
}

void fail(sqlite3_context *context, const db::Error &error)
{
    const QByteArray text = encodeError(error).toUtf8();
    sqlite3_result_error(context, text.constData(), int(text.size()));
}

// like(pattern, text [, escape]) and glob(pattern, text [, escape]), as SQLite
// calls them for "text LIKE pattern" and "text GLOB pattern".
void match(sqlite3_context *context, int count, sqlite3_value **values)
{
    // Any null argument makes the result null.
    for (int i = 0; i < count; ++i) {
        if (sqlite3_value_type(values[i]) == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
    }
    char32_t escape = U'\\';
    // The third argument comes from an ESCAPE clause. It must be exactly one character, or -201 is
    // returned.
    if (count == 3) {
        const QString given = QString::fromUtf8(textOf(values[2]));
        const QList<uint> codes = given.toUcs4();
        if (codes.size() != 1) {
            fail(context, informixError(-201));
            return;
        }
        escape = codes[0];
    }
    // registerFunctions stored the pattern kind in the user-data pointer. SQLite passes the
    // pattern first and the text second.
    const auto kind = static_cast<PatternKind>(reinterpret_cast<quintptr>(sqlite3_user_data(context)));
    sqlite3_result_int(context, matchPattern(textOf(values[0]), textOf(values[1]), kind, escape) ? 1 : 0);
}

void changeCase(sqlite3_context *context, int, sqlite3_value **values)
{
    if (sqlite3_value_type(values[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const bool upper = sqlite3_user_data(context) != nullptr;
    const QByteArrayView text = textOf(values[0]);
    bool ascii = true;
    // Pure ASCII text is changed byte by byte, touching only a to z or A to Z. Anything else goes
    // through Qt's Unicode case mapping, whose result may have a different length.
    for (char c : text)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    QByteArray changed;
    if (ascii) {
        changed = text.toByteArray();
        for (char &c : changed) {
            if (upper && c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
            else if (!upper && c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        }
    } else {
        const QString decoded = QString::fromUtf8(text);
        changed = (upper ? decoded.toUpper() : decoded.toLower()).toUtf8();
    }
    // SQLITE_TRANSIENT makes SQLite copy the bytes before changed is freed.
    sqlite3_result_text64(context, changed.constData(), sqlite3_uint64(changed.size()), SQLITE_TRANSIENT,
                          SQLITE_UTF8);
}

void deleteType(void *type)
{
    delete static_cast<InformixType *>(type);
}

// informix_cast(value, 'TYPE'): the type is parsed once per statement.
void informixCast(sqlite3_context *context, int, sqlite3_value **values)
{
    // The parsed type is kept as SQLite auxiliary data on argument 1, so rows with the same type
    // text reuse it, and deleteType frees it.
    auto *type = static_cast<InformixType *>(sqlite3_get_auxdata(context, 1));
    if (!type) {
        type = new InformixType(InformixType::parse(QString::fromUtf8(textOf(values[1]))));
        sqlite3_set_auxdata(context, 1, type, deleteType);
        // SQLite may destroy the data at once instead of keeping it, so it is read back. When it
        // is gone, -201 is returned.
        type = static_cast<InformixType *>(sqlite3_get_auxdata(context, 1));
        if (!type) {
            fail(context, informixError(-201));
            return;
        }
    }
    try {
        sqlitevalue::result(context, convertValue(sqlitevalue::fromValue(values[0]), *type));
    } catch (const db::Error &error) {
        fail(context, error);
    }
}

void nvl(sqlite3_context *context, int, sqlite3_value **values)
{
    // nvl(a, b) gives b when a is null and a otherwise.
    sqlite3_result_value(context, sqlite3_value_type(values[0]) == SQLITE_NULL ? values[1] : values[0]);
}

} // namespace

void registerFunctions(sqlite3 *handle)
{
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    auto *like = reinterpret_cast<void *>(quintptr(PatternKind::Like));
    auto *matches = reinterpret_cast<void *>(quintptr(PatternKind::Matches));
    // Both functions are registered for two and three arguments, as SQLite calls them without and
    // with ESCAPE.
    for (int arguments : {2, 3}) {
        sqlite3_create_function_v2(handle, "like", arguments, flags, like, match, nullptr, nullptr, nullptr);
        sqlite3_create_function_v2(handle, "glob", arguments, flags, matches, match, nullptr, nullptr, nullptr);
    }
    sqlite3_create_function_v2(handle, "lower", 1, flags, nullptr, changeCase, nullptr, nullptr, nullptr);
    // Only the non-null user data matters here: changeCase reads it as "upper".
    sqlite3_create_function_v2(handle, "upper", 1, flags, reinterpret_cast<void *>(1), changeCase, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(handle, "informix_cast", 2, flags, nullptr, informixCast, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(handle, "nvl", 2, flags, nullptr, nvl, nullptr, nullptr, nullptr);
}

} // namespace demo
