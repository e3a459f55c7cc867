/*
 * Builds an execute procedure statement from the user's arguments, writing each kept one as
 * name=value followed by a comma.
 */
#include "querytools/proccall.h"

#include "platform/db/sqlliteral.h"

namespace querytools {

QString buildCallText(const QString &procedure, const std::vector<CallArgument> &arguments)
{
    QString text = QStringLiteral("execute procedure ") + procedure + QStringLiteral("( ");
    for (const CallArgument &argument : arguments) {
        if (argument.value.trimmed().isEmpty())
            continue;
        // LVARCHAR is tested first, so for that type a value of NULL is sent as quoted text cast
        // to lvarchar.
        if (argument.type.trimmed().toUpper() == QLatin1StringView("LVARCHAR"))
            text += argument.name + QLatin1Char('=') + db::quotedLiteral(argument.value) + QStringLiteral("::lvarchar,");
        else if (argument.value.compare(QLatin1StringView("NULL"), Qt::CaseInsensitive) == 0)
            text += argument.name + QStringLiteral("=NULL,");
        else
            text += argument.name + QLatin1Char('=') + db::quotedLiteral(argument.value) + QLatin1Char(',');
    }
    // Drops the last comma; with no argument kept it drops the space instead, so procedure p with
    // none gives "execute procedure p()".
    text.chop(1);
    return text + QLatin1Char(')');
}

} // namespace querytools
