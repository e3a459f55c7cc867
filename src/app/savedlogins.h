#pragma once

#include "app/loginhistory.h"

namespace secrets {
class SecretStore;
}

namespace app {

// What the login window remembers: the history file for servers, logins and
// ports, the desktop's secret store for passwords (keyed by local user, server
// and login). Without a secret store that answers, passwords are not
// remembered at all; the user is told so once.
class SavedLogins final {
public:
    // `store` may be null: then no password is remembered, and nothing is said.
    explicit SavedLogins(secrets::SecretStore *store) : store_(store) {}

    // Opens the history (see LoginHistory::open) and moves the passwords older
    // versions left in it to the secret store, or drops them when there is none.
    QString open(const QString &path);
    bool isOpen() const { return history_.isOpen(); }

    // Throws HistoryError.
    QStringList servers(const QString &windowsUser) const { return history_.servers(windowsUser); }
    // The row with its remembered password, empty when none is remembered.
    // Throws HistoryError.
    std::optional<LoginHistory::Entry> find(const QString &windowsUser, const QString &server);
    // Throws HistoryError.
    void recordConnection(const QString &windowsUser, const QString &server, const QString &login,
                          const QString &port, const QString &password);

    // The plain words for a password that could not be remembered, the first
    // time only; empty otherwise.
    QString takeNotice();

    static QString secretKey(const QString &windowsUser, const QString &server, const QString &login);

private:
    void remember(const QString &key, const QString &password);

    LoginHistory history_;
    secrets::SecretStore *store_;
    bool unavailable_ = false;
    bool told_ = false;
};

} // namespace app
