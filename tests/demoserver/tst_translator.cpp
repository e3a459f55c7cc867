/*
 * Checks demo::Translator, which rewrites Informix-dialect statements into SQLite text or splits
 * an execute statement into a procedure call, and refuses bad input by throwing db::Error with an
 * Informix error number and message. Every test slot builds a fresh translator through the helper,
 * so no state carries over between rows. The data functions pair each input with its expected
 * result. queries compares the rewritten SQL and the other databases it names, procedureCalls
 * compares the call's database, name and arguments, and refusals expects the throw.
 */
#include "demoserver/translator.h"

#include "platform/db/error.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

// OrviaDirDB is the translator's own database, and the list holds every database a prefix may
// name. The rows show that the own database is matched regardless of case and maps to main. A
// prefix outside the list, such as orviambxdb6, is refused with -329.
demo::Translator translator()
{
    return demo::Translator(QStringLiteral("OrviaDirDB"),
                            {QStringLiteral("orviadirdb"), QStringLiteral("orviadyndb"),
                             QStringLiteral("orviambxdb1"), QStringLiteral("orviambxdb2"),
                             QStringLiteral("orviambxdb3"), QStringLiteral("orviarptdb"),
                             QStringLiteral("sysmaster"), QStringLiteral("sysutils")});
}

} // namespace

