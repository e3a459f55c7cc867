/*
 * Tests the record set, field and command layer over the ODBC driver against a SQLite file that
 * initTestCase builds once. The kinds table holds a full row, an all-NULL row and a row of empty
 * values; people holds five names in mixed case; notes holds a text longer than 64 KiB. Most tests
 * run twice through data tables built by forEachLocation, once with a client cursor and once with
 * a server cursor, and expect the same rows from both; the record count is where they differ. The
 * shared connection_ is opened at the end of initTestCase, and tests that create scratch tables
 * drop them at their end so later tests see the same data.
 */
#include "sqlitefile.h"
#include "support/testregistry.h"

#include "platform/db/adotype.h"
#include "platform/db/command.h"
#include "platform/db/error.h"
#include "platform/db/odbc/odbcdriver.h"
#include "platform/db/recordset.h"

#include <QDateTime>
#include <QTest>

using db::Cell;
using db::CursorLocation;

// Registers CursorLocation as a metatype so that QTest::addColumn and QFETCH can carry it in data
// rows.
Q_DECLARE_METATYPE(db::CursorLocation)

// Record sets, fields and commands over the ODBC driver, client and server side.
class RecordsetTest final : public QObject {
    Q_OBJECT

private:
    SqliteFile file_;
    db::OdbcDriver driver_;
    // Takes driver_, which is declared just above, so driver_ is constructed first; swapping these
    // two members would hand the connection a driver that is not yet built.
    db::Connection connection_{driver_};
    // Filled in initTestCase with 70000 'x' characters and "ü end": 70005 characters but 70006
    // UTF-8 bytes, because ü takes two bytes. That is enough to span several 16384-byte chunks.
    QString longText_;

    static void addLocations()
    {
        // Callers add their other columns after this one, so it must be added first; every data
        // row then starts with the location.
        QTest::addColumn<CursorLocation>("location");
    }
    static QString locationName(CursorLocation location)
    {
        // Used as the data row name or its suffix, as in "timestamp, client".
        return location == CursorLocation::Client ? QStringLiteral("client")
                                                   : QStringLiteral("server");
    }
    // Each row of `rows` once per cursor location.
    template <typename Add>
    static void forEachLocation(Add add)
    {
        // Client comes first, so every data table lists all client rows before the server rows.
        for (CursorLocation location : {CursorLocation::Client, CursorLocation::Server})
            add(location, locationName(location));
    }

    static void addOneRowPerLocation()
    {
        addLocations();
        // Gives two rows named just "client" and "server".
        forEachLocation([](CursorLocation location, const QString &where) {
            QTest::newRow(qPrintable(where)) << location;
        });
    }

