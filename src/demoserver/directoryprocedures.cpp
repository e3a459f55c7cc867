/*
 * Implements five directory procedures and a generic audit-write procedure in C++ and registers
 * them by name in a Procedures table. Each one reads its named arguments from the ProcedureCall,
 * reaches tables through the schema name the call gives for orviadirdb, runs its SQL through the
 * support helpers and returns a ProcedureResult. Failures are thrown as raise() errors, and the
 * procedures that change data also record an audit entry through support::auditWrite.
 */
#include "demoserver/directoryprocedures.h"

#include "demoserver/proceduresupport.h"

namespace demo {

namespace {

// Prefixes the table with the schema the call reports for orviadirdb, followed by a dot.
QString directory(const ProcedureCall &call, const char *table)
{
    return call.schema(QStringLiteral("orviadirdb")) + QLatin1Char('.') + QLatin1StringView(table);
}

// Wraps the values as the single row of a result.
ProcedureResult oneRow(QVariantList values)
{
    ProcedureResult result;
    result.rows.push_back(std::vector<QVariant>(values.begin(), values.end()));
    return result;
}

// Renames a user everywhere the name is kept; returns the number of users changed.
ProcedureResult userModifyDisplayName(const ProcedureCall &call)
{
    // tbl_User is updated first, and only its count decides success; the other two updates run
    // only when it matched.
    const QVariant id = call.value(QStringLiteral("pObjectID"));
    const QVariant name = call.value(QStringLiteral("pDisplayName"));
    const qint64 count = support::run(
        call, QStringLiteral("UPDATE %1 SET DisplayName = ?1, ModificationTime = ?2 WHERE ObjectID = ?3")
                  .arg(directory(call, "tbl_User")),
        {name, support::now(), id});
    if (count == 0)
        throw raise(QStringLiteral("No user has the identifier ") + id.toString());
    // The global copy and the user's call handler get the same name; for a user with no
    // tbl_UserSubscriber row, the subquery gives NULL and the handler update matches nothing.
    support::run(call, QStringLiteral("UPDATE %1 SET DisplayName = ?1 WHERE ObjectID = ?2")
                           .arg(directory(call, "tbl_GlobalUser")),
                 {name, id});
    support::run(call, QStringLiteral("UPDATE %1 SET DisplayName = ?1 WHERE ObjectID = (SELECT CallHandlerObjectID "
                                      "FROM %2 WHERE ObjectID = ?2)")
                           .arg(directory(call, "tbl_Handler"), directory(call, "tbl_UserSubscriber")),
                 {name, id});
    support::auditWrite(call, QStringLiteral("csp_UserModifyDisplayName"), id.toString());
    // The number of renamed users goes back as a one-column row, not as affectedRows.
    return oneRow({count});
}

ProcedureResult callHandlerModifyDisplayName(const ProcedureCall &call)
{
    const QVariant id = call.value(QStringLiteral("pObjectID"));
    // Only rows with ObjectType 3 match, so an identifier of another type raises the same error as
    // an unknown one.
    const qint64 count = support::run(
        call, QStringLiteral("UPDATE %1 SET DisplayName = ?1 WHERE ObjectID = ?2 AND ObjectType = 3")
                  .arg(directory(call, "tbl_Handler")),
        {call.value(QStringLiteral("pDisplayName")), id});
    if (count == 0)
        throw raise(QStringLiteral("No call handler has the identifier ") + id.toString());
    support::auditWrite(call, QStringLiteral("csp_CallHandlerModifyDisplayName"), id.toString());
    ProcedureResult result;
    // Here the count goes back as affectedRows, with no rows.
    result.affectedRows = count;
    return result;
}

// Adds a user, a list or a contact to a list; returns the new member's identifier.
ProcedureResult distributionListMemberAdd(const ProcedureCall &call)
{
    // Returns the new membership row's identifier, not the member's own.
    const QVariant list = call.value(QStringLiteral("pDistributionListObjectID"));
    const QVariant member = call.value(QStringLiteral("pMemberObjectID"));
    // Checked before any table is read, so a list that names itself gets no row.
    if (member == list)
        throw raise(QStringLiteral("A list cannot be a member of itself"));
    struct Kind {
        const char *table;
        const char *column;
    };
    // Tried in this order: the first table holding the identifier decides which member column is
    // filled, and the other two are left out of the INSERT.
    static constexpr Kind kinds[] = {{"tbl_User", "MemberUserObjectID"},
                                     {"tbl_DistributionList", "MemberDistributionListObjectID"},
                                     {"tbl_Contact", "MemberContactObjectID"}};
    // The new identifier is drawn once, before the member's kind is known.
    const QString id = support::newObjectId();
    for (const Kind &kind : kinds) {
        if (support::scalar(call, QStringLiteral("SELECT 1 FROM %1 WHERE ObjectID = ?1").arg(directory(call, kind.table)),
                            {member})
                .isNull())
            continue;
        support::run(call,
                     QStringLiteral("INSERT INTO %1 (ObjectID, DistributionListObjectID, %2, CreationTime) "
                                    "VALUES (?1, ?2, ?3, ?4)")
                         .arg(directory(call, "tbl_DistributionListMember"), QLatin1StringView(kind.column)),
                     {id, list, member, support::now()});
        support::auditWrite(call, QStringLiteral("csp_DistributionListMemberAdd"), id);
        return oneRow({id});
    }
    // Reached only when none of the three tables holds the member.
    throw raise(QStringLiteral("No user, list or contact has the identifier ") + member.toString());
}

// One row of three counts: subscribers, call handlers that are neither primary nor templates, and
// distribution lists.
ProcedureResult getDirectoryCounts(const ProcedureCall &call)
{
    return oneRow(
        {support::scalar(call, QStringLiteral("SELECT count(*) FROM %1").arg(directory(call, "tbl_UserSubscriber"))),
         support::scalar(call, QStringLiteral("SELECT count(*) FROM %1 WHERE IsPrimary = 0 AND IsTemplate = 0")
                                   .arg(directory(call, "tbl_CallHandler"))),
         support::scalar(call, QStringLiteral("SELECT count(*) FROM %1").arg(directory(call, "tbl_DistributionList")))});
}

// The first free extension of the given length in a partition.
ProcedureResult getNextDtmfAccessId(const ProcedureCall &call)
{
    // Returns the number as a string; lengths outside 1 to 18 are refused, and 18 digits start at
    // 10^17, which still fits in qint64.
    const qint64 length = call.value(QStringLiteral("pLength")).toLongLong();
    if (length < 1 || length > 18)
        throw raise(QStringLiteral("An extension must have 1 to 18 digits"));
    // Starts at the smallest number with that many digits, so length 4 starts at 1000.
    qint64 candidate = 1;
    for (qint64 i = 1; i < length; ++i)
        candidate *= 10;
    const QString taken = QStringLiteral("SELECT 1 FROM %1 WHERE PartitionObjectID = ?1 AND DTMFAccessID = ?2")
                              .arg(directory(call, "tbl_DtmfAccessId"));
    // Counts up one at a time until no row in the partition holds the candidate; with 1000 and
    // 1001 taken, length 4 returns "1002".
    while (!support::scalar(call, taken, {call.value(QStringLiteral("pPartitionObjectID")), QString::number(candidate)})
                .isNull())
        ++candidate;
    return oneRow({QString::number(candidate)});
}

} // namespace

// Registers each implementation under its procedure name; a later add with the same name depends
// on Procedures::add.
void addDirectoryProcedures(Procedures &procedures)
{
    procedures.add(QStringLiteral("csp_UserModifyDisplayName"), userModifyDisplayName);
    procedures.add(QStringLiteral("csp_CallHandlerModifyDisplayName"), callHandlerModifyDisplayName);
    procedures.add(QStringLiteral("csp_DistributionListMemberAdd"), distributionListMemberAdd);
    procedures.add(QStringLiteral("csp_GetDirectoryCounts"), getDirectoryCounts);
    procedures.add(QStringLiteral("csp_GetNextDtmfAccessId"), getNextDtmfAccessId);
    // Forwards the procedure name and target arguments to auditWrite and returns an empty result.
    procedures.add(QStringLiteral("csp_AuditWrite"), [](const ProcedureCall &call) {
        support::auditWrite(call, call.value(QStringLiteral("pProcedureName")).toString(),
                            call.value(QStringLiteral("pTarget")).toString());
        return ProcedureResult{};
    });
}

} // namespace demo