class TranslatorTest : public QObject {
    Q_OBJECT

private slots:
    void queries_data()
    {
        QTest::addColumn<QString>("informix");
        QTest::addColumn<QString>("sqlite");
        // Lists the other databases that the statement refers to. The own database becomes main
        // and is never listed, so most rows expect an empty list.
        QTest::addColumn<QStringList>("schemas");

        const QStringList none;
        QTest::newRow("plain statement passes unchanged")
            << "select tabname, tabid from systables where tabname like 'vw_%' order by tabname"
            << "select tabname, tabid from systables where tabname like 'vw_%' order by tabname" << none;
        // Removed words leave their surrounding blanks behind, so the expected text is spaced
        // exactly. "SELECT FIRST 100 Alias" keeps the blanks before, between and after the two
        // removed words, which gives three blanks before Alias.
        QTest::newRow("first n becomes limit at the end")
            << "SELECT FIRST 100 Alias, objectid, x FROM vw_User WHERE x > 1 ORDER BY x"
            << "SELECT   Alias, objectid, x FROM vw_User WHERE x > 1 ORDER BY x LIMIT 100" << none;
        QTest::newRow("skip and first become limit and offset")
            << "select skip 10 first 5 a from t" << "select     a from t LIMIT 5 OFFSET 10" << none;
        // SQLite accepts OFFSET only after a LIMIT, and LIMIT -1 means no upper bound, so a lone
        // skip still returns every later row.
        QTest::newRow("skip alone keeps every following row")
            << "select skip 3 a from t" << "select   a from t LIMIT -1 OFFSET 3" << none;
        QTest::newRow("limit after select is the same as first")
            << "select limit 2 a from t" << "select   a from t LIMIT 2" << none;
        // The LIMIT belongs to the subquery, so it is placed before that subquery's closing
        // parenthesis and not at the end of the statement.
        QTest::newRow("first in a subquery closes inside its parenthesis")
            << "select a from t where b in (select first 1 b from u) and c = 1"
            << "select a from t where b in (select   b from u LIMIT 1 ) and c = 1" << none;
        // FIRST counts as a clause only when a number follows it. Here a comma follows, so the
        // word is a column name.
        QTest::newRow("a column called first is left alone")
            << "select first, last from names" << "select first, last from names" << none;
        QTest::newRow("unique after select means distinct")
            << "select first 3 unique a from t" << "select   DISTINCT a from t LIMIT 3" << none;
        QTest::newRow("count unique")
            << "select count(unique a) from t" << "select count(DISTINCT a) from t" << none;
        // The database prefix is matched without regard to case and written in lower case with a
        // dot. The database is then reported in schemas.
        QTest::newRow("database:table of another database")
            << "select Subject, Sender from OrviaMbxDb1:tbl_Message WHERE MessageObjectID='x'"
            << "select Subject, Sender from orviambxdb1.tbl_Message WHERE MessageObjectID='x'"
            << QStringList{"orviambxdb1"};
        QTest::newRow("database:table of the own database is main")
            << "select DisplayName from orviadirdb:tbl_Location WHERE ObjectID='1'"
            << "select DisplayName from main.tbl_Location WHERE ObjectID='1'" << none;
        QTest::newRow("database:table.column in a join")
            << "select OrviaDirDB:vw_User.Alias FROM OrviaDirDB:vw_Mailbox INNER JOIN OrviaDirDB:vw_User "
               "On OrviaDirDB:vw_Mailbox.UserObjectId=OrviaDirDB:vw_User.ObjectID"
            << "select main.vw_User.Alias FROM main.vw_Mailbox INNER JOIN main.vw_User "
               "On main.vw_Mailbox.UserObjectId=main.vw_User.ObjectID"
            << none;
        // The @server part is discarded; only the database and the table remain.
        QTest::newRow("database@server:table drops the server")
            << "select * from sysmaster@norlaxorvia:sysdatabases"
            << "select * from sysmaster.sysdatabases" << QStringList{"sysmaster"};
        // A quoted owner is dropped together with its dot, so the database joins the table
        // directly.
        QTest::newRow("quoted owner after a database is dropped")
            << "select * from sysmaster:\"informix\".sysdatabases"
            << "select * from sysmaster.sysdatabases" << QStringList{"sysmaster"};
        QTest::newRow("quoted owner alone is dropped")
            << "select * from \"informix\".systables" << "select * from systables" << none;
        // Text inside single or double quotes is skipped by every rewrite, so the colon survives.
        QTest::newRow("colon inside a string literal stays")
            << "select * from t where a = 'orviadyndb:tbl_x' and b = \"c:d\""
            << "select * from t where a = 'orviadyndb:tbl_x' and b = \"c:d\"" << none;
        QTest::newRow("fn_tolower becomes lower")
            << "SELECT FIRST 500 ObjectID FROM vw_Subscriber WHERE fn_tolower(Alias) LIKE 'ab%'"
            << "SELECT   ObjectID FROM vw_Subscriber WHERE lower(Alias) LIKE 'ab%' LIMIT 500" << none;
        // fn_tolower is rewritten only when an opening parenthesis follows it.
        QTest::newRow("a column named like the function is left alone")
            << "select fn_tolower from t" << "select fn_tolower from t" << none;
        // Each :: cast becomes an informix_cast call. The operand is the first argument, and the
        // type name is upper-cased and quoted as the second.
        QTest::newRow("cast of a literal")
            << "select 'abc'::lvarchar from t" << "select informix_cast('abc', 'LVARCHAR') from t" << none;
        // Chained casts nest from left to right, so the first cast ends up innermost.
        QTest::newRow("cast with a length and a chained cast")
            << "select a.b::varchar(10)::integer from t a"
            << "select informix_cast(informix_cast(a.b, 'VARCHAR(10)'), 'INTEGER') from t a" << none;
        QTest::newRow("cast of a function call")
            << "select lower(a)::char(3) from t" << "select informix_cast(lower(a), 'CHAR(3)') from t" << none;
        QTest::newRow("cast to a date-time with qualifiers")
            << "select '2009-03-04 13:45:07'::datetime year to second from t"
            << "select informix_cast('2009-03-04 13:45:07', 'DATETIME YEAR TO SECOND') from t" << none;
        QTest::newRow("today") << "select * from t where d = today"
                               << "select * from t where d = date('now','localtime')" << none;
        // The qualifier words are replaced by blanks, which explains the run of spaces before
        // from.
        QTest::newRow("current with qualifiers")
            << "select current year to second from t"
            << "select strftime('%Y-%m-%d %H:%M:%S','now','localtime')    from t" << none;
        // Without qualifiers, %f gives seconds with their fraction.
        QTest::newRow("current alone has fractions")
            << "select current from t" << "select strftime('%Y-%m-%d %H:%M:%f','now','localtime') from t" << none;
        QTest::newRow("matches becomes glob")
            << "select * from t where a not matches 'x*'" << "select * from t where a not GLOB 'x*'" << none;
        // Each comment, in braces or after two dashes, becomes a single blank, and the newline
        // that ends a dash comment is kept.
        QTest::newRow("comments in braces and dashes become blanks")
            << "select {+ORDERED} a -- the a\nfrom t" << "select   a  \nfrom t" << none;
        // Exactly one closing semicolon and any trailing blanks are removed. A second statement
        // after the semicolon is refused instead.
        QTest::newRow("closing semicolon is dropped")
            << "select a from t;  " << "select a from t" << none;
    }

