/*
 * Turns a failed SQLite call's message into a server error. A message that decodeError recognises
 * comes back as the error it encodes. Otherwise the message is checked in order against SQLite's
 * known texts, each mapped to its own number. Anything unmatched becomes -201 while preparing and
 * -244 when running.
 */
#include "demoserver/sqliteerror.h"

#include "demoserver/informixerror.h"

#include <sqlite3.h>

namespace demo {

namespace {

// The name SQLite puts after "prefix", without the schema it may carry.
bool after(const QString &message, QLatin1StringView prefix, QString *name)
{
    // name is set only on a match, to the rest of the message, trimmed.
    if (!message.startsWith(prefix))
        return false;
    *name = message.mid(prefix.size()).trimmed();
    return true;
}

QString withoutSchema(QString name)
{
    const qsizetype dot = name.indexOf(u'.');
    // "main.users" becomes "users"; a name without a dot is kept as it is.
    return dot < 0 ? name : name.mid(dot + 1);
}

} // namespace

db::Error sqliteError(sqlite3 *handle, int code, bool preparing)
{
    const QString message = QString::fromUtf8(sqlite3_errmsg(handle));
    db::Error decoded(0, {});
    if (decodeError(message, &decoded))
        return decoded;

    QString name;
    if (after(message, QLatin1StringView("no such table:"), &name))
        return informixError(-206, withoutSchema(name));
    if (after(message, QLatin1StringView("no such column:"), &name))
        return informixError(-217, withoutSchema(name));
    if (after(message, QLatin1StringView("ambiguous column name:"), &name))
        return informixError(-324, withoutSchema(name));
    if (after(message, QLatin1StringView("no such function:"), &name))
        return informixError(-674, name);
    // SQLite writes "wrong number of arguments to function f()", which gives "f" once the "()" is
    // removed.
    if (after(message, QLatin1StringView("wrong number of arguments to function"), &name))
        return informixError(-674, name.remove(QStringLiteral("()")));
    // The name is kept as SQLite writes it, with table and column together.
    if (after(message, QLatin1StringView("UNIQUE constraint failed:"), &name)
        || after(message, QLatin1StringView("PRIMARY KEY constraint failed:"), &name))
        return informixError(-268, name);
    if (after(message, QLatin1StringView("NOT NULL constraint failed:"), &name))
        return informixError(-391, name);
    if (after(message, QLatin1StringView("CHECK constraint failed:"), &name))
        return informixError(-530, name);
    if (message.startsWith(QLatin1StringView("FOREIGN KEY constraint failed")))
        return informixError(-691, QString());
    // For "table t already exists", name is "t already exists", and its first word, "t", is kept.
    if (after(message, QLatin1StringView("table"), &name) && message.endsWith(QLatin1StringView("already exists")))
        return informixError(-310, withoutSchema(name.section(u' ', 0, 0)));
    if (after(message, QLatin1StringView("view"), &name) && message.endsWith(QLatin1StringView("already exists")))
        return informixError(-310, withoutSchema(name.section(u' ', 0, 0)));
    if (after(message, QLatin1StringView("index"), &name) && message.endsWith(QLatin1StringView("already exists")))
        return informixError(-316, withoutSchema(name.section(u' ', 0, 0)));
    // "table t has no column named c" gives "c".
    if (message.startsWith(QLatin1StringView("table ")) && message.contains(QLatin1StringView(" has no column named ")))
        return informixError(-217, message.section(QLatin1StringView(" has no column named "), 1));
    if (message.contains(QLatin1StringView("ORDER BY term does not match any column")))
        return informixError(-309);
    if (message == QLatin1StringView("datatype mismatch"))
        return informixError(-1213);
    if (preparing)
        return informixError(-201);
    // The SQLite code plays no part in the choice.
    Q_UNUSED(code);
    return informixError(-244);
}

} // namespace demo
