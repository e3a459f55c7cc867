/*
 * Checks the SELECT text and the locked-column count that browser::buildDataQuery makes from a
 * view name, a column list and a set of browsing options. statement_data adds one row per case
 * through a small lambda that turns a Flags value and two clause texts into QTest columns.
 * statement copies each row into a DataQueryOptions and calls the builder once against "vw_thing".
 * The expected strings fix the column order, the spelling of pinned columns, the FIRST 100 cap,
 * clause trimming and the single-object filter.
 */
#include "browser/dataquery.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

class DataQueryTest final : public QObject {
    Q_OBJECT

private slots:
    void statement_data();
    void statement();
};

// The cases name only the flags that differ from the usual; the rest keep
// their defaults, which the compiler would otherwise warn about.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

struct Flags {
    // Feeds showAllRows; while it is false, every expected statement starts with FIRST 100.
    bool all = false;
    // Feeds lockAliasColumn; when it is on, the cases expect any alias column moved to the front
    // and spelled "Alias".
    bool alias = true;
    // Feeds lockUniqueColumn; when it is on, objectid is pinned and counted in the locked total.
    bool unique = true;
    // Feeds whereTabVisible; when it is false, the where text is dropped whatever it holds.
    bool whereTab = true;
    bool orderByTab = true;
    // When not empty, the builder writes WHERE objectid = '…' in place of the typed WHERE and
    // ORDER BY.
    QString objectId;
};

void DataQueryTest::statement_data()
{
    // The order of these columns must match the order in which the lambda streams its values,
    // because QTest pairs them by position and rejects a row whose types do not line up.
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<bool>("showAll");
    QTest::addColumn<bool>("lockAlias");
    QTest::addColumn<bool>("lockUnique");
    QTest::addColumn<bool>("whereTab");
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("orderByTab");
    QTest::addColumn<QString>("orderBy");
    QTest::addColumn<QString>("objectId");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("locked");

    // The usual column set: alias and objectid are the ones that can be pinned, and x and y are
    // ordinary columns.
    const QStringList example{"alias", "objectid", "x", "y"};
    const auto row = [](const char *name, const QStringList &columns, Flags flags,
                        const QString &where, const QString &orderBy, const QString &expected,
                        int locked) {
        QTest::newRow(name) << columns << flags.all << flags.alias << flags.unique
                            << flags.whereTab << where << flags.orderByTab << orderBy
                            << flags.objectId << expected << locked;
    };

    // With the default flags both locks hold: Alias comes first, objectid second, and the count is
    // 2.
    row("both locks, top 100, where", example, {}, "x > 1", "",
        "SELECT FIRST 100 Alias, objectid, x, y FROM vw_thing WHERE x > 1", 2);
    // With only the alias lock off, objectid stays pinned in front and alias falls in after it, so
    // the count is 1.
    row("alias lock off", example, {.alias = false}, "x > 1", "",
        "SELECT FIRST 100 objectid, alias, x, y FROM vw_thing WHERE x > 1", 1);
    // With both locks off, the columns keep their given order, and a blank where text adds no
    // clause.
    row("both locks off", example, {.alias = false, .unique = false}, "", "",
        "SELECT FIRST 100 alias, objectid, x, y FROM vw_thing", 0);
    row("no pinned columns", QStringList{"b", "c", "d"}, {}, "", "",
        "SELECT FIRST 100 b, c, d FROM vw_thing", 0);
    // Trace: aLiAs moves from last to first as "Alias", COMPONENT follows as "Component", ObjectID
    // becomes "objectid", and zeta comes last, giving a count of 3.
    row("alias first whatever its place, fixed spelling",
        QStringList{"COMPONENT", "ObjectID", "zeta", "aLiAs"}, {}, "", "",
        "SELECT FIRST 100 Alias, Component, objectid, zeta FROM vw_thing", 3);
    // Component is pinned only together with alias, so with the alias lock off objectid leads
    // alone.
    row("component follows the alias lock", QStringList{"component", "objectid"},
        {.alias = false}, "", "", "SELECT FIRST 100 objectid, component FROM vw_thing", 1);
    // Asking for all rows drops the FIRST 100 prefix but leaves the pinning as it was.
    row("all rows", example, {.all = true}, "", "",
        "SELECT Alias, objectid, x, y FROM vw_thing", 2);
    row("order by", example, {}, "", "x DESC",
        "SELECT FIRST 100 Alias, objectid, x, y FROM vw_thing ORDER BY x DESC", 2);
    // Spaces, tabs and CR LF at both ends of each clause are trimmed before the clause is
    // inserted.
    row("where and order by trimmed", QStringList{"x"}, {}, "  x > 1 \r\n", "\tx ",
        "SELECT FIRST 100 x FROM vw_thing WHERE x > 1 ORDER BY x", 0);
    row("blank clauses ignored", QStringList{"x"}, {}, "   ", "\r\n",
        "SELECT FIRST 100 x FROM vw_thing", 0);
    // Hidden tabs make the builder ignore their text, even text that is not blank.
    row("hidden tabs ignore their text", QStringList{"x"},
        {.whereTab = false, .orderByTab = false}, "x > 1", "x",
        "SELECT FIRST 100 x FROM vw_thing", 0);
    // With no columns the column list is empty but both separating spaces remain, which leaves two
    // spaces before FROM.
    row("no columns keeps the keyword whole", QStringList{}, {}, "", "",
        "SELECT FIRST 100  FROM vw_thing", 0);
    row("no columns, all rows", QStringList{}, {.all = true}, "", "",
        "SELECT  FROM vw_thing", 0);
    row("one object replaces the clauses", example, {.objectId = "ab-12"}, "x > 1", "x",
        "SELECT FIRST 100 Alias, objectid, x, y FROM vw_thing WHERE objectid = 'ab-12'", 2);
    // The single quote in the id is doubled inside the literal.
    row("one object, quotes doubled", example, {.all = true, .objectId = "a'b"}, "", "",
        "SELECT Alias, objectid, x, y FROM vw_thing WHERE objectid = 'a''b'", 2);
}

void DataQueryTest::statement()
{
    QFETCH(QStringList, columns);
    QFETCH(bool, showAll);
    QFETCH(bool, lockAlias);
    QFETCH(bool, lockUnique);
    QFETCH(bool, whereTab);
    QFETCH(QString, where);
    QFETCH(bool, orderByTab);
    QFETCH(QString, orderBy);
    QFETCH(QString, objectId);
    QFETCH(QString, expected);
    QFETCH(int, locked);

    browser::DataQueryOptions options;
    options.showAllRows = showAll;
    options.lockAliasColumn = lockAlias;
    options.lockUniqueColumn = lockUnique;
    options.whereTabVisible = whereTab;
    options.whereText = where;
    options.orderByTabVisible = orderByTab;
    options.orderByText = orderBy;
    options.objectIdFilter = objectId;
    const browser::DataQuery query =
        browser::buildDataQuery(QStringLiteral("vw_thing"), columns, options);
    QCOMPARE(query.statement, expected);
    // The count is checked on its own, so a correct statement with the wrong number of pinned
    // columns still fails.
    QCOMPARE(query.lockedColumnCount, locked);
}

} // namespace

KASKEL_TEST(DataQueryTest)
#include "tst_dataquery.moc"
