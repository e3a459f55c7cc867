/*
 * Checks the login fields before a connection is attempted and limits the port box to digits;
 * callers show the returned messages.
 */
#include "app/loginvalidation.h"

namespace app {

QString loginValidationMessage(const LoginFields &fields)
{
    // Only the first empty field is reported: an empty login and server give the login message.
    if (fields.login.isEmpty())
        return QStringLiteral("You must provide a login name to connect to the remote database");
    if (fields.password.isEmpty())
        return QStringLiteral("You must provide a password to connect to the remote database");
    if (fields.port.isEmpty())
        return QStringLiteral("You must supply a port to connect to the remote database");
    if (fields.server.isEmpty())
        return QStringLiteral("You must provide the name or IP address of the remote server");
    return {};
}

bool isAcceptablePortText(const QString &text)
{
    for (QChar c : text) {
        // Only ASCII 0-9 pass, so "80a" or "-1" is refused, while an empty text passes because the
        // loop never runs.
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString portDigitsMessage()
{
    return QStringLiteral("Only digits allow for port number");
}

} // namespace app
