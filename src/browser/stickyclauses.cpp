/*
 * Keeps per-table WHERE and ORDER BY texts in files. fileName checks the prefix and the table
 * name, creates the folder for the clause kind and joins the path. save, remove and load each go
 * through fileName, treat an empty path as nothing to do, and catch platform::Error, so no file
 * error passes out of them. The two message functions give fixed texts chosen by the clause kind.
 */
#include "browser/stickyclauses.h"

#include "platform/errorreport.h"
#include "platform/fs/files.h"

#include <QDir>

namespace browser {

namespace {

// Characters that would leave the folder or that some file system refuses.
bool isSafeFileNamePart(const QString &part)
{
    // Each part is checked on its own, so an empty table name also gives no file.
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
        return false;
    for (const QChar c : part) {
        // Rejects control characters below 0x20 and DEL.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
        // Rejects both path separators, the drive colon and the wildcard and redirection
        // characters that Windows refuses in file names.
        if (QStringView(u"/\\:*?\"<>|").contains(c))
            return false;
    }
    return true;
}

} // namespace

StickyClauseFiles::StickyClauseFiles(QString whereFolder, QString orderByFolder)
    : whereFolder_(std::move(whereFolder)), orderByFolder_(std::move(orderByFolder))
{
}

const QString &StickyClauseFiles::folderOf(ClauseKind kind) const
{
    return kind == ClauseKind::Where ? whereFolder_ : orderByFolder_;
}

QString StickyClauseFiles::fileName(ClauseKind kind, const QString &databasePrefix,
                                    const QString &table) const
{
    const QString &folder = folderOf(kind);
    // An empty prefix marks a system database, and an empty folder leaves no place to keep files;
    // both give an empty path before any folder is created.
    if (databasePrefix.isEmpty() || folder.isEmpty() || !isSafeFileNamePart(databasePrefix)
        || !isSafeFileNamePart(table))
        return {};
    // A failure to create the folder is swallowed here and the path is still returned.
    try {
        fs::createFolder(folder);
    } catch (const platform::Error &) {
        // Saving fails later and says so; loading finds nothing.
    }
    // The prefix and table are joined with no separator: prefix "P" and table "T" give
    // "<folder>/PT.TXT".
    return QDir(folder).filePath(databasePrefix + table + QLatin1String(".TXT"));
}

bool StickyClauseFiles::save(ClauseKind kind, const QString &databasePrefix,
                             const QString &table, const QString &text) const
{
    const QString path = fileName(kind, databasePrefix, table);
    if (path.isEmpty())
        return false;
    try {
        // Any platform::Error from the write makes save return false.
        fs::writeText(path, text);
        return true;
    } catch (const platform::Error &) {
        return false;
    }
}

void StickyClauseFiles::remove(ClauseKind kind, const QString &databasePrefix,
                               const QString &table) const
{
    const QString path = fileName(kind, databasePrefix, table);
    // The existence check means that a missing file is not treated as an error.
    if (path.isEmpty() || !fs::fileExists(path))
        return;
    try {
        fs::removeFile(path);
    } catch (const platform::Error &) {
        // Not reported: the clause simply stays sticky.
    }
}

std::optional<QString> StickyClauseFiles::load(ClauseKind kind, const QString &databasePrefix,
                                               const QString &table) const
{
    const QString path = fileName(kind, databasePrefix, table);
    if (path.isEmpty() || !fs::fileExists(path))
        return std::nullopt;
    try {
        // The file's whole text is returned as it was read.
        return fs::readText(path);
    } catch (const platform::Error &) {
        return std::nullopt;
    }
}

QString emptyClauseMessage(ClauseKind kind)
{
    // The text depends only on the clause kind.
    return kind == ClauseKind::Where
               ? QStringLiteral("You must apply a WHERE clause before you can make it sticky")
               : QStringLiteral("You must apply an ORDER BY clause before you can make it sticky");
}

QString invalidDatabaseSelectionMessage(ClauseKind kind)
{
    return kind == ClauseKind::Where
               ? QStringLiteral("Invalid database selection configuration in strGetWhereClausefileName.")
               : QStringLiteral("Invalid database selection configuration in strGetORDERBYClauseFileName.");
}

} // namespace browser
