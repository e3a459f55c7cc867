#pragma once

#include "platform/workstation/identitysource.h"

#include <QString>

#include <memory>

namespace workstation {

// The workstation's and the logged-on user's identity, read when created and
// again on Refresh; in between the properties keep what was read.
class WorkStationInfo final {
public:
    // Reads from the operating system unless another source is given.
    explicit WorkStationInfo(std::unique_ptr<IdentitySource> source = {});
    Q_DISABLE_COPY_MOVE(WorkStationInfo)

    // Reads both identities again; one that cannot be read keeps its old values.
    void Refresh();

    const QString &ComputerName() const { return machine_.computerName; }
    const QString &Domain() const { return machine_.domain; }
    const QString &LanRoot() const { return machine_.lanRoot; }
    long LoggedOnUsers() const { return machine_.loggedOnUsers; }
    long PlatformId() const { return machine_.platformId; }
    long VerMajor() const { return machine_.verMajor; }
    long VerMinor() const { return machine_.verMinor; }

    const QString &UserName() const { return user_.userName; }
    const QString &LogonDomain() const { return user_.logonDomain; }
    const QString &OtherDomains() const { return user_.otherDomains; }
    const QString &LogonServer() const { return user_.logonServer; }

private:
    std::unique_ptr<IdentitySource> source_;
    MachineIdentity machine_;
    UserIdentity user_;
};

} // namespace workstation
