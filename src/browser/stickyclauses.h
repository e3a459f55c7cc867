#pragma once

#include <QString>

#include <optional>

namespace browser {

enum class ClauseKind { Where, OrderBy };

// The WHERE and ORDER BY clauses a user keeps per table: one UTF-8 text file
// per clause kind, database prefix and table, "<prefix><table>.TXT" in the
// kind's folder. The system databases have no prefix and so no files.
//
// A table name that is not a plain file name (empty, "." or "..", holding a
// path separator, a control character or a character Windows refuses in file
// names) has no file either: fileName gives "" and every operation does
// nothing, so no name ever reaches outside the clause folders.
//
// File errors are not reported: save says whether the file was written, load
// gives nothing, remove leaves the file.
class StickyClauseFiles final {
public:
    // whereFolder/orderByFolder: platform::AppPaths::whereFilesDir()/orderByFilesDir()
    StickyClauseFiles(QString whereFolder, QString orderByFolder);

    // Full path of the clause file; empty for an empty prefix (system database)
    // or an unsafe table name. Creates the kind's folder when it is missing.
    QString fileName(ClauseKind kind, const QString &databasePrefix, const QString &table) const;
    // Replaces the file with the text exactly as given, whole or not at all.
    bool save(ClauseKind kind, const QString &databasePrefix, const QString &table,
              const QString &text) const;
    void remove(ClauseKind kind, const QString &databasePrefix, const QString &table) const;
    // The whole text of the file; nothing when there is no file or it cannot be read.
    std::optional<QString> load(ClauseKind kind, const QString &databasePrefix,
                                const QString &table) const;

private:
    const QString &folderOf(ClauseKind kind) const;

    QString whereFolder_;
    QString orderByFolder_;
};

// "You must apply a WHERE clause before you can make it sticky" and its ORDER BY twin.
QString emptyClauseMessage(ClauseKind kind);
// What the file-name routines show for a system database.
QString invalidDatabaseSelectionMessage(ClauseKind kind);

} // namespace browser