    // Reads from the current record up to the end, so it uses up the cursor: afterwards eof() is
    // true, and a second call returns an empty list unless moveFirst or requery runs in between.
    QStringList names(db::Recordset &recordset)
    {
        QStringList result;
        for (; !recordset.eof(); recordset.moveNext())
            result << recordset.field(QStringLiteral("name")).text();
        return result;
    }

private slots:
    void initTestCase()
    {
        // The column list covers each type code that columnKinds checks; ratio is declared float,
        // yet columnKinds expects it to be reported as Double.
        file_.exec(QStringLiteral(
            "create table kinds(id integer, stamp timestamp, fine timestamp, day date, "
            "clock time, name varchar(20), memo text, long_memo longvarchar, data blob, "
            "bytes varbinary(10), long_data longvarbinary, whole integer, small smallint, "
            "tiny tinyint, big bigint, amount double, ratio float, flag bit)"));
        // Row 1 fills every column. Text and binary values are bound as parameters rather than
        // written into the SQL, so the non-ASCII letters, CR LF, the leading tab and the raw bytes
        // are stored unchanged. The bigint is 2^53 + 1, which a double would round to 2^53.
        file_.exec(QStringLiteral("insert into kinds values (1, '2009-03-04 13:45:07', "
                                  "'2009-03-04 13:45:07.250', '2009-03-04', '13:45:07', ?, ?, ?, "
                                  "?, ?, ?, -42, -7, 200, 9007199254740993, 0.1, -2.5e-7, 1)"),
                   {QStringLiteral("Zoë Ångström"), QStringLiteral("line one\r\nline two"),
                    QStringLiteral("\tstarts with a tab"), QByteArray("\x00\xff\x10", 3),
                    QByteArray("\x01\x02", 2), QByteArray(300, '\x7f')});
        // Row 2 sets only id and leaves every other column NULL.
        file_.exec(QStringLiteral("insert into kinds(id) values (2)"));
        // Row 3 stores empty strings and empty byte arrays, which columnKinds expects to read back
        // as non-NULL with a size of 0.
        file_.exec(QStringLiteral("insert into kinds(id, name, memo, long_memo, data, bytes, "
                                  "long_data) values (3, '', '', '', ?, ?, ?)"),
                   {QByteArray(""), QByteArray(""), QByteArray("")});

        file_.exec(QStringLiteral("create table people(id integer, name varchar(20), team varchar(10))"));
        // Names and teams differ only in case, and Carol's team is NULL; the case-insensitive
        // lookup and filter tests depend on this.
        file_.exec(QStringLiteral("insert into people values (1, 'Alice', 'red'), (2, 'bob', 'Blue'), "
                                  "(3, 'ALICE', 'blue'), (4, 'Carol', null), (5, 'dave', 'RED')"));

        longText_ = QString(70000, QLatin1Char('x')) + QStringLiteral("ü end");
        file_.exec(QStringLiteral("create table notes(id integer, body text)"));
        // Row 2 is NULL and row 3 is short, so chunkedReads can check the null result and a split
        // read of 3 + 2 bytes.
        file_.exec(QStringLiteral("insert into notes values (1, ?), (2, null), (3, 'short')"),
                   {longText_});

        // The connection is opened only after every table exists; all tests share this open
        // connection.
        connection_.setConnectionTimeout(5);
        connection_.setCommandTimeout(30);
        connection_.open(file_.connectionString());
    }

    // Every kind of value the driver produces, as type code, value and text,
    // then the same column NULL, then empty (which is not NULL for text and binary).
    void columnKinds_data()
    {
        addLocations();
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        // A null text marks a binary kind, and for these columnKinds skips the text comparison.
        struct Kind {
            const char *name;
            const char *column;
            int type;
            QVariant value;
            QString text;
        };
        // Expected value of stamp; fine is the same moment plus 250 ms.
        const QDateTime stamp(QDate(2009, 3, 4), QTime(13, 45, 7), Qt::UTC);
        const Kind kinds[] = {
            {"timestamp", "stamp", db::ado::DBTimeStamp, stamp, "2009-03-04 13:45:07"},
            {"timestamp with milliseconds", "fine", db::ado::DBTimeStamp, stamp.addMSecs(250),
             "2009-03-04 13:45:07.250"},
            {"date", "day", db::ado::DBDate, QDate(2009, 3, 4), "2009-03-04"},
            {"time", "clock", db::ado::DBTime, QTime(13, 45, 7), "13:45:07"},
            {"varchar", "name", db::ado::VarChar, QStringLiteral("Zoë Ångström"), "Zoë Ångström"},
            {"text", "memo", db::ado::LongVarChar, QStringLiteral("line one\r\nline two"),
             "line one\r\nline two"},
            {"longvarchar", "long_memo", db::ado::LongVarChar, QStringLiteral("\tstarts with a tab"),
             "\tstarts with a tab"},
            {"blob", "data", db::ado::Binary, QByteArray("\x00\xff\x10", 3), QString()},
            {"varbinary", "bytes", db::ado::VarBinary, QByteArray("\x01\x02", 2), QString()},
            {"longvarbinary", "long_data", db::ado::LongVarBinary, QByteArray(300, '\x7f'),
             QString()},
            {"integer", "whole", db::ado::Integer, qint64(-42), "-42"},
            {"smallint", "small", db::ado::SmallInt, qint64(-7), "-7"},
            {"tinyint", "tiny", db::ado::TinyInt, qint64(200), "200"},
            {"bigint beyond double precision", "big", db::ado::BigInt,
             qint64(9007199254740993LL), "9007199254740993"},
            {"double", "amount", db::ado::Double, 0.1, "0.1"},
            {"float", "ratio", db::ado::Double, -2.5e-7, "-2.5e-07"},
            {"bit", "flag", db::ado::Boolean, true, "True"},
        };
        // Each of the 17 kinds is added once per location, giving 34 rows.
        forEachLocation([&](CursorLocation location, const QString &where) {
            for (const Kind &kind : kinds)
                QTest::addRow("%s, %s", kind.name, qPrintable(where))
                    << location << QString::fromLatin1(kind.column) << kind.type << kind.value
                    << kind.text;
        });
    }
    // Walks the rows in id order: row 1 is full, row 2 is NULL, row 3 is empty, and after that
    // comes eof.
    void columnKinds()
    {
        QFETCH(CursorLocation, location);
        QFETCH(QString, column);
        QFETCH(int, type);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        db::Recordset recordset;
        recordset.open(QStringLiteral("select %1 from kinds order by id").arg(column), connection_,
                       location);
        // This field is taken once and read again after each moveNext, so the test expects a Field
        // to follow the record set's current record rather than keep the values it had when taken.
        const db::Field field = recordset.field(0);
        QCOMPARE(field.name(), column);
        QCOMPARE(field.type(), type);

        QVERIFY(!recordset.eof());
        QVERIFY(!field.isNull());
        QCOMPARE(field.value(), value);
        if (!text.isNull())
            QCOMPARE(field.text(), text);
        QVERIFY(field.actualSize() > 0);

        recordset.moveNext();
        QVERIFY(field.isNull());
        QVERIFY(field.value().isNull());
        QCOMPARE(field.text(), QString());
        QCOMPARE(field.actualSize(), qint64(0));

        recordset.moveNext();
        // Row 3 gave values only to the text and binary columns, so every other kind is NULL
        // there, just as in row 2.
        const bool bytes = value.typeId() == QMetaType::QString
                           || value.typeId() == QMetaType::QByteArray;
        QCOMPARE(field.isNull(), !bytes);
        if (bytes)
            QCOMPARE(field.actualSize(), qint64(0));

        recordset.moveNext();
        QVERIFY(recordset.eof());
    }

