#pragma once

#include <QString>

#include <optional>

namespace workstation {

// The workstation's own identity as the operating system reports it.
struct MachineIdentity {
    QString computerName;
    QString domain;
    QString lanRoot;
    long loggedOnUsers = 0;
    long platformId = 0;
    long verMajor = 0;
    long verMinor = 0;
};

// The logged-on user's identity.
struct UserIdentity {
    QString userName;
    QString logonDomain;
    QString otherDomains;
    QString logonServer;
};

// Where the identities come from; each read may fail on its own.
class IdentitySource {
public:
    virtual ~IdentitySource() = default;
    virtual std::optional<MachineIdentity> readMachine() = 0;
    virtual std::optional<UserIdentity> readUser() = 0;
};

} // namespace workstation
