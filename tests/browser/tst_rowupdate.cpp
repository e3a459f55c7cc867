/*
 * Checks browser::rowUpdateStatement, which builds the UPDATE for one edited cell keyed by
 * objectid, or returns nothing when it must not write. Each row gives a table, a column, the cell
 * text and its ADO type, and an empty expectation means no statement; statement fixes the object
 * id at "id-1". The cases show values sent as quoted literals with single quotes doubled, empty
 * text written as NULL, and the grid's date-time form converted only for date and time types.
 * Binary columns and table or column names holding quotes, spaces or semicolons get no statement.
 */
#include "browser/rowupdate.h"

#include "platform/db/adotype.h"
#include "support/testregistry.h"

#include <QTest>

class RowUpdateTest : public QObject {
    Q_OBJECT

private slots:
    void statement_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("expected"); // empty: no statement

        // Every expected statement ends with this key clause built from "id-1".
        const QString key = " WHERE objectid = 'id-1'";
        QTest::newRow("text") << "tbl_Partition" << "Name" << "North" << int(db::ado::VarChar)
                              << "UPDATE tbl_Partition SET Name = 'North'" + key;
        QTest::newRow("quotes doubled") << "tbl_Partition" << "Name" << "it's" << int(db::ado::VarChar)
                                        << "UPDATE tbl_Partition SET Name = 'it''s'" + key;
        QTest::newRow("empty is NULL") << "tbl_Partition" << "Name" << "" << int(db::ado::VarChar)
                                       << "UPDATE tbl_Partition SET Name = NULL" + key;
        // Even an integer column receives the value as a quoted literal, exactly as typed.
        QTest::newRow("number as typed") << "tbl_Cos" << "MaxMsgLength" << "300" << int(db::ado::Integer)
                                         << "UPDATE tbl_Cos SET MaxMsgLength = '300'" + key;
        // The grid's form yyyy-MM-dd:HH-mm-ss becomes yyyy-MM-dd HH:mm:ss for a timestamp column.
        QTest::newRow("date-time from the grid's form")
            << "tbl_Location" << "CreationTime" << "2009-03-04:13-45-07" << int(db::ado::DBTimeStamp)
            << "UPDATE tbl_Location SET CreationTime = '2009-03-04 13:45:07'" + key;
        // A date column keeps only the date part, 2009-03-04.
        QTest::newRow("date only") << "t" << "d" << "2009-03-04:00-00-00" << int(db::ado::DBDate)
                                   << "UPDATE t SET d = '2009-03-04'" + key;
        // A time column keeps only 13:45:07, and the 1899-12-30 date part is dropped.
        QTest::newRow("time only") << "t" << "d" << "1899-12-30:13-45-07" << int(db::ado::DBTime)
                                   << "UPDATE t SET d = '13:45:07'" + key;
        // Text not in the grid's form is passed on unchanged, for the server to read.
        QTest::newRow("date typed otherwise goes to the server as typed")
            << "t" << "d" << "4 March 2009" << int(db::ado::DBTimeStamp)
            << "UPDATE t SET d = '4 March 2009'" + key;
        // In a text column the grid's date form is ordinary text and is not converted.
        QTest::newRow("grid date form in a text column stays text")
            << "t" << "note" << "2009-03-04:13-45-07" << int(db::ado::VarChar)
            << "UPDATE t SET note = '2009-03-04:13-45-07'" + key;
        QTest::newRow("binary cannot be written") << "t" << "blob" << "{binary}"
                                                  << int(db::ado::LongVarBinary) << "";
        // A table name carrying a second statement is refused outright rather than quoted.
        QTest::newRow("table name with a statement in it")
            << "t; drop table x" << "c" << "v" << int(db::ado::VarChar) << "";
        QTest::newRow("column name with a quote") << "t" << "c'" << "v" << int(db::ado::VarChar) << "";
        QTest::newRow("empty column name") << "t" << "" << "v" << int(db::ado::VarChar) << "";
    }
    void statement()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, text);
        QFETCH(int, type);
        QFETCH(QString, expected);
        const std::optional<QString> built =
            browser::rowUpdateStatement(table, column, "id-1", text, type);
        // A refusal becomes an empty string, so it matches the empty expectation.
        QCOMPARE(built.value_or(QString()), expected);
    }

    void objectIdQuoted()
    {
        // value() throws if nothing was built, which fails the test; the quote in the object id
        // must be doubled.
        QCOMPARE(browser::rowUpdateStatement("t", "c", "a'b", "v", db::ado::VarChar).value(),
                 "UPDATE t SET c = 'v' WHERE objectid = 'a''b'");
    }
};

KASKEL_TEST(RowUpdateTest)

#include "tst_rowupdate.moc"
