/*
 * Checks how the demo server answers SQL. Most slots go through one session opened in
 * initTestCase. answers and refusals compare joined rows, or an error's number and text, for each
 * statement. typeCodes and its companion read type codes and sizes off cursor columns. The later
 * slots open their own sessions to probe affected-row counts, cursors that stream during writes or
 * outlive their session, catalogue updates, timeout, cancel and a session with no database.
 * Statements that write either change nothing or undo themselves, because later slots count on the
 * four users and one location.
 */
#include "demofixture.h"

#include "platform/db/adotype.h"
#include "platform/db/error.h"
#include "support/testregistry.h"

#include <QTest>

#include <thread>

class DemoQueryTest : public QObject {
    Q_OBJECT

private slots:
    // One fixture and one session serve all the table-driven slots.
    void initTestCase()
    {
        fixture_ = std::make_unique<DemoFixture>();
        session_ = fixture_->connect();
        QVERIFY(session_);
    }

    // joined separates rows with | and columns with a comma, and an empty string means no rows.
    // For example, Hello,anna is one row with two columns.
    void answers_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("rows");

        // Ordered by Counter, the users are anna, Bert, carl and dora, which the SKIP and FIRST
        // rows rely on.
        QTest::newRow("first n") << "SELECT FIRST 2 Alias FROM tbl_User ORDER BY Counter" << "anna|Bert";
        QTest::newRow("skip and first") << "SELECT SKIP 1 FIRST 2 Alias FROM tbl_User ORDER BY Counter" << "Bert|carl";
        QTest::newRow("first in a subquery")
            << "select Alias from tbl_User where Counter in (select first 1 Counter from tbl_User order by Counter desc)"
            << "dora";
        QTest::newRow("view with lower-case name") << "select alias from vw_user order by alias" << "anna|carl|dora";
        // A database:table prefix reaches the mailbox stores, and the database name ignores letter
        // case.
        QTest::newRow("first mailbox store")
            << "select Subject, Sender from OrviaMbxDb1:tbl_Message WHERE MessageObjectID='m1'" << "Hello,anna";
        QTest::newRow("second mailbox store") << "select Subject from orviambxdb2:tbl_Message" << "Second store";
        QTest::newRow("own database named") << "select DisplayName from orviadirdb:tbl_Location WHERE ObjectID='l1'"
                                            << "Head office";
        QTest::newRow("join across databases with database:table.column")
            << "select OrviaDirDB:tbl_User.Alias FROM OrviaDirDB:tbl_User INNER JOIN OrviaMbxDb1:tbl_Message "
               "ON OrviaMbxDb1:tbl_Message.Sender = OrviaDirDB:tbl_User.Alias"
            << "anna";
        // LIKE is case-sensitive, so 'b%' misses Bert and the result is empty.
        QTest::newRow("like counts letter case") << "select Alias from tbl_User where Alias like 'b%'" << "";
        QTest::newRow("like with the right case") << "select Alias from tbl_User where Alias like 'B%'" << "Bert";
        QTest::newRow("underscore is one character") << "select Alias from tbl_User where Alias like '_ora'" << "dora";
        // In C++ the pattern reads '%\_%' in SQL. The backslash makes the underscore literal, so
        // only Dora_Eck matches.
        QTest::newRow("backslash makes the underscore literal")
            << "select DisplayName from tbl_User where DisplayName like '%\\_%'" << "Dora_Eck";
        // Here the underscore is a wildcard, yet vw_user is still the only table name that
        // matches.
        QTest::newRow("catalogue pattern with underscore wildcard")
            << "select tabname from systables where tabname like 'vw_%' order by tabname" << "vw_user";
        QTest::newRow("fn_tolower makes the filter case blind")
            << "select Alias from tbl_User where fn_tolower(Alias) like 'b%'" << "Bert";
        // Lowering covers more than ASCII: Ö must become ö.
        QTest::newRow("fn_tolower lowers every alphabet")
            << "select fn_tolower(DisplayName) from tbl_User where Alias = 'Bert'" << QString::fromUtf8("bert öhman");
        // MATCHES uses a glob with a bracket set. Bert starts with a capital B and falls outside
        // [a-c].
        QTest::newRow("matches with a set")
            << "select Alias from tbl_User where Alias matches '[a-c]*' order by Alias" << "anna|carl";
        QTest::newRow("cast in a condition")
            << "select Alias from tbl_User where Quota = '7'::integer order by Alias" << "carl|dora";
        // The count of 4 shows that all four users are returned.
        QTest::newRow("today") << "select count(*) from tbl_User where today > '2000-01-01'" << "4";
        QTest::newRow("catalogue of another database")
            << "select tabname from sysmaster:systables where tabname = 'sysdatabases'" << "sysdatabases";
        QTest::newRow("closing semicolon") << "select Alias from tbl_User where Counter = 1;" << "anna";
        // The colon lies inside a string literal, so it must not be read as a database prefix; the
        // count is 0.
        QTest::newRow("string literal with a database-like colon")
            << "select count(*) from tbl_User where Alias = 'orviambxdb1:tbl_Message'" << "0";
    }

    // A db::Error fails the row with its number and text, rather than aborting the whole test.
    void answers()
    {
        QFETCH(QString, statement);
        QFETCH(QString, rows);
        try {
            QCOMPARE(DemoFixture::joined(DemoFixture::rows(*session_, statement)), rows);
        } catch (const db::Error &error) {
            QFAIL(qPrintable(QStringLiteral("refused: %1 %2").arg(error.number()).arg(error.description())));
        }
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("message");

        QTest::newRow("unknown table") << "select * from vw_Nothing" << -206
                                       << "The specified table (vw_Nothing) is not in the database.";
        // tbl_Message exists only in the mailbox stores, so it must be named with its database.
        QTest::newRow("table of another database without its name")
            << "select * from tbl_Message" << -206 << "The specified table (tbl_Message) is not in the database.";
        QTest::newRow("unknown column") << "select Missing from tbl_User" << -217
                                        << "Column (Missing) not found in any table in the query (or SLV is undefined).";
        QTest::newRow("unknown qualified column") << "select tbl_User.Missing from tbl_User" << -217
                                                  << "Column (Missing) not found in any table in the query (or SLV is undefined).";
        QTest::newRow("syntax") << "select from where" << -201 << "A syntax error has occurred.";
        QTest::newRow("where clause typed wrong") << "select Alias from tbl_User where Alias = " << -201
                                                  << "A syntax error has occurred.";
        QTest::newRow("ambiguous column") << "select ObjectID from tbl_User, tbl_Location" << -324
                                          << "Ambiguous column (ObjectID).";
        QTest::newRow("unknown function") << "select missing(1) from tbl_User" << -674
                                          << "Routine (missing) can not be resolved.";
        QTest::newRow("text cast to a number") << "select 'abc'::integer from tbl_User" << -1213
                                               << "A character to numeric conversion process failed.";
        QTest::newRow("engine pragma") << "pragma table_info(tbl_User)" << -201 << "A syntax error has occurred.";
        QTest::newRow("engine schema table") << "select * from sqlite_master" << -206
                                             << "The specified table (sqlite_master) is not in the database.";
        // u1 already exists, so a second insert under that ObjectID breaks uniqueness.
        QTest::newRow("duplicate key") << "insert into tbl_User (ObjectID, Alias) values ('u1', 'x')" << -268
                                       << "Unique constraint (tbl_User.ObjectID) violated.";
        // Alias is left out and cannot be null, so the message names that column.
        QTest::newRow("null in a required column") << "insert into tbl_User (ObjectID) values ('u9')" << -391
                                                   << "Cannot insert a null into column (tbl_User.Alias).";
        QTest::newRow("unknown database") << "select * from orviambxdb4:tbl_Message" << -329
                                          << "Database not found or no system permission.";
        QTest::newRow("procedure that does not exist") << "execute procedure csp_Nothing2()" << -674
                                                       << "Routine (csp_nothing2) can not be resolved.";
    }

    void refusals()
    {
        QFETCH(QString, statement);
        QFETCH(int, number);
        QFETCH(QString, message);
        const auto [gotNumber, gotMessage] = DemoFixture::refusal(*session_, statement);
        QCOMPARE(gotNumber, long(number));
        QCOMPARE(gotMessage, message);
    }

    // size is the column's definedSize. NVARCHAR(20,4) reports its maximum of 20, and BYTE and
    // TEXT report 2147483647.
    void typeCodes_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("size");

        QTest::newRow("CHAR(36)") << "ObjectID" << int(db::ado::Char) << qint64(36);
        QTest::newRow("VARCHAR(64)") << "Alias" << int(db::ado::VarChar) << qint64(64);
        QTest::newRow("NVARCHAR(20,4)") << "Mood" << int(db::ado::VarChar) << qint64(20);
        QTest::newRow("DATETIME YEAR TO SECOND") << "CreationTime" << int(db::ado::DBTimeStamp) << qint64(16);
        QTest::newRow("DATETIME HOUR TO SECOND") << "Start" << int(db::ado::DBTimeStamp) << qint64(16);
        QTest::newRow("DATE") << "BirthDate" << int(db::ado::DBDate) << qint64(6);
        QTest::newRow("BOOLEAN") << "Active" << int(db::ado::Boolean) << qint64(2);
        QTest::newRow("INTEGER") << "Quota" << int(db::ado::Integer) << qint64(4);
        QTest::newRow("SERIAL") << "Counter" << int(db::ado::Integer) << qint64(4);
        QTest::newRow("FLOAT") << "Weight" << int(db::ado::Double) << qint64(8);
        QTest::newRow("SMALLFLOAT") << "Ratio" << int(db::ado::Single) << qint64(4);
        QTest::newRow("SMALLINT") << "Rank" << int(db::ado::SmallInt) << qint64(2);
        QTest::newRow("BIGINT") << "Big" << int(db::ado::BigInt) << qint64(8);
        QTest::newRow("DECIMAL(10,2)") << "Price" << int(db::ado::Numeric) << qint64(10);
        QTest::newRow("BYTE") << "Greeting" << int(db::ado::LongVarBinary) << qint64(2147483647);
        QTest::newRow("TEXT") << "Notes" << int(db::ado::LongVarChar) << qint64(2147483647);
        QTest::newRow("LVARCHAR(500)") << "Remark" << int(db::ado::LongVarChar) << qint64(500);
    }

    // All columns of tbl_User are scanned by name. The slot returns on the first match and fails
    // if no column has that name.
    void typeCodes()
    {
        QFETCH(QString, column);
        QFETCH(int, type);
        QFETCH(qint64, size);
        std::unique_ptr<db::Cursor> cursor = session_->execute(QStringLiteral("select * from tbl_User"), 5);
        for (const db::Column &declared : cursor->columns()) {
            if (declared.name != column)
                continue;
            QCOMPARE(declared.type, type);
            QCOMPARE(declared.definedSize, size);
            return;
        }
        QFAIL("no such column");
    }

    // Types must survive a view, grouping and expressions. count(*) is Integer, 1.5 is Double, 'x'
    // and the || concatenation are VarChar, and 5000000000 is BigInt because it exceeds 32 bits.
    void typeCodesThroughViewsAndExpressions()
    {
        std::unique_ptr<db::Cursor> cursor = session_->execute(
            QStringLiteral("select CreationTime, Quota, count(*), 1.5, 'x', Alias || 'y', 5000000000 from vw_User"
                           " group by 1, 2, 6"),
            5);
        QList<int> types;
        for (const db::Column &column : cursor->columns())
            types << column.type;
        QCOMPARE(types, (QList<int>{db::ado::DBTimeStamp, db::ado::Integer, db::ado::Integer, db::ado::Double,
                                    db::ado::VarChar, db::ado::VarChar, db::ado::BigInt}));
    }

    // Catalogue columns come back in lower case however the query spells them. View columns keep
    // their declared spelling, Alias, even when the view is named as VW_USER.
    void columnNamesAsTheServerGivesThem()
    {
        std::unique_ptr<db::Cursor> catalogue =
            session_->execute(QStringLiteral("SELECT ColName, tabID FROM SysColumns ORDER BY ColName"), 5);
        QCOMPARE(catalogue->columns()[0].name, QStringLiteral("colname"));
        QCOMPARE(catalogue->columns()[1].name, QStringLiteral("tabid"));
        std::unique_ptr<db::Cursor> view = session_->execute(QStringLiteral("select * from VW_USER"), 5);
        QCOMPARE(view->columns()[1].name, QStringLiteral("Alias"));
        std::unique_ptr<db::Cursor> aliased =
            session_->execute(QStringLiteral("select colname as colname from syscolumns where tabid='100'"), 5);
        QCOMPARE(aliased->columns()[0].name, QStringLiteral("colname"));
        QVERIFY(aliased->fetch());
    }

    // Dates and times come back as text, Active as bool, Greeting as bytes, Price as a double and
    // Quota as qint64. Ordering by Counter puts u1 first.
    void values()
    {
        const QList<QVariantList> rows = DemoFixture::rows(
            *session_, QStringLiteral("select CreationTime, BirthDate, Active, Greeting, Price, Start, Quota "
                                      "from tbl_User where ObjectID in ('u1', 'u2') order by Counter"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0], (QVariantList{QStringLiteral("2009-03-04 13:45:07"), QStringLiteral("1970-05-06"), true,
                                       QByteArray("\x01\x02"), 12.5, QStringLiteral("08:30:00"), qint64(100)}));
        // A value stored with a T is returned with a space, the same as u1's.
        QCOMPARE(rows[1][0], QVariant(QStringLiteral("2010-01-02 03:04:05"))); // stored with a "T"
        QCOMPARE(rows[1][2], QVariant(false));
        QVERIFY(rows[1][6].isNull());

        // Each temporal column reports its own cell kind. A fetch past the last row keeps
        // returning false.
        std::unique_ptr<db::Cursor> cursor =
            session_->execute(QStringLiteral("select CreationTime, BirthDate, Start from tbl_User where ObjectID = 'u1'"), 5);
        QVERIFY(cursor->fetch());
        QCOMPARE(cursor->cell(0).kind, db::Cell::DateTime);
        QCOMPARE(cursor->cell(1).kind, db::Cell::Date);
        QCOMPARE(cursor->cell(2).kind, db::Cell::Time);
        QVERIFY(!cursor->fetch());
        QVERIFY(!cursor->fetch());
    }

    // Rank = Rank changes nothing, yet both users with quota 7 count, so matched rows are
    // reported. A SELECT reports -1.
    void affectedRows()
    {
        std::unique_ptr<db::Session> session = fixture_->connect();
        QCOMPARE(session->execute(QStringLiteral("update tbl_User set Rank = Rank where Quota = 7"), 5)->affectedRows(),
                 qint64(2));
        QCOMPARE(session->execute(QStringLiteral("delete from tbl_Location where 1 = 0"), 5)->affectedRows(), qint64(0));
        std::unique_ptr<db::Cursor> query = session->execute(QStringLiteral("select * from tbl_Location"), 5);
        QCOMPARE(query->affectedRows(), qint64(-1));
        QVERIFY(query->columns().size() == 2);
    }

    // The reader holds two open cursors while the writer inserts. The first cursor's next row must
    // still be Bert. The delete restores one location for later slots.
    void rowsStreamWhileOthersWrite()
    {
        std::unique_ptr<db::Session> reader = fixture_->connect();
        std::unique_ptr<db::Session> writer = fixture_->connect();
        std::unique_ptr<db::Cursor> first = reader->execute(QStringLiteral("select Alias from tbl_User order by Counter"), 5);
        std::unique_ptr<db::Cursor> second = reader->execute(QStringLiteral("select count(*) from tbl_Location"), 5);
        QVERIFY(first->fetch());
        QVERIFY(second->fetch());
        writer->execute(QStringLiteral("insert into tbl_Location values ('l2', 'Branch')"), 5);
        QVERIFY(first->fetch());
        QCOMPARE(DemoFixture::value(first->cell(0)), QVariant(QStringLiteral("Bert")));
        writer->execute(QStringLiteral("delete from tbl_Location where ObjectID = 'l2'"), 5);
    }

    // The cursor must keep delivering rows after its session is destroyed.
    void cursorOutlivesItsSession()
    {
        std::unique_ptr<db::Session> session = fixture_->connect();
        std::unique_ptr<db::Cursor> cursor = session->execute(QStringLiteral("select Alias from tbl_User order by Counter"), 5);
        session.reset();
        QVERIFY(cursor->fetch());
        QCOMPARE(DemoFixture::value(cursor->cell(0)), QVariant(QStringLiteral("anna")));
    }

    // The catalogue stores the new table and column names in lower case, together with the
    // column's declared length of 10. After the drop, no catalogue row remains.
    void definitionsChangeTheCatalogue()
    {
        std::unique_ptr<db::Session> session = fixture_->connect();
        session->execute(QStringLiteral("create table tbl_Extra (Name VARCHAR(10) NOT NULL)"), 5);
        QCOMPARE(DemoFixture::joined(DemoFixture::rows(*session, QStringLiteral(
                     "select c.colname, c.coltype, c.collength from systables t, syscolumns c "
                     "where t.tabname = 'tbl_extra' and c.tabid = t.tabid"))),
                 QStringLiteral("name,269,10"));
        session->execute(QStringLiteral("drop table tbl_Extra"), 5);
        QCOMPARE(DemoFixture::joined(DemoFixture::rows(*session, QStringLiteral("select count(*) from systables where tabname = 'tbl_extra'"))),
                 QStringLiteral("0"));
    }

    // The recursive count cannot finish in time, so execute with 1 must stop it with the timeout
    // error. The same session must still answer afterwards.
    void timeout()
    {
        const QString slow = QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c "
                                            "WHERE x < 1000000000) SELECT count(*) FROM c");
        try {
            session_->execute(slow, 1);
            QFAIL("not stopped");
        } catch (const db::Error &error) {
            QCOMPARE(error.number(), db::Error::timeout().number());
        }
        QCOMPARE(DemoFixture::joined(DemoFixture::rows(*session_, QStringLiteral("select count(*) from tbl_Location"))),
                 QStringLiteral("1"));
    }

    // Another thread cancels the session after 200 ms. number stays 0 if nothing is thrown, and
    // the compare then fails.
    void cancel()
    {
        std::unique_ptr<db::Session> session = fixture_->connect();
        std::thread canceller([&session] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            session->cancel();
        });
        long number = 0;
        try {
            session->execute(QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c "
                                            "WHERE x < 1000000000) SELECT count(*) FROM c"),
                             0);
        } catch (const db::Error &error) {
            number = error.number();
        }
        // The thread is joined before the session goes out of scope, because the lambda holds it
        // by reference.
        canceller.join();
        QCOMPARE(number, db::Error::cancelled().number());
    }

    // With an empty database name, a table is reached only through a database prefix; an
    // unqualified name is refused with -349.
    void sessionWithoutDatabase()
    {
        std::unique_ptr<db::Session> session = fixture_->connect(QString());
        QVERIFY(session);
        QCOMPARE(DemoFixture::joined(DemoFixture::rows(*session, QStringLiteral("select DisplayName from orviadirdb:tbl_Location"))),
                 QStringLiteral("Head office"));
        QCOMPARE(DemoFixture::refusal(*session, QStringLiteral("select * from tbl_Location")).first, -349L);
    }

private:
    // Created in initTestCase; the slots that open their own sessions connect through it.
    std::unique_ptr<DemoFixture> fixture_;
    // The session shared by the table-driven slots and the timeout test.
    std::unique_ptr<db::Session> session_;
};

KASKEL_TEST(DemoQueryTest)
#include "tst_demoqueries.moc"
