/*
 * Owns an identity source, the system one when none is given, and keeps the last machine and user
 * identities read from it. Each read fails on its own without clearing what is held.
 */
#include "platform/workstation/workstationinfo.h"

#include "platform/workstation/systemidentity.h"

namespace workstation {

WorkStationInfo::WorkStationInfo(std::unique_ptr<IdentitySource> source)
    : source_(source ? std::move(source) : std::make_unique<SystemIdentity>())
{
    Refresh();
}

void WorkStationInfo::Refresh()
{
    // A failed read leaves the previous values, or the defaults on the first read.
    if (std::optional<MachineIdentity> machine = source_->readMachine())
        machine_ = std::move(*machine);
    if (std::optional<UserIdentity> user = source_->readUser())
        user_ = std::move(*user);
}

} // namespace workstation