    void readsEveryRecordInOrder_data()
    {
        addOneRowPerLocation();
    }
    void readsEveryRecordInOrder()
    {
        QFETCH(CursorLocation, location);
        db::Recordset recordset;
        recordset.open(QStringLiteral("select id, name from people order by id"), connection_,
                       location);
        // A client cursor knows all 5 rows as soon as it opens; a server cursor reports -1.
        QCOMPARE(recordset.recordCount(), location == CursorLocation::Client ? 5 : -1);
        QCOMPARE(names(recordset), (QStringList{"Alice", "bob", "ALICE", "Carol", "dave"}));
        // Moving at eof throws noCurrentRecord instead of staying at eof.
        try {
            recordset.moveNext();
            QFAIL("moved past the end");
        } catch (const db::Error &error) {
            QCOMPARE(error.number(), db::Error::noCurrentRecord().number());
        }
        // moveFirst rewinds both kinds of cursor, so names can read all 5 rows again.
        recordset.moveFirst();
        QCOMPARE(recordset.field(0).value(), QVariant(qint64(1)));
        QCOMPARE(names(recordset).size(), 5);
    }

    // The whole row at once holds what each field holds, record after record,
    // NULLs included; past the end there is no row to give.
    void wholeRowMatchesFields_data()
    {
        addOneRowPerLocation();
    }
    void wholeRowMatchesFields()
    {
        QFETCH(CursorLocation, location);
        db::Recordset recordset;
        recordset.open(QStringLiteral("select id, name, team from people order by id"), connection_,
                       location);
        QStringList teams;
        for (; !recordset.eof(); recordset.moveNext()) {
            // A fresh span is taken on each record, and its size must match fieldCount.
            const std::span<const db::Cell> row = recordset.cells();
            QCOMPARE(int(row.size()), recordset.fieldCount());
            QCOMPARE(row[0].integer, recordset.cell(0).integer);
            QCOMPARE(row[1].bytes, recordset.cell(1).bytes);
            // NULL is told apart with isNull, so Carol's missing team shows as "NULL" and not as
            // empty text.
            teams << (row[2].isNull() ? QStringLiteral("NULL") : QString::fromUtf8(row[2].bytes));
        }
        QCOMPARE(teams, (QStringList{"red", "Blue", "blue", "NULL", "RED"}));
        // At eof, cells() throws the same noCurrentRecord error that moveNext throws.
        try {
            recordset.cells();
            QFAIL("a row past the end");
        } catch (const db::Error &error) {
            QCOMPARE(error.number(), db::Error::noCurrentRecord().number());
        }
    }

