/*
 * Decides which table or view the identifiers in a grid column point to. strExternalReference
 * tries, in order, the exact name "handlerid", the dictionary link of the column (after a view
 * column is replaced by the table column it shows), a fixed list of well-known column names, and
 * last the rule that a plain "ObjectID" column points to its own table. referenceOf adds a final
 * fallback for two admin columns. Errors go into the caller's list instead of a dialog, so the
 * caller can decide how often to show them.
 */
#include "navigation/references.h"

#include "dictionary/lookup.h"
#include "platform/errorreport.h"
#include "platform/xml/document.h"

namespace navigation {

namespace {

using namespace Qt::StringLiterals;

// One row of the well-known list: the upper-cased column name to match, and the target handed back
// unchanged.
struct WellKnownColumn {
    QLatin1StringView column; // upper case
    QLatin1StringView target;
};

// Targets exactly as callers expect them, letter case and prefix included.
constexpr WellKnownColumn wellKnownColumns[] = {
    {"LOCATIONOBJECTID"_L1, "vw_Location"_L1},
    {"SUBSCRIBEROBJECTID"_L1, "vw_subscriber"_L1},
    {"DIGNETOBJECTID"_L1, "vw_globaluser"_L1},
    {"MEMBERLOCATIONOBJECTID"_L1, "vw_location"_L1},
    {"PARTITIONOBJECTID"_L1, "vw_partition"_L1},
    {"MEDIASWITCHOBJECTID"_L1, "vw_MediaSwitch"_L1},
    {"MEDIAPORTGROUPTEMPLATEOBJECTID"_L1, "vw_MediaPortGroupTemplate"_L1},
    {"ENCRYPTIONKEYOBJECTID"_L1, "vw_EncryptionKey"_L1},
    {"TASKPERIODICOBJECTID"_L1, "vw_TaskPeriodic"_L1},
    {"CLUSTERMASTEROBJECTID"_L1, "vm_vmcluster"_L1},
    {"MAILBOXOBJECTID"_L1, "vw_Mailbox"_L1},
    {"FOLDEROBJECTID"_L1, "vw_Folder"_L1},
    {"AGINGPOLICYOBJECTID"_L1, "vw_MessageAgingPolicy"_L1},
    {"MESSAGEOBJECTID"_L1, "vw_Message"_L1},
};

// Matching ignores letter case because the argument is upper-cased once. For example
// "SubscriberObjectId" becomes "SUBSCRIBEROBJECTID" and gives "vw_subscriber". The first match
// wins, and the result is empty when no row matches.
QString wellKnownTarget(const QString &column)
{
    const QString upper = column.toUpper();
    for (const WellKnownColumn &entry : wellKnownColumns) {
        if (upper == entry.column)
            return entry.target;
    }
    return {};
}

} // namespace

QString References::strExternalReference(QString strSourceTable, QString strSourceColumn,
                                         QStringList *errors) const
{
    // A name shorter than "ObjectID", which has 8 characters, cannot contain it, so it is turned
    // away before any search.
    if (strSourceTable.isEmpty() || strSourceColumn.size() < 8)
        return {};
    // Taken as it is written: the same name in another case is no special column.
    if (strSourceColumn == "handlerid"_L1)
        return u"vw_Handler"_s;
    if (!strSourceColumn.contains("ObjectID"_L1, Qt::CaseInsensitive))
        return {};

    // A view column is looked up under the table column it shows.
    if (strSourceTable.startsWith("vw_"_L1, Qt::CaseInsensitive))
        bFetchViewReferenceTableAndColumn(strSourceTable, strSourceColumn);

    // Both strings are by-value copies, so mapping a view column changes only what is looked up
    // here, never the caller's strings.
    const xml::Node link =
        dictionary::linkDataNode(xmlDictionary_, strSourceTable, strSourceColumn);
    // A link decides the answer even when it has no table. A link without a "table" attribute
    // appends error 94 and gives empty, without trying the well-known list.
    if (link) {
        if (link.hasAttribute(u"table"_s))
            return link.attribute(u"table"_s);
        if (errors)
            *errors << platform::trappedErrorText(94, u"Invalid use of Null"_s,
                                                  u"strExternalReference"_s, platform::Owner::Form,
                                                  u"frmMain"_s);
        return {};
    }
    // Example: "MailboxObjectID" with no link gives "vw_Mailbox". A column named "objectid", in
    // any letter case, gives the source table itself, which may already have been mapped from a
    // view.
    if (strSourceColumn.compare("objectid"_L1, Qt::CaseInsensitive) != 0)
        return wellKnownTarget(strSourceColumn);
    return strSourceTable;
}

bool References::bFetchViewReferenceTableAndColumn(QString &strViewTable,
                                                   QString &strViewColumn) const
{
    const xml::Node column =
        dictionary::viewColumnNode(xmlDictionary_, strViewTable, strViewColumn);
    if (!column)
        return false;
    // A view column may describe itself instead of naming a table column; a
    // missing reference is as good as an empty one.
    const QString reference = column.attribute(u"tablecolumnref"_s);
    // dot < 1 turns away both a missing dot (-1) and an empty table part (0). For example
    // "tbl_User.ObjectID" splits at 8 into "tbl_User" and "ObjectID".
    const qsizetype dot = reference.indexOf(u'.');
    if (dot < 1)
        return false;
    strViewTable = reference.left(dot);
    strViewColumn = reference.mid(dot + 1);
    return true;
}

QString References::fallbackReference(const QString &column)
{
    // Matching ignores letter case here, unlike the view map. The method is static, so it needs no
    // dictionary.
    if (column.compare("Admin_DistributionListObjectID"_L1, Qt::CaseInsensitive) == 0)
        return u"tbl_DistributionList"_s;
    if (column.compare("Admin_UserObjectID"_L1, Qt::CaseInsensitive) == 0)
        return u"tbl_User"_s;
    return {};
}

QString References::referenceOf(const QString &table, const QString &column,
                                QStringList *errors) const
{
    const QString target = strExternalReference(table, column, errors);
    // The fallback runs whenever the main lookup gives empty, and that includes a link without a
    // table; the error from that case has still been appended.
    return target.isEmpty() ? fallbackReference(column) : target;
}

} // namespace navigation
