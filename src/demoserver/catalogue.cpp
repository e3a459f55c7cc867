#include "demoserver/catalogue.h"

#include "demoserver/accounts.h"
#include "demoserver/informixtype.h"
#include "demoserver/splheader.h"
#include "demoserver/sqlitestatement.h"
#include "demoserver/sqltokenizer.h"

#include <QDate>

#include <algorithm>

namespace demo {

namespace {

// The catalogue tables with the numbers the server gives them.
struct SystemTable {
    // Exact name used both for CREATE TABLE and for the systables row.
    const char *name;
    // Fixed tabid, below firstUserTabid, so refreshObjects never deletes these rows.
    int tabid;
    const char *columns;
};

// build creates, describes and recounts the tables in this order.
constexpr SystemTable systemTables[] = {
    {"systables", 1,
     "tabname VARCHAR(128), owner CHAR(32), partnum INTEGER, tabid SERIAL NOT NULL, rowsize SMALLINT, "
     "ncols SMALLINT, nindexes SMALLINT, nrows FLOAT, created DATE, version INTEGER, tabtype CHAR(1), "
     "locklevel CHAR(1), npused FLOAT, fextsize INTEGER, nextsize INTEGER, flags SMALLINT, "
     "site VARCHAR(128), dbname VARCHAR(128)"},
    {"syscolumns", 2,
     "colname VARCHAR(128), tabid INTEGER NOT NULL, colno SMALLINT NOT NULL, coltype SMALLINT, "
     "collength SMALLINT, colmin INTEGER, colmax INTEGER, extended_id INTEGER, seclabelid INTEGER, "
     "colattr SMALLINT"},
    {"sysviews", 6, "tabid INTEGER NOT NULL, seqno SMALLINT NOT NULL, viewtext CHAR(64)"},
    {"sysusers", 7,
     "username CHAR(32), usertype CHAR(1), priority SMALLINT, password CHAR(16), defrole CHAR(32)"},
    {"sysprocedures", 16,
     "procname VARCHAR(128), owner CHAR(32), procid SERIAL NOT NULL, mode CHAR(1), retsize INTEGER, "
     "symsize INTEGER, datasize INTEGER, codesize INTEGER, numargs SMALLINT, isproc CHAR(1), "
     "specificname VARCHAR(128), externalname VARCHAR(255), paramstyle CHAR(1), langid INTEGER, "
     "variant CHAR(1), client CHAR(1), handlesnulls CHAR(1), internal CHAR(1)"},
    {"sysprocbody", 17, "procid INTEGER NOT NULL, datakey CHAR(1), seqno INTEGER, data CHAR(256)"},
};

// Run after the tables exist and before any row goes in, so from then on the unique index on
// systables.tabid makes a second row with the same tabid fail to insert.
constexpr const char *systemIndexes =
    "CREATE UNIQUE INDEX systables_tabid ON systables(tabid);"
    "CREATE INDEX systables_tabname ON systables(tabname);"
    "CREATE INDEX syscolumns_tabid ON syscolumns(tabid, colno);"
    "CREATE INDEX sysviews_tabid ON sysviews(tabid, seqno);"
    "CREATE INDEX sysprocedures_procname ON sysprocedures(procname);"
    "CREATE INDEX sysprocbody_procid ON sysprocbody(procid, datakey, seqno);";

// The definition as the server keeps it: one line, blanks collapsed, comments gone.
QString collapsed(const QString &sql)
{
    QString text;
    // Every run of non-significant tokens becomes one space, never at the start and never doubled;
    // trimmed drops a trailing one. For example "SELECT  a -- x" followed by a newline and " FROM
    // t" gives "SELECT a FROM t".
    for (const Token &token : SqlTokenizer::tokenize(sql)) {
        if (token.significant())
            text += token.text;
        else if (!text.isEmpty() && !text.endsWith(u' '))
            text += u' ';
    }
    return text.trimmed();
}

// Consecutive chunks of `length` characters, the last one shorter when needed: 150 characters in
// pieces of 64 give 64, 64 and 22. Empty text gives no pieces, so no rows are written.
QStringList pieces(const QString &text, int length)
{
    QStringList list;
    for (qsizetype at = 0; at < text.size(); at += length)
        list << text.mid(at, length);
    return list;
}

// What one column adds to systables.rowsize. A VARCHAR(20) adds 21, and a DECIMAL of precision 16
// adds 16/2+2 = 10. DATETIME and INTERVAL add columnLength/512+1, and every other type adds its
// columnLength.
int rowSize(const InformixType &type)
{
    switch (type.base()) {
    case InformixType::Base::VarChar:
    case InformixType::Base::NVarChar:
        return type.length() + 1;
    case InformixType::Base::Decimal:
    case InformixType::Base::Money:
        return type.precision() / 2 + 2;
    case InformixType::Base::DateTime:
    case InformixType::Base::Interval:
        return type.columnLength() / 512 + 1;
    default:
        return type.columnLength();
    }
}

// The three inserts have the schema written into their text, while columns_ and indexes_ take it
// as the second parameter. All five are reused for every object described.
class Describer {
public:
    Describer(sqlite3 *handle, const QString &schema)
        : handle_(handle), schema_(schema),
          table_(handle, QStringLiteral("INSERT INTO %1.systables (tabname, owner, partnum, tabid, rowsize, "
                                        "ncols, nindexes, nrows, created, version, tabtype, locklevel, npused, "
                                        "fextsize, nextsize, flags, site, dbname) VALUES (?1, 'informix', ?2, ?3, "
                                        "?4, ?5, ?6, ?7, ?8, ?9, ?10, 'P', ?11, 16, 16, 0, '', '')")
                                 .arg(schema)),
          column_(handle, QStringLiteral("INSERT INTO %1.syscolumns (colname, tabid, colno, coltype, collength, "
                                         "extended_id, seclabelid, colattr) VALUES (?1, ?2, ?3, ?4, ?5, 0, 0, 0)")
                                  .arg(schema)),
          columns_(handle, QStringLiteral("SELECT name, type, \"notnull\" FROM pragma_table_info(?1, ?2)")),
          indexes_(handle, QStringLiteral("SELECT count(*) FROM pragma_index_list(?1, ?2)")),
          view_(handle, QStringLiteral("INSERT INTO %1.sysviews (tabid, seqno, viewtext) VALUES (?1, ?2, ?3)")
                            .arg(schema))
    {
    }

