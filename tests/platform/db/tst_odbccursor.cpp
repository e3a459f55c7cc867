/*
 * Checks the ODBC driver end to end. A SqliteFile filled directly through SQLite is read back
 * through the driver manager and the SQLite ODBC driver. The tests compare cells, row counts,
 * affected-row counts and errors with what was stored. The data-driven read tests run once per
 * Strategy, which narrows the SQLGetData extensions a session may use, so that each way the cursor
 * reads rows meets a real driver. initTestCase fills the shared tables first; two tests build
 * their own tables. Failures arrive as db::Error exceptions, whose number and description are
 * checked.
 */
#include "sqlitefile.h"
#include "support/testregistry.h"

#include "platform/db/error.h"
#include "platform/db/odbc/odbcdriver.h"
#include "platform/db/odbc/session.h"

#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <limits>
#include <thread>

using db::Cell;

// The ODBC driver through the real driver manager and the SQLite ODBC driver:
// what comes back from the cursor, and how failures come back.
class OdbcCursorTest final : public QObject {
    Q_OBJECT

private:
    // Shared by every test; initTestCase fills seq, longs and counts once, and later tests write
    // to counts and texts in it.
    SqliteFile file_;
    db::OdbcDriver driver_;
    // Kept to compare with what the cursor returns, since the stored value is too long to write
    // inline.
    QString longText_;
    QByteArray longBinary_;

    // options is appended to the connection string, for example ";StepAPI=1" in the time-out test.
    std::unique_ptr<db::Session> connect(const QString &options = {})
    {
        return driver_.connect(file_.connectionString(options), 5);
    }

    // The same driver read as drivers that allow SQLGetData less: every way the
    // cursor can read rows is then taken against a real driver.
    struct Strategy {
        const char *name;
        // A bit mask of SQL_GD_* flags, ANDed with what the driver reports.
        SQLUINTEGER extensions;
    };
    // All bits set keeps what the driver offers, two flags forbid reading bound columns again, and
    // 0 lets SQLGetData follow only the bound columns.
    static constexpr Strategy strategies[] = {
        {"as the driver allows", ~SQLUINTEGER(0)},
        {"no second reading of bound values", SQL_GD_ANY_COLUMN | SQL_GD_ANY_ORDER},
        {"SQLGetData only after the bound columns", 0},
    };
    std::unique_ptr<db::Session> connect(SQLUINTEGER extensions)
    {
        auto session = connect();
        // The reference dynamic_cast throws std::bad_cast if the driver returns a session of
        // another class.
        dynamic_cast<db::odbc::Session &>(*session).limitGetDataExtensions(extensions);
        return session;
    }

private slots:
    void initTestCase()
    {
        file_.exec(QStringLiteral("create table seq(n integer, label varchar(20), note text)"));
        // Fills 2000 rows. label is null when n is a multiple of 7 and "row n" otherwise; note is
        // set only for multiples of 100. For example, n = 14 has a null label, and n = 200 has the
        // note "note 200".
        file_.exec(QStringLiteral(
            "insert into seq with recursive c(n) as (select 1 union all select n + 1 from c "
            "where n < 2000) select n, case when n % 7 = 0 then null else 'row ' || n end, "
            "case when n % 100 = 0 then 'note ' || n end from c"));

        // Larger than one chunk of SQLGetData and than any bind buffer.
        longText_ = QStringLiteral("start ") + QString(100000, QChar(0xe9)) + QStringLiteral(" end");
        // Bytes cycle through 0 to 250, so the same run of bytes never repeats at a power-of-two
        // step.
        for (int i = 0; i < 150000; ++i)
            longBinary_.append(char(i % 251));
        file_.exec(QStringLiteral("create table longs(id integer, memo text, data blob, "
                                  "short varchar(5))"));
        // SQLite does not enforce varchar(5), so short stores the whole long text.
        file_.exec(QStringLiteral("insert into longs values (1, ?, ?, ?)"),
                   {longText_, longBinary_, QStringLiteral("far longer than the five characters it was declared with")});

        // Ten rows, kept apart so that the update and delete tests never touch seq.
        file_.exec(QStringLiteral("create table counts(n integer, label varchar(10))"));
        file_.exec(QStringLiteral("insert into counts with recursive c(n) as (select 1 union all "
                                  "select n + 1 from c where n < 10) select n, 'x' from c"));
    }

