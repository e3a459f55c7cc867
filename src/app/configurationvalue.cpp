/*
 * Reads one configuration value from vw_Configuration by its full name, with the name quoted into
 * the statement. Every outcome comes back as a value and message pair rather than as an exception:
 * an empty pair, the value, a warning text in the value, or a formatted error message.
 */
#include "app/configurationvalue.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/db/sqlliteral.h"
#include "platform/errorreport.h"

namespace app {

ConfigurationValue strPullConfigurationString(db::Connection &connection, const QString &fullName)
{
    // An empty name returns empty value and message without querying.
    if (fullName.isEmpty())
        return {};
    try {
        db::Recordset rows;
        // A quote inside the name is doubled, so such a name is found rather than
        // breaking the statement.
        rows.open(QStringLiteral("SELECT FullName, Value FROM vw_Configuration WHERE FullName='")
                      + db::escapedQuotes(fullName) + u'\'',
                  connection, db::CursorLocation::Client);
        // A client cursor gives an exact recordCount. With two matches, the value is the warning
        // text and the message stays empty.
        if (rows.recordCount() > 1)
            return {QStringLiteral("(error) more than one value found in vw_Configuration view "
                                   "for fullNodeName='")
                        + fullName + u'\'',
                    {}};
        // No matching entry gives an empty value and no message.
        if (rows.eof())
            return {};
        return {rows.field(QStringLiteral("Value")).text(), {}};
    } catch (const db::Error &error) {
        // A database error leaves the value empty and turns the error into the message text.
        return {{},
                platform::trappedErrorText(error.number(), error.description(),
                                           QStringLiteral("strPullConfigurationString"),
                                           platform::Owner::Form, QStringLiteral("frmMain"),
                                           platform::Lead::ErrorBlank)};
    }
}

} // namespace app
