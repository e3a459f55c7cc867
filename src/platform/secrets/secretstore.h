#pragma once

#include <QString>

namespace secrets {

// Where remembered passwords live: the desktop's secret service, never a file
// of ours. Every call waits for the answer.
class SecretStore {
public:
    enum class Outcome { Done, NotFound, Unavailable };

    struct Reading {
        Outcome outcome = Outcome::Unavailable;
        QString secret; // meaningful only when Done
    };

    virtual ~SecretStore() = default;

    virtual Reading read(const QString &key) = 0;
    virtual Outcome write(const QString &key, const QString &secret) = 0;
    // NotFound when there was nothing to remove.
    virtual Outcome remove(const QString &key) = 0;
};

} // namespace secrets
