/*
 * Wraps Qt file calls and turns every failure into a platform::Error with one of four fixed
 * numbers. Existence is checked before a file is opened, so that a missing file or folder is
 * reported as 53 or 76 rather than the general 75.
 */
#include "platform/fs/files.h"

#include "platform/errorreport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace fs {

namespace {

platform::Error fileNotFound()
{
    return {53, QStringLiteral("File not found")};
}

platform::Error permissionDenied()
{
    return {70, QStringLiteral("Permission denied")};
}

platform::Error accessError()
{
    return {75, QStringLiteral("Path/File access error")};
}

platform::Error pathNotFound()
{
    return {76, QStringLiteral("Path not found")};
}

platform::Error failureOf(const QFileDevice &file)
{
    // Only a permissions failure becomes 70; every other Qt file error becomes 75.
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        return permissionDenied();
    default:
        return accessError();
    }
}

// A missing folder on the way to a file is a different failure from a missing file.
platform::Error missing(const QString &path)
{
    // For "/data/in.txt", an existing "/data" gives 53 and a missing one gives 76.
    return QFileInfo(path).absoluteDir().exists() ? fileNotFound() : pathNotFound();
}

} // namespace

bool fileExists(const QString &path)
{
    const QFileInfo info(path);
    // A folder at the path does not count as a file.
    return info.exists() && !info.isDir();
}

bool folderExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

void createFolder(const QString &path)
{
    if (folderExists(path))
        return;
    if (path.isEmpty() || !QDir().mkpath(path))
        throw fileExists(path) ? accessError() : pathNotFound();
}

QString readText(const QString &path)
{
    QFile file(path);
    if (!fileExists(path))
        throw missing(path);
    if (!file.open(QIODevice::ReadOnly))
        throw failureOf(file);
    const QByteArray bytes = file.readAll();
    // readAll does not throw, so a read failure is found only by asking afterwards.
    if (file.error() != QFileDevice::NoError)
        throw failureOf(file);
    // UTF-8 unless a byte-order mark says otherwise (an editor may well save
    // a file as UTF-16); the mark itself is not part of the text.
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(marked.value_or(QStringConverter::Utf8));
    return decoder.decode(bytes);
}

void writeText(const QString &path, const QString &text)
{
    // QSaveFile does not create folders, so a missing parent is reported first as 76.
    if (!folderExists(QFileInfo(path).absolutePath()))
        throw pathNotFound();
    // A folder at the path is 75, not 53 or 76.
    if (folderExists(path))
        throw accessError();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw failureOf(file);
    const QByteArray bytes = text.toUtf8();
    // A short write counts as a failure too; commit is then never called, and the half-written
    // temporary file is discarded.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw failureOf(file);
}

void removeFile(const QString &path)
{
    if (!fileExists(path))
        throw missing(path);
    QFile file(path);
    // The forced delete: a read-only mark must not keep the file.
    file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (!file.remove())
        throw failureOf(file);
}

QStringList listFiles(const QString &folder)
{
    if (!folderExists(folder))
        throw pathNotFound();
    QDir dir(folder);
    // Hidden and system files are listed as well; QDir::Files leaves out folders.
    return dir.entryList(QDir::Files | QDir::Hidden | QDir::System,
                         QDir::Name | QDir::IgnoreCase);
}

platform::Error errorOf(const QFileDevice &file)
{
    // Gives callers the same mapping from Qt errors to numbers that these functions use.
    return failureOf(file);
}

} // namespace fs
