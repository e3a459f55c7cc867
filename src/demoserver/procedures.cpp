/*
 * Implements the context a procedure body receives and the registry of bodies. A ProcedureCall
 * turns database names into schema prefixes on the shared handle and looks up bound arguments by
 * name. Procedures keys bodies by lower-cased name, so add and find agree whatever letter case the
 * caller uses.
 */
#include "demoserver/procedures.h"

namespace demo {

ProcedureCall::ProcedureCall(sqlite3 *handle, QString database, QString currentDatabase,
                             std::vector<ProcedureArgument> arguments)
    : handle_(handle), database_(std::move(database)),
      currentDatabase_(std::move(currentDatabase)), arguments_(std::move(arguments))
{
}

QString ProcedureCall::schema(const QString &databaseName) const
{
    // The lower-cased name is compared with currentDatabase_ as stored, so "main" is chosen only
    // if currentDatabase_ was given in lower case; e.g. with "orviadb" current, "OrviaDB" gives
    // "main" and "orviarptdb" stays "orviarptdb".
    const QString name = databaseName.toLower();
    return name == currentDatabase_ ? QStringLiteral("main") : name;
}

QString ProcedureCall::table(const QString &tableName) const
{
    return schema(database_) + QLatin1Char('.') + tableName;
}

QVariant ProcedureCall::value(const QString &parameter) const
{
    // Linear search; if two arguments share a name, the first wins. An absent parameter gives the
    // same null QVariant as a NULL argument.
    for (const ProcedureArgument &argument : arguments_) {
        if (argument.name.compare(parameter, Qt::CaseInsensitive) == 0)
            return argument.value;
    }
    return {};
}

db::Error raise(const QString &message)
{
    // SPL: RAISE EXCEPTION -746, 0, message — the message is the whole text.
    return {-746, message, QStringLiteral("HY000")};
}

void Procedures::add(const QString &name, ProcedureBody body)
{
    // QHash::insert replaces any body already registered under the same lower-cased name.
    bodies_.insert(name.toLower(), std::move(body));
}

const ProcedureBody *Procedures::find(const QString &name) const
{
    const auto found = bodies_.constFind(name.toLower());
    return found == bodies_.constEnd() ? nullptr : &found.value();
}

} // namespace demo
