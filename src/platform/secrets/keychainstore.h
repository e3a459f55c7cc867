#pragma once

#include "platform/secrets/secretstore.h"

namespace secrets {

// The secret store of the desktop (the Secret Service on Linux, the system
// keychain or credential store elsewhere) through QtKeychain. Never falls back
// to a file: without a secret service every call answers Unavailable.
class KeychainStore final : public SecretStore {
public:
    // `service` names the program's entries in the store.
    explicit KeychainStore(QString service, int timeoutMilliseconds = 30000);

    Reading read(const QString &key) override;
    Outcome write(const QString &key, const QString &secret) override;
    Outcome remove(const QString &key) override;

private:
    QString service_;
    int timeout_;
};

} // namespace secrets
