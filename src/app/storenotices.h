#pragma once

#include "platform/registry/storefile.h"

#include <QSet>

namespace ui {
class Dialogs;
}

namespace app {

// Tells the user, once per kind of problem and run, that the machine-wide store
// was damaged (and where its copy is) or comes from a newer version.
class StoreNotices final {
public:
    explicit StoreNotices(ui::Dialogs &dialogs) : dialogs_(dialogs) {}

    // Safe to call from any thread: the message is shown on the application's.
    void tell(const registry::StoreFile::Notice &notice);

    static QString text(const registry::StoreFile::Notice &notice);

private:
    void show(const registry::StoreFile::Notice &notice);

    ui::Dialogs &dialogs_;
    QSet<int> told_;
};

} // namespace app
