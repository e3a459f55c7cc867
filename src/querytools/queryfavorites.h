#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace registry {
class RegistryAPI;
}

namespace querytools {

struct Favorite {
    QString query;
    QString dbName;
};

// Named statements with the database they were written for, one sub-key of
// the favorites key each. Names compare without regard to case; the stored
// case is kept. Failures of the store raise platform::Error.
class QueryFavorites final {
public:
    static constexpr int maximumNameLength = 80;

    enum class NameCheck { Valid, Empty, TooLong, ForbiddenCharacter };
    // A name becomes a key: a backslash would nest it and a control character
    // break it, so both are refused with the length.
    static NameCheck checkName(const QString &name);
    // What the user is told when a name holds such a character.
    static QString forbiddenCharacterText();

    explicit QueryFavorites(registry::RegistryAPI &registry) : registry_(registry) {}

    // Creates the favorites key (and the queries key above it) when missing.
    void ensureKey();
    // The non-empty names, sorted without regard to case.
    QStringList names() const;
    // The name as stored, for a name that matches it without regard to case.
    std::optional<QString> find(const QString &name) const;
    std::optional<Favorite> read(const QString &name) const;
    // Writes into the existing favorite of that name, or a new one.
    void store(const QString &name, const Favorite &favorite);
    // False when there is no such favorite or it could not be deleted.
    bool remove(const QString &name);
    // Gives the favorite a new name; false when the old one is gone. The new
    // one is written before the old one is deleted, so nothing is lost on failure.
    bool rename(const QString &oldName, const QString &newName);

private:
    QString keyOf(const QString &storedName) const;

    registry::RegistryAPI &registry_;
};

} // namespace querytools
