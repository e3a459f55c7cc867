/*
 * Carries out the Jump and Back commands on a JumpView, using the target that the hover left in
 * JumpState and its JumpHistory. Back pops a place, loads it into the target fields and replays
 * Jump with bGoingBack set, so the replay records nothing.
 */
#include "navigation/jumpstate.h"

#include "navigation/jumpview.h"
#include "platform/db/error.h"
#include "platform/errorreport.h"

namespace navigation {

namespace {

// Runs one step of the Jump command; a failure is reported and the command
// goes on with its next step.
template <typename Step>
void guarded(JumpView &view, Step step)
{
    // Every report names mnuJump_Click and frmMain, even when the step runs for the Back command.
    const auto report = [&](long number, const QString &description) {
        view.report(platform::trappedErrorText(number, description,
                                               QStringLiteral("mnuJump_Click"),
                                               platform::Owner::Form, QStringLiteral("frmMain"),
                                               platform::Lead::ErrorColon));
    };
    try {
        step();
    } catch (const platform::Error &error) {
        report(error.number(), error.description());
    }
}

} // namespace

void JumpState::mnuJump_Click(JumpView &view)
{
    if (strJumpTable.isEmpty())
        return;
    if (bGoingBack) {
        bGoingBack = false;
    } else {
        JumpHistory::Place left;
        // A failed read leaves that field empty, and the place is still recorded.
        guarded(view, [&] { left.table = view.currentTableName(); });
        guarded(view, [&] { left.objectId = view.currentObjectId(); });
        history.record(left);
        guarded(view, [&] { view.setBackEnabled(true); });
    }

    guarded(view, [&] {
        const ViewMapping mapping = strMapTableToView(strJumpTable, view.tableList());
        if (mapping.switchTo)
            view.showTableList(*mapping.switchTo);
        // The mapped name replaces the target, so showTable gets the name used in the list now
        // shown.
        strJumpTable = mapping.name;
    });
    guarded(view, [&] { view.showTable(strJumpTable); });
    // Recomputed because a Back replay may have emptied the history.
    guarded(view, [&] { view.setBackEnabled(history.canGoBack()); });
    if (strJumpObjectID.isEmpty())
        return;
    guarded(view, [&] { view.showRow(strJumpObjectID); });
}

void JumpState::cmdBack_Click(JumpView &view)
{
    const std::optional<JumpHistory::Place> place = history.back();
    if (!place)
        return;
    guarded(view, [&] { view.refreshColumnDescription(); });
    bGoingBack = true;
    strJumpTable = place->table;
    strJumpObjectID = place->objectId;
    mnuJump_Click(view);
    guarded(view, [&] { view.setBackEnabled(history.canGoBack()); });
    // Needed because mnuJump_Click returns before clearing the flag when the popped place has an
    // empty table.
    bGoingBack = false;
}

} // namespace navigation
