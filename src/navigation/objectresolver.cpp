/*
 * Resolves a table name and an identifier into a describing text and the table to jump to. The
 * case key is the table name after its first underscore, in upper case, so "tbl_CallAction" gives
 * "CALLACTION". runCase tries the simple cases, then the fixed texts, then the multi-step methods.
 * Every lookup shares rsObjectLookup_, which each query closes and reopens.
 */
#include "navigation/objectresolver.h"

#include "navigation/lookupvalues.h"
#include "navigation/simplecases.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/errorreport.h"

namespace navigation {

namespace {

QString errorText(long number, const QString &description)
{
    return platform::trappedErrorText(number, description, QStringLiteral("strGetObjectIDData"),
                                      platform::Owner::Form, QStringLiteral("frmMain"),
                                      platform::Lead::ErrorColon);
}

QString lineText(const db::Recordset &recordset, const CaseLine &line)
{
    const QString column = line.column;
    // The join decides how a null is treated: Plain throws NullValue, OrEmpty writes "(empty)",
    // NullSafe writes nothing.
    switch (line.join) {
    case Join::Plain:
        return line.label + lookup::plain(recordset, column);
    case Join::OrEmpty:
        return line.label + lookup::orEmpty(recordset, column);
    case Join::NullSafe:
        return line.label + lookup::nullSafe(recordset, column);
    }
    return {};
}

} // namespace

ObjectResolver::ObjectResolver(db::Connection &cnMain) : cnMain_(cnMain) {}

ObjectResolver::~ObjectResolver() = default;

ObjectDescription ObjectResolver::strGetObjectIDData(const QString &strTableName,
                                                     const QString &strObjectID)
{
    ObjectDescription result;
    // An empty identifier yields empty text and an empty jump table, which Hover copies into
    // JumpState.
    if (strObjectID.isEmpty())
        return result;
    closeLookup();
    const qsizetype underscore = strTableName.indexOf(QLatin1Char('_'));
    // With no underscore there is no case key, and the result stays empty.
    if (underscore < 0)
        return result;
    // The table name is the default text, kept when no case matches or a case leaves the text
    // unchanged.
    result.text = strTableName;
    result.jumpTable = strTableName;
    const QString key = strTableName.mid(underscore + 1).toUpper();
    try {
        runCase(key, strTableName, strObjectID, result.text);
    } catch (const lookup::NullValue &) {
        // A null in a plain join leaves the text as it was, silently.
    } catch (const platform::Error &error) {
        // The text keeps what runCase wrote before the error: the table name for cases that return
        // their text, possibly the first lines for callHandler.
        result.errors << errorText(error.number(), error.description());
    }
    closeLookup();
    return result;
}

void ObjectResolver::runCase(const QString &key, const QString &table, const QString &objectId,
                             QString &text)
{
    // Simple cases win over fixed texts and named cases for the same key.
    if (const SimpleCase *entry = simpleCase(key)) {
        text = simpleText(*entry, objectId);
        return;
    }
    if (const QString fixed = fixedCaseText(key); !fixed.isEmpty()) {
        text = fixed;
        return;
    }
    if (key == QLatin1StringView("CALLACTION"))
        text = callAction(objectId);
    else if (key == QLatin1StringView("CALLHANDLER") || key == QLatin1StringView("HANDLER"))
        callHandler(objectId, text);
    else if (key == QLatin1StringView("DISTRIBUTIONLISTMEMBER"))
        text = distributionListMember(objectId);
    else if (key == QLatin1StringView("DTMFACCESSID"))
        text = dtmfAccessId(objectId);
    else if (key == QLatin1StringView("QUOTA"))
        text = quota(objectId);
    else if (key == QLatin1StringView("SCHEDULE") || key == QLatin1StringView("SCHEDULESET"))
        text = schedule(table, objectId, text);
    else if (key == QLatin1StringView("USER"))
        text = user(objectId);
    else if (key == QLatin1StringView("GREETING"))
        text = greeting(objectId, text);
    else if (key == QLatin1StringView("GLOBALUSER"))
        text = globalUser(objectId);
    else if (key == QLatin1StringView("CONTACT"))
        text = contact(objectId);
    else if (key == QLatin1StringView("SMTPPROXYADDRESS"))
        text = smtpProxyAddress(objectId);
}

// Lines with an empty label are left out, and the kept lines follow the optional heading, joined
// with CRLF.
QString ObjectResolver::simpleText(const SimpleCase &entry, const QString &objectId)
{
    if (!query(entry.query, objectId))
        return entry.notFound;
    QStringList lines;
    if (!entry.heading.isEmpty())
        lines << entry.heading;
    for (const CaseLine &line : entry.lines) {
        if (!line.label.isEmpty())
            lines << lineText(rsObjectLookup_, line);
    }
    return lines.join(QLatin1StringView("\r\n"));
}

bool ObjectResolver::query(const QString &sql)
{
    closeLookup();
    // The record set is closed first because it is reopened for every query. It opens client-side
    // and read-only, and the result is true only when at least one row came back.
    rsObjectLookup_.open(sql, cnMain_, db::CursorLocation::Client, db::LockType::ReadOnly);
    return !rsObjectLookup_.eof();
}

bool ObjectResolver::query(QLatin1StringView prefix, const QString &objectId)
{
    // Example: the prefix "... WHERE ObjectID='" and "a'b" give "... WHERE ObjectID='a''b'".
    return query(prefix + lookup::literal(objectId) + QLatin1Char('\''));
}

void ObjectResolver::closeLookup()
{
    rsObjectLookup_.close();
}

} // namespace navigation
