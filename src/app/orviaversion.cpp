/*
 * Turns the product text from the server's schema view into four 16-bit version numbers and
 * compares them with a wanted version. FetchServerVersionInfo queries the current row and hands
 * its product text to setFromProductText. That method writes the numbers only after all four parts
 * parse. Each failure comes back as a message text rather than an exception.
 */
#include "app/orviaversion.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"

#include <QStringList>

#include <array>
#include <optional>

namespace app {

namespace {

const QString invalidVersion = QStringLiteral("Invalid version string pulled from database");

// A part of the version as a 16-bit number; letters, signs or an overflow make
// the whole version invalid rather than silently zero.
std::optional<qint16> versionNumber(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    for (QChar c : text) {
        // isDigit also accepts non-ASCII digits, which toInt would not read; the limit of 127
        // leaves only 0-9. Signs fail here too.
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    // Values from 32768 up do not fit qint16, and toInt itself fails beyond the int range.
    if (!ok || value > 32767)
        return std::nullopt;
    return static_cast<qint16>(value);
}

} // namespace

QString OrviaVersion::setFromProductText(const QString &product)
{
    // A text under 5 characters returns before strServerVersion changes; a longer invalid text
    // still replaces it.
    if (product.size() < 5)
        return invalidVersion;
    strServerVersion = product;
    const QStringList parts = product.split(u'.');
    if (parts.size() != 4)
        return invalidVersion;

    std::array<qint16, 4> numbers{};
    for (int i = 0; i < 4; ++i) {
        QStringView part = parts.at(i);
        // An engineering-special build carries "ES" after its revision number.
        if (i == 3) {
            // Example: "20ES5" becomes "20", and so does "20es", because the search ignores case.
            const qsizetype marker = part.indexOf(QStringLiteral("ES"), 0, Qt::CaseInsensitive);
            if (marker >= 0)
                part = part.left(marker);
        }
        // trimmed lets " 6" pass, but an empty part, as in "8..1.2", fails.
        const std::optional<qint16> number = versionNumber(part.trimmed());
        if (!number)
            return invalidVersion;
        numbers[i] = *number;
    }
    iServerMajor = numbers[0];
    iServerMinor = numbers[1];
    iServerBuild = numbers[2];
    iServerRevision = numbers[3];
    return {};
}

QString OrviaVersion::FetchServerVersionInfo(db::Connection &connection)
{
    // A closed connection gives no message and leaves everything unchanged.
    if (!connection.isOpen())
        return {};
    db::Recordset rows;
    try {
        rows.open(QStringLiteral("SELECT * FROM vw_Schemainformation WHERE IsCurrent=1"),
                  connection, db::CursorLocation::Client);
    } catch (const db::Error &) {
        return QStringLiteral("Could not fetch version information from remote database");
    }
    // Zero rows and several current rows are both reported as not found.
    if (rows.recordCount() != 1)
        return QStringLiteral("Could not find current version information from remote database");
    QString product;
    try {
        product = rows.field(QStringLiteral("product")).text();
    } catch (const db::Error &) {
        return invalidVersion;
    }
    return setFromProductText(product);
}

bool OrviaVersion::bIsVersionGreaterThanOrEqualTo(qint16 major, qint16 minor, qint16 build,
                                                  qint16 revision) const
{
    const std::array<qint16, 4> server{iServerMajor, iServerMinor, iServerBuild, iServerRevision};
    const std::array<qint16, 4> asked{major, minor, build, revision};
    return server >= asked;
}

} // namespace app
