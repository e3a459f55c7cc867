#pragma once

#include <QString>

// A D-Bus session bus of the test program's own, in a temporary folder, and on
// it, when asked for, a real secret service (gnome-keyring) whose login keyring
// is created and unlocked with a password of the tests. The program is
// pointed at that bus, so tests never touch the user's own keyring. Both are
// started once per program and stopped when the application object goes.
namespace testing {

class SecretService final {
public:
    // The bus alone: no secret service answers on it yet. Empty when it runs,
    // else what went wrong. Call before anything in the program uses D-Bus.
    static QString startBus();
    // The bus and the secret service on it. Empty when both run.
    static QString start();
    // The name the program's entries go under in tests.
    static QString serviceName() { return QStringLiteral("kaskel-tests"); }
};

} // namespace testing
