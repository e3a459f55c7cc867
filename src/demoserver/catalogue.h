#pragma once

#include <QString>
#include <QStringList>

#include <vector>

struct sqlite3;

// The server's system catalogue of one database, kept as real tables:
// systables, syscolumns, sysviews (view text in pieces of 64 characters),
// sysprocedures, sysprocbody (routine source in pieces of 256 characters under
// datakey 'T') and sysusers.
namespace demo {

struct ProcedureSource {
    QString name; // used when the source has no recognisable header
    QString text;
};

class Catalogue final {
public:
    // Creates and fills the catalogue of the database open as "main", after its
    // tables, views and rows are in place.
    static void build(sqlite3 *handle, const std::vector<ProcedureSource> &procedures);
    // Describes the tables and views of `schema` again after a definition changed;
    // the catalogue's own rows and the routines stay.
    static void refreshObjects(sqlite3 *handle, const QString &schema);
    // The catalogue's own tables.
    static QStringList tableNames();

    static constexpr int firstUserTabid = 100;
    static constexpr int viewPieceLength = 64;
    static constexpr int sourcePieceLength = 256;
};

} // namespace demo
