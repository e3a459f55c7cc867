/*
 * Keeps the places in a fixed array with an index to the newest. record advances the index and
 * stores; back takes a place out and steps the index down.
 */
#include "navigation/jumphistory.h"

#include <algorithm>

namespace navigation {

void JumpHistory::record(const Place &left)
{
    // After reset the index is 0, so the first record goes to slot 1.
    if (iJumpIndex_ < 0)
        iJumpIndex_ = 0;
    else if (iJumpIndex_ == slotCount - 1)
        ShiftJumpHistory();
    else
        ++iJumpIndex_;
    slots_[std::size_t(iJumpIndex_)] = left;
}

std::optional<JumpHistory::Place> JumpHistory::back()
{
    if (iJumpIndex_ < 0)
        return std::nullopt;
    Place place = slots_[std::size_t(iJumpIndex_)];
    --iJumpIndex_;
    return place;
}

void JumpHistory::ShiftJumpHistory()
{
    std::move(slots_.begin() + 1, slots_.end(), slots_.begin());
}

} // namespace navigation
