#pragma once

#include <QString>
#include <QStringList>

class QFileDevice;

namespace platform {
class Error;
}

// The file operations the program needs. Failures throw platform::Error with
// the numbers a file-system object reports (53 file not found, 70 permission
// denied, 75 path/file access error, 76 path not found), so callers can show
// them in the program's standard error text.
namespace fs {

bool fileExists(const QString &path);
bool folderExists(const QString &path);

// Creates the folder and any missing parents; an existing folder is fine.
void createFolder(const QString &path);

// The whole file decoded as UTF-8, or as the UTF-16 or UTF-32 its byte-order
// mark names (the mark is dropped).
QString readText(const QString &path);

// Replaces the file with the text as UTF-8, whole or not at all: a failure
// leaves the previous content in place. The folder must exist.
void writeText(const QString &path, const QString &text);

// Deletes the file even when it is marked read-only.
void removeFile(const QString &path);

// The names of the files (not folders) in the folder, sorted by name without
// regard to case.
QStringList listFiles(const QString &folder);

// The failure of a file the caller opened or wrote itself, numbered as above.
platform::Error errorOf(const QFileDevice &file);

} // namespace fs
