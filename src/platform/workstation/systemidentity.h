#pragma once

#include "platform/workstation/identitysource.h"

namespace workstation {

// The identities of this machine and its current user, read from the
// operating system at each call.
class SystemIdentity final : public IdentitySource {
public:
    std::optional<MachineIdentity> readMachine() override;
    std::optional<UserIdentity> readUser() override;

    // The host name split into the computer name (first label) and the DNS
    // domain (the rest, empty when there is none).
    static std::pair<QString, QString> splitHostName(const QString &hostName);
};

} // namespace workstation
