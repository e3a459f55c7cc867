#pragma once

#include <QString>

// Puts a password into a login history file the way older versions of the
// program kept it: scrambled with the fixed key in the PWHash column of the
// server's rows. False when the file could not be changed.
bool storeOldPassword(const QString &path, const QString &server, const QString &password);
