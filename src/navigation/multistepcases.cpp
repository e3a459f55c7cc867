// The identifier lookups that need more than one query, or more than the
// first row's values.
#include "navigation/lookupvalues.h"
#include "navigation/objectresolver.h"

namespace navigation {

namespace {

using namespace Qt::StringLiterals;
using lookup::isNull;
using lookup::nullSafe;
using lookup::orEmpty;
using lookup::plain;

// The line break between the lines of every describing text.
constexpr QLatin1StringView crlf = "\r\n"_L1;

} // namespace

// Action goes through numberText, so it keeps its leading blank: "Action= 3".
QString ObjectResolver::callAction(const QString &objectId)
{
    if (!query("SELECT TargetConversation, Action from tbl_CallAction WHERE ObjectID='"_L1,
               objectId))
        return u"(error) could not find the call action for this ObjectID"_s;
    return "Call Action"_L1 + crlf + "Action="_L1 + lookup::numberText(rsObjectLookup_, u"Action"_s)
        + crlf + "Target Conversation="_L1 + orEmpty(rsObjectLookup_, u"TargetConversation"_s);
}

// Writes into text rather than returning it, so a call handler found by the first query keeps its
// Call Handler lines even when the owner lookup after them throws.
void ObjectResolver::callHandler(const QString &objectId, QString &text)
{
    if (!query("select Recipient_DistributionListObjectID, Recipient_SubscriberObjectID, "
               "DisplayName from OrviaDirDB:vw_CallHandler WHERE ObjectID='"_L1,
               objectId)) {
        // With no call handler row, the identifier is tried as a handler, which gets a display
        // name line only.
        if (!query("select DisplayName from OrviaDirDB:vw_Handler WHERE ObjectID='"_L1, objectId)) {
            text = u"(error) could not find call handler for this ObjectID"_s;
            return;
        }
        text = "Handler"_L1 + crlf + "Display Name="_L1 + nullSafe(rsObjectLookup_, u"DisplayName"_s);
        return;
    }
    // Ends with a line break so the owner label starts a new line; with no owner, the text keeps
    // this trailing break.
    text = "Call Handler"_L1 + crlf + "Display Name="_L1
        + nullSafe(rsObjectLookup_, u"DisplayName"_s) + crlf;

    // The owner: a distribution list when there is one, else a subscriber.
    QLatin1StringView ownerQuery;
    QLatin1StringView label;
    QString owner;
    // The distribution list is checked first, so when both columns are set the subscriber is never
    // shown.
    if (!isNull(rsObjectLookup_, u"Recipient_DistributionListObjectID"_s)) {
        owner = plain(rsObjectLookup_, u"Recipient_DistributionListObjectID"_s);
        ownerQuery = "SELECT DisplayName FROM vw_DistributionList WHERE ObjectID='"_L1;
        label = "Owner distribution list display name="_L1;
    } else if (!isNull(rsObjectLookup_, u"Recipient_SubscriberObjectID"_s)) {
        owner = plain(rsObjectLookup_, u"Recipient_SubscriberObjectID"_s);
        ownerQuery = "SELECT DisplayName FROM OrviaDirDB:vw_Subscriber WHERE ObjectID='"_L1;
        label = "Owner subscriber display name="_L1;
    } else {
        // Neither owner column is set, so the text stays as built above.
        return;
    }
    // Read without looking for a row: an owner that is gone is reported.
    query(ownerQuery, owner);
    // query replaced the call handler row with the owner's, so DisplayName is read from the owner
    // row.
    if (!isNull(rsObjectLookup_, u"DisplayName"_s))
        text += label + plain(rsObjectLookup_, u"DisplayName"_s);
}

// The first parent column that is not null names the object the text describes.
struct ParentLink {
    // The column of the first query's row that holds the parent's identifier.
    QLatin1StringView column;
    // The query prefix for the parent, completed by query with the quoted identifier.
    QLatin1StringView query;
    // The text returned when the parent has no row.
    QLatin1StringView notFound;
    QLatin1StringView heading; // with the line break(s) after it
    // Adds an Alias line before the display name, so the parent query must select Alias.
    bool withAlias;
};

// Walks the links in order and describes the first parent whose column is set. It must return
// right after querying, since that query replaces the row the remaining columns would be read
// from. Example: a member with MemberUserObjectID set and MemberDistributionListObjectID null
// gives "Distribution list member", "User", "Alias=..." and "Display name=..." on four lines.
QString ObjectResolver::parentText(std::span<const ParentLink> parents)
{
    for (const ParentLink &parent : parents) {
        if (isNull(rsObjectLookup_, parent.column))
            continue;
        // plain cannot throw NullValue here, because isNull was checked just before.
        if (!query(parent.query, plain(rsObjectLookup_, parent.column)))
            return parent.notFound;
        QString text = parent.heading;
        if (parent.withAlias)
            text += "Alias="_L1 + plain(rsObjectLookup_, u"Alias"_s) + crlf;
        return text + "Display name="_L1 + orEmpty(rsObjectLookup_, u"DisplayName"_s);
    }
    // Reached when every link column is null.
    return u"(error) Distribution list member contains no valid link to a user or a "
           "distribution list"_s;
}

QString ObjectResolver::distributionListMember(const QString &objectId)
{
    // The order sets precedence: a distribution list member wins over a user member.
    static constexpr ParentLink members[] = {
        {"MemberDistributionListObjectID"_L1,
         "SELECT Alias, DisplayName from vw_DistributionList WHERE ObjectID='"_L1,
         "(error) the distribution list referenced by this distribution list member could not be "
         "found."_L1,
         "Distribution List Member\r\nDistribution list\r\n"_L1, true},
        {"MemberUserObjectID"_L1, "SELECT Alias, DisplayName from vw_User WHERE ObjectID='"_L1,
         "(error) the user referenced by this distribution list member could not be found."_L1,
         "Distribution list member\r\nUser\r\n"_L1, true},
    };
    // SELECT * makes every link column exist in the row; isNull throws for a missing column.
    if (!query("SELECT * from vw_DistributionListMember WHERE ObjectID='"_L1, objectId))
        return u"(error) could not find the Distribution List Member for this ObjectID"_s;
    return parentText(members);
}

QString ObjectResolver::dtmfAccessId(const QString &objectId)
{
    // Checked in this order. The Location heading holds two line breaks, leaving an empty line
    // before its display name, and handlers and locations get no Alias line.
    static constexpr ParentLink parents[] = {
        {"Parent_DistributionListObjectID"_L1,
         "SELECT Alias, DisplayName from vw_DistributionList WHERE ObjectID='"_L1,
         "(error) the distribution list referenced by this DTMFAccessID entry could not be found."_L1,
         "Distribution list\r\n"_L1, true},
        {"Parent_HandlerObjectID"_L1, "SELECT DisplayName from vw_Handler WHERE ObjectID='"_L1,
         "(error) the handler referenced by this DTMFAccessID entry could not be found."_L1,
         "Call handler\r\n"_L1, false},
        {"Parent_LocationObjectID"_L1, "SELECT DisplayName from tbl_Location WHERE ObjectID='"_L1,
         "(error) the location referenced by this DTMFAccessID entry could not be found."_L1,
         "Location\r\n\r\n"_L1, false},
        {"Parent_SubscriberObjectID"_L1,
         "SELECT Alias, DisplayName from vw_Subscriber WHERE ObjectID='"_L1,
         "(error) the subscriber referenced by this DTMFAccessID entry could not be found."_L1,
         "Subscriber\r\n"_L1, true},
    };
    if (!query("SELECT * from vw_DTMFAccessID WHERE ObjectID='"_L1, objectId))
        return u"(error) could not find the DTMFAccessID entry for this ObjectID"_s;
    return parentText(parents);
}

// Looked up by QuotaObjectID, not ObjectID. Both numbers keep numberText's leading blank, e.g.
// "Send= 5".
QString ObjectResolver::quota(const QString &objectId)
{
    if (!query("select Receive, Send from tbl_Quota WHERE QuotaObjectID='"_L1, objectId))
        return u"(error) could not find Quota for this ObjectID"_s;
    return "Quota"_L1 + crlf + "Recieve="_L1 + lookup::numberText(rsObjectLookup_, u"Receive"_s)
        + crlf + "Send="_L1 + lookup::numberText(rsObjectLookup_, u"Send"_s);
}

// Serves SCHEDULE and SCHEDULESET, with the hovered table itself as the source, so its name is
// spliced into the statement.
QString ObjectResolver::schedule(const QString &table, const QString &objectId,
                                 const QString &text)
{
    // The table name goes into the statement itself; a name that is not a
    // plain name is not sent at all.
    if (!lookup::isPlainTableName(table))
        return text;
    // The identifier is quoted by hand, since this statement has no fixed prefix. Example:
    // "tbl_Schedule" and "x'y" give "... from tbl_Schedule WHERE ObjectID='x''y'".
    if (!query("select DisplayName from "_L1 + table + " WHERE ObjectID='"_L1
               + lookup::literal(objectId) + u'\''))
        return u"(error) could not find schedule for this ObjectID"_s;
    // A null DisplayName throws NullValue, which leaves the text as the table name.
    return "Schedule"_L1 + crlf + "Display Name="_L1 + plain(rsObjectLookup_, u"DisplayName"_s);
}

QString ObjectResolver::user(const QString &objectId)
{
    const QLatin1StringView byGlobalUser =
        "select tbl_User.DisplayName, tbl_Alias.Alias from tbl_User INNER JOIN tbl_Alias ON "
        "tbl_Alias.Object_GlobalUserObjectID=tbl_User.ObjectID WHERE tbl_User.Objectid='"_L1;
    const QLatin1StringView byUser =
        "select tbl_User.DisplayName, tbl_Alias.Alias from tbl_User INNER JOIN tbl_Alias ON "
        "tbl_Alias.Object_UserObjectID=tbl_User.ObjectID WHERE tbl_User.Objectid='"_L1;
    // aliasesByGlobalUser_ picks which tbl_Alias column joins to the user; both joins read the
    // same two columns.
    if (query(aliasesByGlobalUser_ ? byGlobalUser : byUser, objectId))
        return "User"_L1 + crlf + "Display Name="_L1 + plain(rsObjectLookup_, u"DisplayName"_s)
            + crlf + "Alias="_L1 + plain(rsObjectLookup_, u"Alias"_s);
    // If it is not a user, the identifier is tried as a user template.
    if (query("select DisplayName, Alias from vw_UserTemplate WHERE Objectid='"_L1, objectId))
        return "User Template"_L1 + crlf + "Display Name="_L1
            + plain(rsObjectLookup_, u"DisplayName"_s) + crlf + "Alias="_L1
            + plain(rsObjectLookup_, u"Alias"_s);
    return u"(error) could not find user for this ObjectID"_s;
}

// The split is at the first colon; e.g. "abc:1" gives handler "abc" and type "1", both quoted into
// the query.
QString ObjectResolver::greeting(const QString &objectId, const QString &text)
{
    // The identifier is the call handler's, ":" and the greeting type.
    const qsizetype colon = objectId.indexOf(u':');
    // Without a colon the text comes back as given, which is the table name set by
    // strGetObjectIDData.
    if (colon < 0)
        return text;
    const QString handler = objectId.left(colon);
    const QString type = objectId.mid(colon + 1);
    if (!query("SELECT AfterGreeting_Action, AfterGreeting_TargetConversation from vw_Greeting "
               "WHERE CallHandlerObjectID='"_L1
               + lookup::literal(handler) + "' AND GreetingType='"_L1 + lookup::literal(type)
               + u'\''))
        return u"(error) could not find Greeting for this ObjectID and Greeting type pair"_s;
    // trimmed drops numberText's leading blank, so this gives "Action=3" where callAction gives
    // "Action= 3".
    return "Greeting"_L1 + crlf + "Action="_L1
        + lookup::numberText(rsObjectLookup_, u"AfterGreeting_Action"_s).trimmed() + crlf
        + "Target conversation="_L1
        + nullSafe(rsObjectLookup_, u"AfterGreeting_TargetConversation"_s);
}

QString ObjectResolver::globalUser(const QString &objectId)
{
    // Shared by both vw_GlobalUser queries, which select the same columns. Alias must not be null;
    // the other two may be.
    const auto globalUserText = [this] {
        return "Global User"_L1 + crlf + "Alias="_L1 + plain(rsObjectLookup_, u"Alias"_s) + crlf
            + "Display Name="_L1 + nullSafe(rsObjectLookup_, u"DisplayName"_s) + crlf
            + "Extension="_L1 + nullSafe(rsObjectLookup_, u"DTMFAccessID"_s);
    };
    if (query("select DisplayName, DTMFAccessID, Alias from vw_GlobalUser WHERE ObjectID='"_L1,
              objectId))
        return globalUserText();
    // Templates are tried before the DigNetObjectid match, so a template with this identifier
    // wins.
    if (query("select DisplayName, Alias from vw_UserTemplate WHERE Objectid='"_L1, objectId))
        return "User Template"_L1 + crlf + "Display Name="_L1
            + plain(rsObjectLookup_, u"DisplayName"_s) + crlf + "Alias="_L1
            + plain(rsObjectLookup_, u"Alias"_s);
    // The last try takes the identifier as a DigNetObjectid instead of an ObjectID.
    if (query("select DisplayName, DTMFAccessID, Alias from vw_GlobalUser WHERE "
              "DigNetObjectid='"_L1,
              objectId))
        return globalUserText();
    return u"(error) could not find user for this ObjectID"_s;
}

QString ObjectResolver::contact(const QString &objectId)
{
    // Contacts are tried first, then contact templates, which get no extension line.
    if (query("select DisplayName, DTMFAccessID, Alias from vw_contact WHERE ObjectID='"_L1,
              objectId))
        return "Contact"_L1 + crlf + "Alias="_L1 + plain(rsObjectLookup_, u"Alias"_s) + crlf
            + "Display Name="_L1 + nullSafe(rsObjectLookup_, u"DisplayName"_s) + crlf
            + "Extension="_L1 + nullSafe(rsObjectLookup_, u"DTMFAccessID"_s);
    if (query("select DisplayName, Alias from vw_contacttemplate WHERE ObjectID='"_L1, objectId))
        return "Contact Template"_L1 + crlf + "Alias="_L1 + plain(rsObjectLookup_, u"Alias"_s)
            + crlf + "Display Name="_L1 + nullSafe(rsObjectLookup_, u"DisplayName"_s);
    return u"(error) could not find contact for this ObjectID"_s;
}

QString ObjectResolver::smtpProxyAddress(const QString &objectId)
{
    // plain with an empty column name reads the first column, here SMTPAddress.
    if (query("select SMTPAddress from vw_smtpProxyAddress WHERE ObjectID='"_L1, objectId))
        return "SMTP Proxy Address="_L1 + plain(rsObjectLookup_, {});
    // Tried when the proxy address view has no row for the identifier.
    if (query("SELECT SMTPAddress FROM vw_SMTPAddress WHERE ObjectID='"_L1, objectId))
        return "SMTP Address="_L1 + plain(rsObjectLookup_, {});
    return u"(error) could not find smtp proxy address for this ObjectID"_s;
}

} // namespace navigation
