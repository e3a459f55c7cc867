#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace registry {
class RegistryAPI;
}

namespace querytools {

// One statement of the history as the popup lists it.
struct HistoryEntry {
    QString valueName; // the time of the run, "yyyymmddhhmmss"
    QString caption;   // the text on one line, cut to its first 90 characters
};

// The statements that returned rows, kept machine-wide as values of the
// queries key named by the time of their run, oldest first.
class QueryHistory final {
public:
    static constexpr int maximumEntries = 20;
    static constexpr int entriesAfterTrim = 19;
    static constexpr int popupEntries = 21;
    static constexpr int captionLength = 90;

    explicit QueryHistory(registry::RegistryAPI &registry) : registry_(registry) {}

    // Stores the text under the time of the run (a second run in the same
    // second replaces the first) and, above the maximum, drops the oldest
    // entries down to 19. Throws platform::Error when the store refuses;
    // entries already stored are kept then.
    void save(const QString &text, const QDateTime &when);

    // The newest entries first, at most popupEntries.
    QList<HistoryEntry> entries() const;
    // The stored text, empty when there is none under that name.
    QString text(const QString &valueName) const;

    static QString valueName(const QDateTime &when);
    static QString caption(const QString &text);

private:
    registry::RegistryAPI &registry_;
};

} // namespace querytools
