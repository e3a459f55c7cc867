#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace navigation {

// The places the Jump command left, for the Back button. Eleven slots; the first
// jump after a reset records in slot 1, so at most ten places can be gone back to.
// Once slot 10 is filled, each further jump shifts the oldest place out.
class JumpHistory final {
public:
    static constexpr int slotCount = 11;

    struct Place {
        QString table;    // the table shown when the jump started
        QString objectId; // the identifier of the row that was current then
    };

    // A database was initialised: the index goes back to 0.
    void reset() { iJumpIndex_ = 0; }

    // Records the place a jump is leaving.
    void record(const Place &left);

    // The place to go back to, taken out of the history; none when the index
    // has run below 0.
    std::optional<Place> back();

    // Whether the Back button is enabled.
    bool canGoBack() const { return iJumpIndex_ >= 1; }

    qint16 iJumpIndex() const { return iJumpIndex_; }
    const Place &slot(int index) const { return slots_.at(std::size_t(index)); }

private:
    // Moves slots 1 to 10 down to 0 to 9.
    void ShiftJumpHistory();

    std::array<Place, slotCount> slots_; // astrJumpTables, astrJumpObjectIDs
    qint16 iJumpIndex_ = 0;
};

} // namespace navigation
