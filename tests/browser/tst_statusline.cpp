/*
 * Checks browser::statusTexts, which turns a StatusFacts record into the five status-line texts:
 * database, shown table or view, row count, clause summary and load time. shown() builds the usual
 * facts, and texts_data changes a copy of them for each case. The cases cover one row versus many,
 * the note shown when exactly 100 rows came from a first-hundred-only query, sticky markers, an
 * object jump that replaces the clause summary, a refused query, milliseconds versus seconds, and
 * facts with no table.
 */
#include "browser/statusline.h"
#include "support/testregistry.h"

#include <QTest>

// Lets StatusFacts serve as a QTest column type.
Q_DECLARE_METATYPE(browser::StatusFacts)

namespace {

using browser::StatusFacts;

// Usual facts: a view, no clauses, and a 1234 ms load, which shows as "1.23 s".
StatusFacts shown(int rows)
{
    StatusFacts facts;
    facts.database = QStringLiteral("OrviaDirDB");
    facts.table = QStringLiteral("vw_User");
    facts.rows = rows;
    facts.loadMilliseconds = 1234;
    return facts;
}

class StatusLineTest final : public QObject {
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<StatusFacts>("facts");
        QTest::addColumn<QStringList>("expected");

        const QString db = QStringLiteral("Database: OrviaDirDB");
        QTest::newRow("a view, no clauses")
            << shown(12) << QStringList{db, "View: vw_User", "12 rows", "No WHERE or ORDER BY",
                                        "Loaded in 1.23 s"};
        StatusFacts full = shown(100);
        // shown leaves firstHundredOnly at its default, which these cases show is on: 100 rows
        // gets the note, and 12 rows does not.
        QTest::newRow("a full first hundred may hide rows")
            << full << QStringList{db, "View: vw_User", "100 rows (the first 100 only)",
                                   "No WHERE or ORDER BY", "Loaded in 1.23 s"};
        full.firstHundredOnly = false;
        QTest::newRow("all rows asked for")
            << full << QStringList{db, "View: vw_User", "100 rows", "No WHERE or ORDER BY",
                                   "Loaded in 1.23 s"};
        StatusFacts table = shown(1);
        // With views off the label reads "Table:" instead of "View:".
        table.views = false;
        table.table = QStringLiteral("tbl_User");
        table.where = QStringLiteral("x = 1");
        table.whereSticky = true;
        table.orderBy = QStringLiteral("x");
        QTest::newRow("a table, sticky WHERE, ORDER BY typed")
            << table << QStringList{db, "Table: tbl_User", "1 row", "WHERE (sticky), ORDER BY",
                                    "Loaded in 1.23 s"};
        StatusFacts one = shown(1);
        one.where = QStringLiteral("x = 1");
        one.objectId = QStringLiteral("ab-12");
        // The object id takes over the clause summary, so the typed WHERE is not mentioned.
        QTest::newRow("a jump shows one object")
            << one << QStringList{db, "View: vw_User", "1 row", "Only ObjectID ab-12",
                                  "Loaded in 1.23 s"};
        StatusFacts refused = shown(0);
        refused.refused = true;
        refused.orderBy = QStringLiteral("x desc desc");
        refused.orderBySticky = true;
        // The refusal replaces the row count, and only the sticky ORDER BY appears in the summary.
        QTest::newRow("a refused statement")
            << refused << QStringList{db, "View: vw_User", "No rows: the query was refused",
                                      "ORDER BY (sticky)", "Loaded in 1.23 s"};
        StatusFacts quick = shown(3);
        quick.loadMilliseconds = 42;
        // A 42 ms load is shown in milliseconds instead of seconds.
        QTest::newRow("a quick load in milliseconds")
            << quick << QStringList{db, "View: vw_User", "3 rows", "No WHERE or ORDER BY",
                                    "Loaded in 42 ms"};
        StatusFacts none;
        none.database = QStringLiteral("OrviaMbxDb2");
        // With no table set, the last three texts are empty strings.
        QTest::newRow("nothing shown yet")
            << none << QStringList{"Database: OrviaMbxDb2", "No table shown", "", "", ""};
    }

    void texts()
    {
        QFETCH(StatusFacts, facts);
        QFETCH(QStringList, expected);
        QCOMPARE(browser::statusTexts(facts), expected);
    }
};

} // namespace

KASKEL_TEST(StatusLineTest)
#include "tst_statusline.moc"