    void queries()
    {
        QFETCH(QString, informix);
        QFETCH(QString, sqlite);
        QFETCH(QStringList, schemas);
        // Every row here must be classified as a query, not a procedure call.
        const demo::Translation translation = translator().translate(informix);
        QCOMPARE(translation.kind, demo::Translation::Kind::Query);
        QCOMPARE(translation.sql, sqlite);
        QCOMPARE(translation.schemas, schemas);
    }

    void procedureCalls_data()
    {
        QTest::addColumn<QString>("informix");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("procedure");
        // Each expected argument is written as it is rebuilt in procedureCalls. A named argument
        // is name=expression, and a positional one is the expression alone.
        QTest::addColumn<QStringList>("arguments"); // name=expression, or the expression alone

        // Blanks after the opening parenthesis and between arguments are not part of the names or
        // expressions.
        QTest::newRow("named arguments as the execution window builds them")
            << "execute procedure csp_ConfigurationModifyString( pFullName='System.A.B',pValue=NULL,"
               "pAuditComponent='TAVLO')"
            << "" << "csp_ConfigurationModifyString"
            << QStringList{"pFullName='System.A.B'", "pValue=NULL", "pAuditComponent='TAVLO'"};
        // A comma or parenthesis inside a string literal does not split the argument, and casts
        // inside an argument are rewritten as they are in queries.
        QTest::newRow("lvarchar cast on an argument")
            << "execute procedure csp_x( pNote='a, b (c)'::lvarchar,pN='1')" << ""
            << "csp_x" << QStringList{"pNote=informix_cast('a, b (c)', 'LVARCHAR')", "pN='1'"};
        QTest::newRow("no argument left: the blank after the parenthesis is removed")
            << "execute procedure csp_x()" << "" << "csp_x" << QStringList{};
        QTest::newRow("no parentheses at all") << "EXECUTE PROCEDURE csp_x" << "" << "csp_x" << QStringList{};
        // Splitting happens only on top-level commas, so substr keeps its own commas.
        QTest::newRow("positional arguments with nested commas")
            << "execute function fn_x(1, substr('abc', 1, 2), -3)" << "" << "fn_x"
            << QStringList{"1", "substr('abc', 1, 2)", "-3"};
        // A database prefix on the procedure is reported separately, and the trailing semicolon is
        // dropped.
        QTest::newRow("procedure of another database")
            << "execute procedure orviadyndb:csp_y(a=1);" << "orviadyndb" << "csp_y" << QStringList{"a=1"};
        // The own database yields an empty procedureDatabase, just as own tables become main.
        QTest::newRow("procedure of the own database")
            << "execute procedure orviadirdb:csp_y()" << "" << "csp_y" << QStringList{};
    }