    void inheritsTheConnectionsCursorLocation()
    {
        db::Recordset recordset;
        // open without a location takes the connection's setting as it is at that moment, so
        // changing it between two opens changes the cursor.
        connection_.setCursorLocation(CursorLocation::Server);
        recordset.open(QStringLiteral("select id from people"), connection_);
        QCOMPARE(recordset.cursorLocation(), CursorLocation::Server);
        QCOMPARE(recordset.recordCount(), -1);
        // Leaves connection_ on Client, so later tests that open without a location get a client
        // cursor.
        connection_.setCursorLocation(CursorLocation::Client);
        recordset.open(QStringLiteral("select id from people"), connection_);
        QCOMPARE(recordset.cursorLocation(), CursorLocation::Client);
        QCOMPARE(recordset.recordCount(), 5);
    }

    void fieldsByNameInAnyCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        // Lookup ignores case; an unknown or empty name gives -1 from fieldIndex and noSuchItem
        // from field().
        QTest::newRow("as declared") << QStringLiteral("name") << 1;
        QTest::newRow("upper case") << QStringLiteral("NAME") << 1;
        QTest::newRow("mixed case") << QStringLiteral("Id") << 0;
        QTest::newRow("no such field") << QStringLiteral("nickname") << -1;
        QTest::newRow("empty") << QString() << -1;
    }
    void fieldsByNameInAnyCase()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        db::Recordset recordset;
        recordset.open(QStringLiteral("select id, name from people order by id"), connection_,
                       CursorLocation::Client);
        QCOMPARE(recordset.fieldIndex(name), index);
        // One body covers both outcomes: a lookup that succeeds needs index >= 0, and one that
        // throws needs index -1.
        try {
            const db::Field field = recordset.field(name);
            QVERIFY(index >= 0);
            QCOMPARE(field.index(), index);
            QCOMPARE(field.text(), index == 0 ? QStringLiteral("1") : QStringLiteral("Alice"));
        } catch (const db::Error &error) {
            QCOMPARE(index, -1);
            QCOMPARE(error.number(), db::Error::noSuchItem().number());
        }
    }

    void filterShowsMatchingRecords_data()
    {
        addLocations();
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("shown");
        forEachLocation([](CursorLocation location, const QString &where) {
            QTest::addRow("text in any case, %s", qPrintable(where))
                << location << QStringLiteral("NAME") << QStringLiteral("alice")
                << QStringList{"Alice", "ALICE"};
            // id 4 is matched through the text "4".
            QTest::addRow("number compared as text, %s", qPrintable(where))
                << location << QStringLiteral("id") << QStringLiteral("4") << QStringList{"Carol"};
            QTest::addRow("nothing matches, %s", qPrintable(where))
                << location << QStringLiteral("team") << QStringLiteral("green") << QStringList{};
            // An empty field name drops any filter, so the value is not used.
            QTest::addRow("empty name removes the filter, %s", qPrintable(where))
                << location << QString() << QStringLiteral("ignored")
                << QStringList{"Alice", "bob", "ALICE", "Carol", "dave"};
        });
    }
    void filterShowsMatchingRecords()
    {
        QFETCH(CursorLocation, location);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QStringList, shown);
        db::Recordset recordset;
        recordset.open(QStringLiteral("select id, name, team from people order by id"),
                       connection_, location);
        // The cursor is moved and a first filter is set before the row's filter. The expected
        // lists show that the second setFilter replaces the first instead of combining with it:
        // Alice, whose team is red, still shows under the "alice" filter.
        recordset.moveNext();
        recordset.moveNext(); // a filter starts again from the first record
        recordset.setFilter(QStringLiteral("team"), QStringLiteral("blue"));
        recordset.setFilter(field, value);
        // Only a client cursor knows the count.
        if (location == CursorLocation::Client)
            QCOMPARE(recordset.recordCount(), qint64(shown.size()));
        // With no match, bof is true; with matches, the cursor stands on the first match, so bof
        // is false.
        QCOMPARE(recordset.bof(), shown.isEmpty());
        QCOMPARE(names(recordset), shown);
        // The filter holds when the records are read again.
        recordset.requery();
        QCOMPARE(names(recordset), shown);
    }

    void requerySeesNewRows_data()
    {
        // Reuses the table with one row per location.
        readsEveryRecordInOrder_data();
    }
    void requerySeesNewRows()
    {
        QFETCH(CursorLocation, location);
        // This test runs once per location, so the table is dropped at the end; otherwise the
        // second run's create would fail.
        file_.exec(QStringLiteral("create table growing(name varchar(10))"));
        file_.exec(QStringLiteral("insert into growing values ('one')"));
        db::Recordset recordset;
        recordset.open(QStringLiteral("select name from growing"), connection_, location);
        QCOMPARE(names(recordset), QStringList{"one"});
        file_.exec(QStringLiteral("insert into growing values ('two')"));
        // requery picks up the row added after open and puts the position back, so
        // absolutePosition reads 0.
        recordset.requery();
        QCOMPARE(recordset.absolutePosition(), qint64(0));
        QCOMPARE(names(recordset), (QStringList{"one", "two"}));
        file_.exec(QStringLiteral("drop table growing"));
    }

    // Chunks of a long value put together give the value; they start again on the
    // next record; a NULL gives a null array.
    void chunkedReads_data()
    {
        readsEveryRecordInOrder_data();
    }
    void chunkedReads()
    {
        QFETCH(CursorLocation, location);
        db::Recordset recordset;
        recordset.open(QStringLiteral("select body from notes order by id"), connection_, location);
        // The upper-case name still finds body, and actualSize counts the 70006 UTF-8 bytes, not
        // the 70005 characters.
        const db::Field body = recordset.field(QStringLiteral("BODY"));
        QCOMPARE(body.actualSize(), qint64(longText_.toUtf8().size()));
        QByteArray whole;
        // The loop ends on the first empty chunk: 70006 bytes give four chunks of 16384, one of
        // 4470, and then an empty one.
        for (QByteArray part = body.getChunk(16384); !part.isEmpty(); part = body.getChunk(16384)) {
            QVERIFY(part.size() <= 16384);
            whole += part;
        }
        QCOMPARE(QString::fromUtf8(whole), longText_);
        // Once the value is read to its end, getChunk gives an empty array that is not null; a
        // NULL value on the next record gives a null array instead.
        QCOMPARE(body.getChunk(body.actualSize()), QByteArray(""));

        recordset.moveNext();
        QVERIFY(body.getChunk(100).isNull());
        recordset.moveNext();
        // Asking for 100 bytes returns only the 2 that are left, and moveFirst starts the read
        // offset again from the beginning of the value.
        QCOMPARE(body.getChunk(3), QByteArray("sho"));
        QCOMPARE(body.getChunk(100), QByteArray("rt"));
        recordset.moveFirst();
        QCOMPARE(body.getChunk(5), QByteArray("xxxxx"));
    }

    void opensItsOwnConnection()
    {
        db::Recordset recordset;
        // This overload builds its own connection from the driver and the connection string, so
        // connection_ is not used here.
        recordset.open(QStringLiteral("select name from people where id = 2"), driver_,
                       file_.connectionString());
        QVERIFY(recordset.isOpen());
        QCOMPARE(recordset.recordCount(), 1);
        QCOMPARE(recordset.field(0).text(), QStringLiteral("bob"));
        recordset.close();
        QVERIFY(!recordset.isOpen());
        // A closed record set reports eof.
        QVERIFY(recordset.eof());

        try {
            // A connection string naming no real driver makes open throw, and the record set stays
            // closed.
            recordset.open(QStringLiteral("select 1"), driver_,
                           QStringLiteral("Driver=No Such Driver"));
            QFAIL("opened without a connection");
        } catch (const db::Error &) {
            QVERIFY(!recordset.isOpen());
        }
    }

    // A statement without rows leaves the record set closed with the count,
    // and a closed record set refuses reads with the usual error.
    void statementWithoutRowsLeavesItClosed()
    {
        file_.exec(QStringLiteral("create table scratch(n integer)"));
        file_.exec(QStringLiteral("insert into scratch values (1), (2), (3)"));
        db::Recordset recordset;
        // An update produces no rows, so open leaves the record set closed and keeps only the
        // affected count: 3 here, one for each row in scratch.
        recordset.open(QStringLiteral("update scratch set n = n + 1"), connection_,
                       CursorLocation::Client);
        QVERIFY(!recordset.isOpen());
        QCOMPARE(recordset.affectedRows(), qint64(3));
        QVERIFY(recordset.eof());
        try {
            recordset.moveNext();
            QFAIL("moved on a closed record set");
        } catch (const db::Error &error) {
            // Reading a closed record set throws closed, not noCurrentRecord.
            QCOMPARE(error.number(), db::Error::closed().number());
        }
        file_.exec(QStringLiteral("drop table scratch"));
    }

    void refusedStatementLeavesItClosed()
    {
        db::Recordset recordset;
        recordset.open(QStringLiteral("select id from people"), connection_);
        try {
            // A failed open on a record set that was already open still leaves it closed. The
            // driver's message text is passed through in description.
            recordset.open(QStringLiteral("select id from nowhere"), connection_);
            QFAIL("the statement was accepted");
        } catch (const db::Error &error) {
            QVERIFY(error.description().contains(QLatin1String("no such table: nowhere")));
        }
        QVERIFY(!recordset.isOpen());
    }

    void commandCountsAffectedRows()
    {
        file_.exec(QStringLiteral("create table scratch(n integer)"));
        file_.exec(QStringLiteral("insert into scratch values (1), (2), (3), (4)"));
        db::Command command;
        command.setActiveConnection(&connection_);
        command.setText(QStringLiteral("delete from scratch where n > 2"));
        // Of the 4 rows, 3 and 4 are deleted, so 2 are affected and the same count is kept in
        // recordsAffected.
        QCOMPARE(command.executeNoRecords(), qint64(2));
        QCOMPARE(command.recordsAffected(), qint64(2));

        command.setText(QStringLiteral("select n from scratch order by n"));
        auto recordset = command.execute();
        // A statement that returns rows sets recordsAffected to -1.
        QCOMPARE(command.recordsAffected(), qint64(-1));
        QVERIFY(recordset->isOpen());
        QCOMPARE(recordset->recordCount(), 2);

        command.setText(QStringLiteral("update scratch set n = 0"));
        // An update run through execute gives a closed record set, and its count, 2, goes to
        // recordsAffected; the two rows left after the delete are both updated.
        recordset = command.execute();
        QVERIFY(!recordset->isOpen());
        QCOMPARE(command.recordsAffected(), qint64(2));
        QCOMPARE(connection_.execute(QStringLiteral("drop table scratch")), qint64(0));
    }

    void commandTimeoutStopsTheStatement()
    {
        db::Command command;
        command.setActiveConnection(&connection_);
        // The timeout is 1 second. The recursive count to a billion runs longer than that, so
        // execute throws timeout and recordsAffected stays -1.
        command.setTimeout(1);
        command.setText(QStringLiteral("with recursive c(x) as (select 1 union all select x + 1 "
                                       "from c where x < 1000000000) select count(*) from c"));
        try {
            command.execute();
            QFAIL("the statement ran to its end");
        } catch (const db::Error &error) {
            QCOMPARE(error.number(), db::Error::timeout().number());
        }
        QCOMPARE(command.recordsAffected(), qint64(-1));
    }

    void commandWithoutOpenConnectionIsRefused()
    {
        db::Connection closed(driver_);
        db::Command command;
        command.setText(QStringLiteral("select 1"));
        // With no connection set, execute throws; with a connection that was never opened,
        // executeNoRecords throws too.
        QVERIFY_THROWS_EXCEPTION(db::Error, command.execute());
        command.setActiveConnection(&closed);
        QVERIFY_THROWS_EXCEPTION(db::Error, command.executeNoRecords());
    }
};

KASKEL_TEST(RecordsetTest)
#include "tst_recordset.moc"
