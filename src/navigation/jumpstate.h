#pragma once

#include "navigation/jumphistory.h"

#include <QString>

namespace navigation {

class JumpView;

// The main window's jump state: where the Jump command goes, what the cell
// under the pointer names, and the places to go back to.
class JumpState final {
public:
    QString strJumpTable;    // target table of the Jump command
    QString strJumpObjectID; // the identifier to select in the target table
    QString strObjectIDText; // the text describing the cell last examined
    JumpHistory history;
    bool bGoingBack = false; // set while Back replays a place

    // Shows the target table and selects the target row, recording the place
    // left unless Back is replaying one.
    void mnuJump_Click(JumpView &view);
    // Returns to the last place recorded.
    void cmdBack_Click(JumpView &view);
};

} // namespace navigation
