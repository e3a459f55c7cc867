#pragma once

#include <QString>

namespace registry {

// The store file: in the machine-wide folder, so every user of the workstation
// shares it, when this user may write there; otherwise in the user's own folder.
QString chooseStoreFile(const QString &machineFolder, const QString &userFolder);

// The machine-wide folder of this platform; a folder of the test data area
// while QStandardPaths test mode is on.
QString machineStoreFolder();

} // namespace registry
