#pragma once

#include "platform/registry/keynode.h"

#include <QString>

#include <functional>

namespace registry {

// The file that holds the whole key tree. Every write is a locked
// read-change-write of the whole file, so instances of the program that share
// the file do not lose each other's changes, and the file is replaced whole or
// not at all. A damaged file reads as empty; before it is replaced by a fresh
// tree a copy is kept next to it.
class StoreFile final {
public:
    explicit StoreFile(QString path);

    const QString &path() const { return path_; }

    // The tree as the file holds it now; empty when the file is missing or damaged.
    KeyNode read() const;

    enum class Outcome { Unchanged, Changed };
    // Runs the change on the current tree under the lock and writes the result
    // when the change says so. False when the store could not be locked, read
    // or written; the file is then as it was.
    bool modify(const std::function<Outcome(KeyNode &)> &change);

private:
    enum class State { Missing, Valid, Damaged, Unreadable };
    State load(KeyNode &tree) const;
    bool keepDamagedCopy() const;
    bool write(const KeyNode &tree) const;

    QString path_;
};

} // namespace registry
