#pragma once

#include <QString>

#include <vector>

// The logins the demo server accepts. The first is the one offered to a
// newcomer in the login window.
namespace demo {

struct Account {
    QString login;
    QString password;
};

std::vector<Account> accounts();

} // namespace demo