    // Values must stay with their rows across block boundaries and NULLs, both
    // when rows come in blocks and when a long column makes them come one by one.
    void rowsKeepTheirValues_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<SQLUINTEGER>("extensions");
        const std::pair<const char *, const char *> queries[] = {
            {"bound columns", "select n, label from seq order by n"},
            {"with a long column", "select n, label, note from seq order by n"},
            {"long column first", "select note, n, label from seq order by n"},
        };
        // Three strategies times three queries gives nine rows, named "query, strategy".
        for (const Strategy &strategy : strategies)
            for (const auto &[name, sql] : queries)
                QTest::addRow("%s, %s", name, strategy.name)
                    << QString::fromLatin1(sql) << strategy.extensions;
    }
    void rowsKeepTheirValues()
    {
        QFETCH(QString, sql);
        QFETCH(SQLUINTEGER, extensions);
        auto session = connect(extensions);
        auto cursor = session->execute(sql, 30);
        const auto &columns = cursor->columns();
        // Looked up by name, because the queries put the columns in different orders; note stays
        // -1 when the query has no note column.
        int n = -1, label = -1, note = -1;
        for (int i = 0; i < int(columns.size()); ++i) {
            if (columns[i].name == QLatin1String("n")) n = i;
            if (columns[i].name == QLatin1String("label")) label = i;
            if (columns[i].name == QLatin1String("note")) note = i;
        }
        int expected = 0;
        while (cursor->fetch()) {
            ++expected;
            const Cell number = cursor->cell(n);
            QCOMPARE(number.kind, Cell::Integer);
            // Since the query orders by n, the nth row fetched must hold n.
            QCOMPARE(number.integer, expected);
            const Cell text = cursor->cell(label);
            if (expected % 7 == 0) {
                QVERIFY(text.isNull());
            } else {
                QCOMPARE(text.kind, Cell::Text);
                QCOMPARE(text.bytes, QByteArray("row " + QByteArray::number(expected)));
            }
            if (note >= 0) {
                const Cell memo = cursor->cell(note);
                // A multiple of 100 must hold its note; every other row must hold null.
                QCOMPARE(memo.isNull(), expected % 100 != 0);
                if (!memo.isNull())
                    QCOMPARE(memo.bytes, QByteArray("note " + QByteArray::number(expected)));
            }
        }
        QCOMPARE(expected, 2000);
        // A fetch past the end must keep returning false, not start over.
        QVERIFY(!cursor->fetch());
        QCOMPARE(cursor->affectedRows(), -1);
    }

    void longValuesComeWhole_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("column");
        QTest::addColumn<SQLUINTEGER>("extensions");
        // Each entry names the column to check. short is the value that is longer than its
        // declared width.
        const std::tuple<const char *, const char *, const char *> queries[] = {
            {"long text alone", "select memo from longs", "memo"},
            {"long text between bound columns", "select id, memo, id * 2 as twice from longs", "memo"},
            {"binary", "select id, data from longs", "data"},
            {"value longer than its declared width, beside a long value",
             "select memo, short from longs", "short"},
        };
        // Four queries times three strategies gives twelve rows.
        for (const Strategy &strategy : strategies)
            for (const auto &[name, sql, column] : queries)
                QTest::addRow("%s, %s", name, strategy.name)
                    << QString::fromLatin1(sql) << QString::fromLatin1(column)
                    << strategy.extensions;
    }
    void longValuesComeWhole()
    {
        QFETCH(QString, sql);
        QFETCH(QString, column);
        QFETCH(SQLUINTEGER, extensions);
        auto session = connect(extensions);
        auto cursor = session->execute(sql, 30);
        int index = -1;
        for (int i = 0; i < int(cursor->columns().size()); ++i)
            if (cursor->columns()[i].name == column)
                index = i;
        QVERIFY(cursor->fetch());
        const Cell value = cursor->cell(index);
        if (column == QLatin1String("memo")) {
            QCOMPARE(value.kind, Cell::Text);
            QCOMPARE(QString::fromUtf8(value.bytes), longText_);
        } else if (column == QLatin1String("data")) {
            QCOMPARE(value.kind, Cell::Binary);
            QCOMPARE(value.bytes.toByteArray(), longBinary_);
        } else {
            // The only remaining column is short, which must come back longer than its declared
            // five characters.
            QCOMPARE(value.bytes, QByteArray("far longer than the five characters it was declared with"));
        }
        QVERIFY(!cursor->fetch());
    }

    // Values longer than the size their column declares, as the server's driver
    // reports for LVARCHAR and multi-byte text, through a driver registered
    // under that driver's name: every value whole, in every row, in blocks.
    void overLongValuesComeWholeInBlocks_data()
    {
        QTest::addColumn<SQLUINTEGER>("extensions");
        for (const Strategy &strategy : strategies)
            QTest::newRow(strategy.name) << strategy.extensions;
    }
    void overLongValuesComeWholeInBlocks()
    {
        QFETCH(SQLUINTEGER, extensions);
        // Static, so the 1500 rows are written once and shared by the three strategy rows.
        static SqliteFile file;
        static bool filled = false;
        // Null for multiples of 5. Otherwise "value n " followed by n % 300 copies of one of seven
        // accented characters. For example, n = 7 gives "value 7 " and seven copies of U+00E9,
        // while n = 301 adds one character.
        auto value = [](int n) {
            return n % 5 == 0 ? QString() : QStringLiteral("value %1 ").arg(n) + QString(n % 300, QChar(0x00e9 + n % 7));
        };
        if (!filled) {
            file.exec(QStringLiteral("create table cut(n integer, short varchar(5), tag char(2))"));
            for (int n = 1; n <= 1500; ++n)
                file.exec(QStringLiteral("insert into cut values (?, ?, ?)"),
                          {n, n % 5 == 0 ? QVariant() : QVariant(value(n)), QStringLiteral("\u00e9\u00e9\u00e9")});
            filled = true;
        }
        QString connection = file.connectionString();
        // The private driver list maps this vendor driver name to the same SQLite ODBC library, so
        // the cursor takes the path used for that server's driver.
        connection.replace(QStringLiteral("Driver=SQLite3"), QStringLiteral("Driver=IBM INFORMIX ODBC DRIVER"));
        auto session = driver_.connect(connection, 5);
        dynamic_cast<db::odbc::Session &>(*session).limitGetDataExtensions(extensions);
        auto cursor = session->execute(QStringLiteral("select n, short, tag from cut order by n"), 30);
        int rows = 0;
        while (cursor->fetch()) {
            ++rows;
            QCOMPARE(cursor->cell(0).integer, qint64(rows));
            if (rows % 5 == 0)
                QCOMPARE(cursor->cell(1).kind, Cell::Null);
            else
                QCOMPARE(QString::fromUtf8(cursor->cell(1).bytes), value(rows));
            // The tag comes back whole in every row, not cut to the declared two characters.
            QCOMPARE(QString::fromUtf8(cursor->cell(2).bytes), QStringLiteral("\u00e9\u00e9\u00e9"));
        }
        QCOMPARE(rows, 1500);
    }

    void affectedRows_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<qint64>("affected");
        // Updates rewrite label in the shared counts table. n keeps its ten rows, so the counts
        // stay the same for each row run.
        QTest::newRow("update of three rows") << QStringLiteral("update counts set label = 'y' where n <= 3") << qint64(3);
        QTest::newRow("update of no row") << QStringLiteral("update counts set label = 'y' where n > 100") << qint64(0);
        QTest::newRow("delete of no row") << QStringLiteral("delete from counts where n > 100") << qint64(0);
        // A select gives -1, not 0, so callers can tell a query from a change that touched
        // nothing.
        QTest::newRow("select gives no count") << QStringLiteral("select * from counts") << qint64(-1);
    }
    void affectedRows()
    {
        QFETCH(QString, sql);
        QFETCH(qint64, affected);
        auto session = connect();
        // The count is read from the cursor that execute returns, without fetching.
        QCOMPARE(session->execute(sql, 30)->affectedRows(), affected);
    }

    void refusedStatementGivesNativeErrorAndText()
    {
        auto session = connect();
        try {
            session->execute(QStringLiteral("select nonsense from counts"), 30);
            QFAIL("the statement was accepted");
        } catch (const db::Error &error) {
            QCOMPARE(error.number(), 1L); // SQLITE_ERROR
            QVERIFY2(error.description().contains(QLatin1String("no such column: nonsense")),
                     qPrintable(error.description()));
        }
    }

    void unknownDriverIsReported()
    {
        try {
            driver_.connect(QStringLiteral("Driver=No Such Driver;Database=x"), 5);
            QFAIL("connected to a driver that does not exist");
        } catch (const db::Error &error) {
            // The manager's message names the driver that was asked for.
            QVERIFY2(error.description().contains(QLatin1String("No Such Driver")),
                     qPrintable(error.description()));
        }
    }

    // The driver ignores the query time-out attribute, so this also shows the
    // watchdog at work; the count runs in execute by default and in fetch with
    // the step option.
    void timeoutStopsLongStatement_data()
    {
        QTest::addColumn<QString>("options");
        QTest::newRow("while executing") << QString();
        // The SQLite ODBC driver's StepAPI option moves the count into fetch.
        QTest::newRow("while fetching") << QStringLiteral(";StepAPI=1");
    }
    void timeoutStopsLongStatement()
    {
        QFETCH(QString, options);
        auto session = connect(options);
        QElapsedTimer timer;
        timer.start();
        try {
            // A count to a billion cannot finish within the one-second limit passed here.
            auto cursor = session->execute(
                QStringLiteral("with recursive c(x) as (select 1 union all select x + 1 from c "
                               "where x < 1000000000) select count(*) from c"),
                1);
            while (cursor->fetch()) {
            }
            QFAIL("the statement ran to its end");
        } catch (const db::Error &error) {
            // Whichever step ran the count, the error must be the time-out error.
            QCOMPARE(error.number(), db::Error::timeout().number());
            QCOMPARE(error.description(), db::Error::timeout().description());
        }
        // Generous bound: the watchdog stopped the statement rather than letting it run to its
        // end.
        QVERIFY(timer.elapsed() < 30000);
        // The session stays usable.
        QCOMPARE(session->execute(QStringLiteral("select n from counts"), 5)->columns().size(), size_t(1));
    }

    void cancelFromAnotherThread()
    {
        auto session = connect();
        // Cancels every 100 ms until finished is set, so that some cancel arrives while execute is
        // running.
        std::atomic<bool> finished = false;
        std::thread canceller([&] {
            while (!finished) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                session->cancel();
            }
        });
        try {
            session->execute(QStringLiteral("with recursive c(x) as (select 1 union all select "
                                            "x + 1 from c where x < 1000000000) select count(*) "
                                            "from c"),
                             60);
            QFAIL("the statement was not cancelled");
        } catch (const db::Error &error) {
            QCOMPARE(error.number(), db::Error::cancelled().number());
        }
        // Set only after the error is caught; the thread then sees it on its next pass and leaves
        // its loop.
        finished = true;
        canceller.join();
    }

    // Integers, dates and times come from the driver as text: each reads as its
    // kind, in the ISO form the cell promises, or as the text it was when it is
    // not a value of that kind.
    void valuesReadFromText_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("integer");
        // kind is an int because Cell's kind enum is not registered as a test data type.
        QTest::newRow("date-time with a T") << "stamp" << "2009-03-04T13:45:07" << int(Cell::DateTime)
                                            << QByteArray("2009-03-04 13:45:07") << qint64(0);
        QTest::newRow("date-time with a fraction")
            << "stamp" << "2009-03-04 13:45:07.250" << int(Cell::DateTime)
            << QByteArray("2009-03-04 13:45:07.250") << qint64(0);
        QTest::newRow("date-time without its time") << "stamp" << "2009-03-04" << int(Cell::Date)
                                                    << QByteArray("2009-03-04") << qint64(0);
        QTest::newRow("no date-time at all") << "stamp" << "soon" << int(Cell::Text)
                                             << QByteArray("soon") << qint64(0);
        QTest::newRow("time") << "clock" << "13:45:07" << int(Cell::Time) << QByteArray("13:45:07")
                              << qint64(0);
        QTest::newRow("time cut short") << "clock" << "13:45" << int(Cell::Text)
                                        << QByteArray("13:45") << qint64(0);
        QTest::newRow("date") << "day" << "2009-03-04" << int(Cell::Date) << QByteArray("2009-03-04")
                              << qint64(0);
        // Integer rows compare integer instead of bytes, so bytes is left empty.
        QTest::newRow("smallest integer") << "whole" << "-9223372036854775808" << int(Cell::Integer)
                                          << QByteArray() << std::numeric_limits<qint64>::min();
        QTest::newRow("integer column holding text") << "whole" << "n/a" << int(Cell::Text)
                                                     << QByteArray("n/a") << qint64(0);
    }
    void valuesReadFromText()
    {
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, integer);
        // Created by the first data row. Every row empties the table first, so it holds exactly
        // the one value that row stored.
        file_.exec(QStringLiteral("create table if not exists texts(stamp timestamp, clock time, "
                                  "day date, whole bigint)"));
        file_.exec(QStringLiteral("delete from texts"));
        // Only the named column gets a value; the others stay null.
        file_.exec(QStringLiteral("insert into texts(%1) values (?)").arg(column), {stored});
        auto session = connect();
        auto cursor = session->execute(QStringLiteral("select %1 from texts").arg(column), 30);
        QVERIFY(cursor->fetch());
        const Cell value = cursor->cell(0);
        QCOMPARE(int(value.kind), kind);
        if (kind == Cell::Integer)
            QCOMPARE(value.integer, integer);
        else
            QCOMPARE(value.bytes, bytes);
    }

    // A server-side cursor may outlive the connection object that made it.
    void cursorOutlivesItsSession()
    {
        auto session = connect();
        auto cursor = session->execute(QStringLiteral("select n from seq order by n"), 30);
        // The session object is gone before the first fetch, yet every one of the 2000 rows must
        // still arrive.
        session.reset();
        int rows = 0;
        while (cursor->fetch())
            ++rows;
        QCOMPARE(rows, 2000);
    }
};

KASKEL_TEST(OdbcCursorTest)
#include "tst_odbccursor.moc"
