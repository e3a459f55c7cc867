/*
 * Restricts a file to its owner: a missing file is created empty with owner read and write only,
 * and an existing one loses every group and other bit while its owner bits stay as they are.
 */
#include "platform/fs/privatefile.h"

#include <QFile>
#include <QFileInfo>

namespace platform::fs {

bool keepPrivate(const QString &path)
{
    constexpr QFileDevice::Permissions others =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (!QFileInfo::exists(path)) {
        QFile created(path);
        // NewOnly makes the open fail if the file appeared after the exists check, so that case
        // returns false.
        if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return false;
        created.close();
        return true;
    }
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    // Permissions are written only when some group or other bit is set, so an already private file
    // succeeds without a change.
    return !(permissions & others) || QFile::setPermissions(path, permissions & ~others);
}

} // namespace platform::fs
