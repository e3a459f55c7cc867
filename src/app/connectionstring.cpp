/*
 * Builds the program's ODBC connection strings from the login fields, and masks passwords in any
 * text before it is shown or written. connectionString joins fixed attribute pieces and passes
 * each user value through connectionStringValue, so a ";" in a password cannot start a new
 * attribute. The two named helpers fix the database, protocol and locale pieces. maskPasswords
 * walks the text with valueEnd, which reads the same brace quoting that connectionStringValue
 * produces.
 */
#include "app/connectionstring.h"

#include <QRegularExpression>

namespace app {

namespace {

// Each piece ends with "Database=", so the database value follows it directly.
QString protocolPiece(Protocol protocol)
{
    return protocol == Protocol::Onsoctcp ? QStringLiteral(";Protocol=onsoctcp;Database=")
                                          : QStringLiteral(";Protocol=olsoctcp;Database=");
}

QString localePiece(Locales locales)
{
    return locales == Locales::DatabaseAndClient
               ? QStringLiteral(";DB_LOCALE=en_us.utf8;CLIENT_LOCALE=en_us.utf8")
               : QStringLiteral(";DB_LOCALE=en_us.utf8");
}

const QString mask = QStringLiteral("********");

// End of an attribute value starting at `from`: a braced value runs to its
// closing brace ("}}" stands for one brace), any other to the next ";".
qsizetype valueEnd(const QString &text, qsizetype from)
{
    // Example: in "{a}}b};X" from 0, the "}}" at 2 is skipped and the lone "}" at 5 ends the
    // value, giving 6.
    if (from < text.size() && text.at(from) == u'{') {
        qsizetype at = from + 1;
        while (at < text.size()) {
            if (text.at(at) == u'}') {
                if (at + 1 < text.size() && text.at(at + 1) == u'}') {
                    at += 2;
                    continue;
                }
                return at + 1;
            }
            ++at;
        }
        // An unclosed brace runs the value to the end of the text.
        return text.size();
    }
    const qsizetype semicolon = text.indexOf(u';', from);
    return semicolon < 0 ? text.size() : semicolon;
}

} // namespace

QString connectionStringValue(const QString &value)
{
    // Example: "x}y" becomes "{x}}y}" and "a;b" becomes "{a;b}", so valueEnd finds each end again.
    if (!value.contains(u';') && !value.contains(u'{') && !value.contains(u'}'))
        return value;
    QString quoted = value;
    quoted.replace(u'}', QStringLiteral("}}"));
    return u'{' + quoted + u'}';
}

QString connectionString(const LoginFields &fields, const QString &database, Protocol protocol,
                         Locales locales)
{
    return QStringLiteral("Driver=IBM INFORMIX ODBC DRIVER;Host=")
           + connectionStringValue(fields.server)
           + QStringLiteral(";Server=norlaxorvia;Service=") + connectionStringValue(fields.port)
           + protocolPiece(protocol) + connectionStringValue(database) + QStringLiteral(";UID=")
           + connectionStringValue(fields.login) + QStringLiteral(";PWD=")
           + connectionStringValue(fields.password) + localePiece(locales);
}

QString mailboxDiscoveryConnectionString(const LoginFields &fields)
{
    return connectionString(fields, QStringLiteral("OrviaDirDB"), Protocol::Onsoctcp,
                            Locales::DatabaseOnly);
}

QString referenceReportConnectionString(const LoginFields &fields)
{
    return connectionString(fields, QStringLiteral("orviambxdb1"), Protocol::Olsoctcp,
                            Locales::DatabaseOnly);
}

QString maskPasswords(const QString &text)
{
    // PWD or PASSWORD in any case, as a whole attribute name, blanks allowed around "=".
    static const QRegularExpression passwordKey(
        QStringLiteral("(?<![\\w])(?:PWD|PASSWORD)\\s*=\\s*"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QString result;
    qsizetype copied = 0;
    // Example: "UID=u;PWD={p;q};Host=h" gives "UID=u;PWD=********;Host=h". The match ends after
    // "PWD=", the text up to there is copied, the mask is added, and copying resumes at the ";"
    // after the closing brace.
    QRegularExpressionMatchIterator matches = passwordKey.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // A password such as "{a;pwd=b}" holds a second match inside the value just masked;
        // skipping it keeps the mask whole.
        if (match.capturedStart() < copied)
            continue; // inside a value already masked
        const qsizetype valueStart = match.capturedEnd();
        result += QStringView(text).mid(copied, valueStart - copied);
        result += mask;
        copied = valueEnd(text, valueStart);
    }
    // This is the tail after the last masked value, or the whole text when nothing matched.
    result += QStringView(text).mid(copied);
    return result;
}

} // namespace app
