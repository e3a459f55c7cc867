#pragma once

#include "demoserver/contentsource.h"

#include <QString>

#include <mutex>

// The demo server's database files: one SQLite file per database in one
// folder, built together on first use from the content source and built
// again when one is missing, damaged or made from other content.
namespace demo {

class DatabaseFiles final {
public:
    DatabaseFiles(QString folder, ContentSource content);
    Q_DISABLE_COPY_MOVE(DatabaseFiles)

    // Checks the files the first time (and after invalidate()), building them
    // anew when needed. Safe to call from several threads and processes.
    // Throws db::Error when they cannot be built.
    void ensure();
    // The next ensure() checks the files again.
    void invalidate();
    // A quick look at every file's header: all there and of this build. A
    // fuller check (the engine's own) runs in ensure().
    bool headersCurrent() const;

    QString path(const QString &database) const;
    const QString &folder() const { return folder_; }
    // What every current file carries as its user_version.
    qint32 stamp() const { return stamp_; }

    static constexpr qint32 applicationId = 0x4B534B4C;

private:
    bool sound() const;
    void build();
    void createSchema(const QString &database, const QString &file) const;
    void populate(const QString &suffix) const;
    void finish(const QString &database, const QString &file) const;

    QString folder_;
    ContentSource content_;
    qint32 stamp_ = 0;
    std::mutex mutex_;
    bool checked_ = false;
};

} // namespace demo
