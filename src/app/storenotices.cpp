/*
 * Turns store notices into dialog messages, at most one per notice kind for the life of the
 * object. tell works on any thread: off the application's thread it queues show on the application
 * object, so with an application present the dialog appears on its thread.
 */
#include "app/storenotices.h"

#include "ui/dialogs/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

namespace app {

void StoreNotices::tell(const registry::StoreFile::Notice &notice)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread()) {
        show(notice);
        return;
    }
    // The notice is captured by value, because the caller's reference may be gone when the queued
    // call runs; this is captured too, so the StoreNotices must still exist then.
    QMetaObject::invokeMethod(application, [this, notice] { show(notice); }, Qt::QueuedConnection);
}

void StoreNotices::show(const registry::StoreFile::Notice &notice)
{
    // Kinds are kept as ints; a second notice of the same kind shows nothing, even when it names
    // another file.
    if (told_.contains(int(notice.kind)))
        return;
    told_.insert(int(notice.kind));
    dialogs_.message(text(notice));
}

QString StoreNotices::text(const registry::StoreFile::Notice &notice)
{
    using Kind = registry::StoreFile::Notice::Kind;
    const QString file = QDir::toNativeSeparators(notice.file);
    // Every kind other than DamagedKeptAside gets the newer-version text.
    if (notice.kind == Kind::DamagedKeptAside)
        return QCoreApplication::translate(
                   "StoreNotices",
                   "The machine-wide settings file %1 was damaged and could not be read. "
                   "A copy was kept as %2 and a new file is started; the servers and queries "
                   "it held are in the copy.")
            .arg(file, QDir::toNativeSeparators(notice.copy));
    return QCoreApplication::translate(
               "StoreNotices",
               "The machine-wide settings file %1 was written by a newer version of this "
               "program. This version reads it but does not change it: servers, queries and "
               "favorites added now are not kept.")
        .arg(file);
}

} // namespace app
