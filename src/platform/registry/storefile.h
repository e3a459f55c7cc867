#pragma once

#include "platform/registry/keynode.h"

#include <QString>

#include <functional>

namespace registry {

// The file that holds the whole key tree. Every write is a locked
// read-change-write of the whole file, so instances of the program that share
// the file do not lose each other's changes, and the file is replaced whole or
// not at all. A damaged file reads as empty; before it is replaced by a fresh
// tree a copy is kept next to it. A file written by a newer version of the
// program is read as far as it can be and never written.
class StoreFile final {
public:
    struct Notice {
        enum class Kind { DamagedKeptAside, Newer };
        Kind kind;
        QString file;
        QString copy; // DamagedKeptAside: where the damaged file now is
    };
    using Observer = std::function<void(const Notice &)>;

    explicit StoreFile(QString path);

    const QString &path() const { return path_; }
    // Told whenever damage is set aside or a write is refused for a newer store;
    // called on the thread that reads or writes.
    void setObserver(Observer observer) { observer_ = std::move(observer); }

    // The tree as the file holds it now; empty when the file is missing or damaged.
    KeyNode read() const;
    // True when the file comes from a newer version of the program.
    bool readOnly() const;
    // Sets a damaged file aside at once, so that what it held waits in its copy
    // rather than until the next write; tells the observer of either problem.
    void check();

    enum class Outcome { Unchanged, Changed };
    // Runs the change on the current tree under the lock and writes the result
    // when the change says so. False when the store could not be locked, read
    // or written; the file is then as it was.
    bool modify(const std::function<Outcome(KeyNode &)> &change);

private:
    enum class State { Missing, Valid, Damaged, Newer, Unreadable };
    State load(KeyNode &tree) const;
    // Copies the damaged file (or moves it, when `move`) to a name no copy has yet.
    bool keepDamagedCopy(bool move) const;
    bool write(const KeyNode &tree) const;
    void tell(Notice::Kind kind, const QString &copy = {}) const;

    QString path_;
    Observer observer_;
};

} // namespace registry