    void procedureCalls()
    {
        QFETCH(QString, informix);
        QFETCH(QString, database);
        QFETCH(QString, procedure);
        QFETCH(QStringList, arguments);
        const demo::Translation translation = translator().translate(informix);
        QCOMPARE(translation.kind, demo::Translation::Kind::Procedure);
        QCOMPARE(translation.procedureDatabase, database);
        QCOMPARE(translation.procedure, procedure);
        // Arguments are flattened to strings so they can be compared to the data column. An empty
        // name marks a positional argument.
        QStringList got;
        for (const auto &argument : translation.arguments)
            got << (argument.name.isEmpty() ? argument.expression
                                            : argument.name + QLatin1Char('=') + argument.expression);
        QCOMPARE(got, arguments);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("informix");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("message");

        QTest::newRow("unknown database")
            << "select * from orviambxdb6:tbl_Message" << -329 << "Database not found or no system permission.";
        QTest::newRow("string never closed")
            << "select * from t where a = 'x" << -282 << "Found a quote for which there is no matching quote.";
        QTest::newRow("quoted name never closed")
            << "select \"a from t" << -282 << "Found a quote for which there is no matching quote.";
        // A statement that follows the semicolon is refused, while a lone trailing semicolon is
        // accepted.
        QTest::newRow("two statements") << "select 1 from t; delete from t" << -201 << "A syntax error has occurred.";
        QTest::newRow("empty statement") << "  ; " << -201 << "A syntax error has occurred.";
        QTest::newRow("cast to an unknown type") << "select a::widget from t" << -9628 << "Type (widget) not found.";
        const QString syntax = QStringLiteral("A syntax error has occurred.");
        // A length in a cast type must be plain digits. Otherwise arbitrary text would be copied
        // into the quoted type name passed to informix_cast.
        QTest::newRow("cast type with a statement spliced into its length")
            << "select 'abc'::char(' || (select count(*) from systables) || ') from t" << -201 << syntax;
        QTest::newRow("cast type with a name as its length") << "select a::char(b) from t" << -201 << syntax;
        // Huge lengths and precisions are refused as syntax errors rather than accepted. The same
        // holds for each type kind in the next rows.
        QTest::newRow("cast to a fraction beyond any size")
            << "select a::datetime fraction(2147483647) from t" << -201 << syntax;
        QTest::newRow("cast to a varchar beyond any size")
            << "select a::varchar(2147483647,2147483647) from t" << -201 << syntax;
        QTest::newRow("cast to a decimal beyond any size") << "select a::decimal(2147483647) from t" << -201 << syntax;
        QTest::newRow("cast to an interval beyond any size")
            << "select a::interval day(2147483647) to second from t" << -201 << syntax;
        // varchar(10) passes in queries while 256 is refused, so the varchar length has an upper
        // bound.
        QTest::newRow("cast to a varchar longer than the server allows")
            << "select a::varchar(256) from t" << -201 << syntax;
        // A length is refused on types that take none.
        QTest::newRow("cast with a length on a type without one") << "select a::integer(4) from t" << -201 << syntax;
        QTest::newRow("cast without an operand") << "select ::int from t" << -201 << "A syntax error has occurred.";
        QTest::newRow("call never closed")
            << "execute procedure csp_x(a='1'" << -201 << "A syntax error has occurred.";
        QTest::newRow("call with an empty argument")
            << "execute procedure csp_x(a='1',)" << -201 << "A syntax error has occurred.";
        // Nothing may follow the closing parenthesis of a call.
        QTest::newRow("text after the call")
            << "execute procedure csp_x() into y" << -201 << "A syntax error has occurred.";
        QTest::newRow("comment never closed") << "select {a from t" << -201 << "A syntax error has occurred.";
    }

    void refusals()
    {
        QFETCH(QString, informix);
        QFETCH(int, number);
        QFETCH(QString, message);
        try {
            translator().translate(informix);
            // This line is reached only if translate returned instead of throwing.
            QFAIL("the statement was accepted");
        } catch (const db::Error &error) {
            // The int column is converted so that both sides of QCOMPARE have the same type.
            QCOMPARE(error.number(), long(number));
            QCOMPARE(error.description(), message);
        }
    }
};

KASKEL_TEST(TranslatorTest)
#include "tst_translator.moc"
