/*
 * Turns pointer moves over the data grid into jump targets and tooltips. For a cell it has not
 * just examined, it looks up the column header in References and resolves the cell's identifier
 * with ObjectResolver. The results go into the shared JumpState, which the Jump command reads
 * later. Error texts already returned are kept, so each distinct error reaches the window once.
 */
#include "navigation/hover.h"

#include "navigation/hovergrid.h"
#include "navigation/jumpstate.h"
#include "navigation/objectresolver.h"
#include "navigation/references.h"

namespace navigation {

Hover::Hover(const References &references, ObjectResolver &resolver, JumpState &jump)
    : references_(references), resolver_(resolver), jump_(jump)
{
}

std::optional<HoverUpdate> Hover::gridData_MouseMove(int row, int column, const HoverGrid &grid,
                                                     bool showInTooltip)
{
    // Only a move into a different cell does any work; forgetCell sets both to -1, so the next
    // move always counts as different.
    if (row == lastRow_ && column == lastColumn_)
        return std::nullopt;
    lastRow_ = row;
    lastColumn_ = column;

    HoverUpdate update;
    // Over the header row or outside the grid: no tooltip, but the text of the
    // cell examined before stays for the Jump command.
    if (row < 1 || column < 0)
        return update;

    QStringList errors;
    const QString header = grid.columnHeader(column);
    QString target;
    // Headers shorter than eight characters are never looked up, so target stays empty for them.
    if (header.size() >= 8)
        target = references_.referenceOf(grid.currentTableName(), header, &errors);
    if (target.isEmpty()) {
        // Only the describing text is cleared; strJumpTable and strJumpObjectID keep the values of
        // the last cell that had a target.
        jump_.strObjectIDText.clear();
    } else {
        jump_.strJumpObjectID = grid.cellText(row, column);
        if (target.compare(QLatin1StringView("tbl_Greeting"), Qt::CaseInsensitive) == 0) {
            // The greeting type is read from the grid's selected row, not the hovered one, and
            // ObjectResolver::greeting splits the identifier at this colon.
            const QString greetingType = grid.currentRowText(QStringLiteral("GreetingType"));
            if (!greetingType.isEmpty())
                jump_.strJumpObjectID += QLatin1Char(':') + greetingType;
        }
        ObjectDescription description =
            resolver_.strGetObjectIDData(target, jump_.strJumpObjectID);
        jump_.strObjectIDText = description.text;
        jump_.strJumpTable = description.jumpTable;
        errors << description.errors;
    }
    if (showInTooltip)
        update.tooltip = jump_.strObjectIDText;
    // Errors from References and from the resolver pass the same filter, which lasts until
    // forgetReportedErrors.
    update.errors = unreported(errors);
    return update;
}

void Hover::forgetCell()
{
    lastRow_ = -1;
    lastColumn_ = -1;
}

QStringList Hover::unreported(const QStringList &errors)
{
    QStringList fresh;
    for (const QString &error : errors) {
        if (!reported_.contains(error)) {
            reported_.insert(error);
            fresh << error;
        }
    }
    return fresh;
}

QString jumpCaption(const QString &strObjectIDText)
{
    QString caption = strObjectIDText;
    // Example: "Quota\r\nSend= 5" becomes "Quota  Send= 5".
    caption.replace(QLatin1StringView("\r\n"), QLatin1StringView("  "));
    return caption;
}

} // namespace navigation