    void describe(const QString &name, int tabid, bool view, const QString &sql)
    {
        columns_.bind(1, name).bind(2, schema_);
        int colno = 0;
        int size = 0;
        while (columns_.step()) {
            const InformixType type = InformixType::parse(columns_.text(1));
            // A NOT NULL column stores coltype plus 256: a column whose type has columnType 2
            // becomes 258.
            const int nullBit = columns_.integer(2) != 0 ? 256 : 0;
            size += rowSize(type);
            column_.bind(1, columns_.text(0).toLower())
                .bind(2, tabid)
                .bind(3, ++colno)
                .bind(4, type.columnType() + nullBit)
                .bind(5, type.columnLength())
                .run();
        }
        // Reset so the next describe can bind and step the statement again from the start.
        columns_.reset();

        qint64 rows = 0;
        qint64 indexes = 0;
        // A view gets no row count and no index count; both stay 0.
        if (!view) {
            // The table name is double-quoted so mixed-case or reserved names still work; the
            // schema goes in unquoted.
            SqliteStatement count(handle_, QStringLiteral("SELECT count(*) FROM %1.\"%2\"").arg(schema_, name));
            count.step();
            rows = count.integer(0);
            indexes_.bind(1, name).bind(2, schema_);
            indexes_.step();
            indexes = indexes_.integer(0);
            indexes_.reset();
        }
        // Worked numbers for tabid 100 with 120 rows: partnum 0x100064, version 6553600, npused
        // 120/50+1 = 3. rowsize is capped at 32767 to fit SMALLINT, and nrows and npused are
        // stored as doubles for the FLOAT columns.
        table_.bind(1, name.toLower())
            .bind(2, 0x100000 + tabid)
            .bind(3, tabid)
            .bind(4, std::min(size, 32767))
            .bind(5, colno)
            .bind(6, indexes)
            .bind(7, double(rows))
            .bind(8, QDate::currentDate().toString(Qt::ISODate))
            .bind(9, tabid * 65536)
            .bind(10, view ? QStringLiteral("V") : QStringLiteral("T"))
            .bind(11, double(rows / 50 + 1))
            .run();

        // The view's text is the whole CREATE VIEW statement from sqlite_master, collapsed. It is
        // stored in viewPieceLength chunks with seqno counted from 0.
        if (view) {
            int seqno = 0;
            for (const QString &piece : pieces(collapsed(sql), Catalogue::viewPieceLength))
                view_.bind(1, tabid).bind(2, seqno++).bind(3, piece).run();
        }
    }

private:
    sqlite3 *handle_;
    QString schema_;
    SqliteStatement table_;
    SqliteStatement column_;
    SqliteStatement columns_;
    SqliteStatement indexes_;
    SqliteStatement view_;
};

// The listing statement lives in its own block, so the sqlite_master scan is finished before any
// describe inserts a row.
void describeUserObjects(sqlite3 *handle, const QString &schema)
{
    const QStringList system = Catalogue::tableNames();
    struct Object {
        QString name;
        bool view;
        QString sql;
    };
    std::vector<Object> objects;
    {
        SqliteStatement list(handle, QStringLiteral("SELECT type, name, sql FROM %1.sqlite_master "
                                                    "WHERE type IN ('table', 'view') ORDER BY rowid")
                                         .arg(schema));
        while (list.step()) {
            const QString name = list.text(1);
            // Skips SQLite's internal tables and the catalogue tables themselves (whatever their
            // case), since build describes those under their fixed tabids.
            if (name.startsWith(QLatin1StringView("sqlite_")) || system.contains(name, Qt::CaseInsensitive))
                continue;
            objects.push_back({name, list.text(0) == u"view", list.text(2)});
        }
    }
    Describer describer(handle, schema);
    // Tabids follow rowid order from firstUserTabid: three objects get 100, 101 and 102. After a
    // drop, refreshObjects therefore gives the later objects lower numbers.
    int tabid = Catalogue::firstUserTabid;
    for (const Object &object : objects)
        describer.describe(object.name, tabid++, object.view, object.sql);
}

// Takes the list by value so the sort leaves the caller's order alone. procids count from 1 in
// name order.
void describeProcedures(sqlite3 *handle, std::vector<ProcedureSource> procedures)
{
    std::sort(procedures.begin(), procedures.end(),
              [](const ProcedureSource &a, const ProcedureSource &b) { return a.name < b.name; });
    SqliteStatement procedure(handle, QStringLiteral(
        "INSERT INTO sysprocedures (procname, owner, procid, mode, retsize, symsize, datasize, codesize, "
        "numargs, isproc, specificname, externalname, paramstyle, langid, variant, client, handlesnulls, "
        "internal) VALUES (?1, 'informix', ?2, 'O', ?3, ?4, 0, ?5, ?6, ?7, '', '', 'I', 2, 't', 'f', 't', 'f')"));
    SqliteStatement body(handle, QStringLiteral(
        "INSERT INTO sysprocbody (procid, datakey, seqno, data) VALUES (?1, 'T', ?2, ?3)"));
    int procid = 1;
    for (const ProcedureSource &source : procedures) {
        const std::optional<SplHeader> header = SplHeader::parse(source.text);
        // The name in the parsed header wins; without a header the routine keeps source.name, no
        // arguments, no returns and isproc 't'.
        const QString name = (header ? header->name : source.name).toLower();
        const int arguments = header ? int(header->parameters.size()) : 0;
        const int returned = header ? int(header->returns.size()) : 0;
        // For two parameters and one return value: retsize 64, symsize 64 and numargs 2. codesize
        // is the source length in characters.
        procedure.bind(1, name)
            .bind(2, procid)
            .bind(3, returned * 64)
            .bind(4, arguments * 32)
            .bind(5, int(source.text.size()))
            .bind(6, arguments)
            .bind(7, header && header->function ? QStringLiteral("f") : QStringLiteral("t"))
            .run();
        int seqno = 0;
        // The source is stored as given, not collapsed, in sourcePieceLength chunks under datakey
        // 'T', with seqno counted from 0.
        for (const QString &piece : pieces(source.text, Catalogue::sourcePieceLength))
            body.bind(1, procid).bind(2, seqno++).bind(3, piece).run();
        ++procid;
    }
}

} // namespace

// Names in systemTables order.
QStringList Catalogue::tableNames()
{
    QStringList names;
    for (const SystemTable &table : systemTables)
        names << QString::fromLatin1(table.name);
    return names;
}

// All of build happens in one transaction; any exception rolls it back and is thrown on, so a
// half-built catalogue is never committed.
void Catalogue::build(sqlite3 *handle, const std::vector<ProcedureSource> &procedures)
{
    SqliteStatement::execute(handle, QStringLiteral("BEGIN"));
    try {
        for (const SystemTable &table : systemTables) {
            SqliteStatement::execute(handle, QStringLiteral("CREATE TABLE %1 (%2)")
                                                 .arg(QLatin1StringView(table.name), QLatin1StringView(table.columns)));
        }
        SqliteStatement::execute(handle, QString::fromLatin1(systemIndexes));
        {
            // The scope ends this Describer, with its statements, before describeUserObjects makes
            // its own.
            Describer describer(handle, QStringLiteral("main"));
            for (const SystemTable &table : systemTables)
                describer.describe(QString::fromLatin1(table.name), table.tabid, false, {});
        }
        describeUserObjects(handle, QStringLiteral("main"));
        describeProcedures(handle, procedures);
        SqliteStatement user(handle, QStringLiteral("INSERT INTO sysusers (username, usertype, priority, "
                                                    "password, defrole) VALUES (?1, ?2, 5, NULL, NULL)"));
        bool first = true;
        // The first account gets usertype 'D' and every later one 'R', all with priority 5.
        for (const Account &account : accounts()) {
            user.bind(1, account.login).bind(2, first ? QStringLiteral("D") : QStringLiteral("R")).run();
            first = false;
        }
        // The catalogue's own row counts, now that it is filled.
        for (const SystemTable &table : systemTables) {
            SqliteStatement::execute(handle, QStringLiteral("UPDATE systables SET nrows = (SELECT count(*) FROM %1) "
                                                            "WHERE tabid = %2")
                                                 .arg(QLatin1StringView(table.name))
                                                 .arg(table.tabid));
        }
        SqliteStatement::execute(handle, QStringLiteral("COMMIT"));
    } catch (...) {
        // Undo everything since BEGIN, then pass the original exception to the caller.
        SqliteStatement::execute(handle, QStringLiteral("ROLLBACK"));
        throw;
    }
}

// Only systables, syscolumns and sysviews rows from firstUserTabid up are deleted; sysprocedures,
// sysprocbody and sysusers are not touched.
void Catalogue::refreshObjects(sqlite3 *handle, const QString &schema)
{
    const QString first = QString::number(firstUserTabid);
    SqliteStatement::execute(handle, QStringLiteral("DELETE FROM %1.systables WHERE tabid >= %2;"
                                                    "DELETE FROM %1.syscolumns WHERE tabid >= %2;"
                                                    "DELETE FROM %1.sysviews WHERE tabid >= %2;")
                                         .arg(schema, first));
    describeUserObjects(handle, schema);
}

} // namespace demo
