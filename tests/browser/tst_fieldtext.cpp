/*
 * Checks GetFieldText and GetFieldTextByName, which turn one field of the current recordset record
 * into text, using rows from a SQLite fixture made once in initTestCase. Each data row gives a
 * record number counted from 1, a field name and the text expected from each function. The two
 * results can differ: reading by position drops a leading line break or tab, and reading by name
 * keeps it. Other slots cover a recordset that is closed or was never opened, an empty name, and
 * an unknown name, which throws db::Error.
 */
#include "browser/fieldtext.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "sqlitefixture.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

class FieldTextTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void values_data();
    void values();
    void closedOrUnnamed();
    void unknownNameIsAnError();

private:
    // Shared by every slot and made only once, so no test may change the fixture's rows.
    std::unique_ptr<SqliteFixture> fixture_;
};

const QString query =
    QStringLiteral("select id, name, notes, created, picture, amount from items order by id");

void FieldTextTest::initTestCase()
{
    fixture_ = std::make_unique<SqliteFixture>();
    QVERIFY(fixture_->isValid());
}

void FieldTextTest::values_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("byPosition");
    QTest::addColumn<QString>("byName");

    // "NAME" in upper case still finds the field, and only the lookup by position strips the
    // leading CR LF.
    QTest::newRow("leading break dropped by position only")
        << 1 << "NAME" << "first" << "\r\nfirst";
    QTest::newRow("inner break kept") << 1 << "notes" << "line one\r\nline two"
                                      << "line one\r\nline two";
    QTest::newRow("date as stored") << 1 << "created" << "2009-03-04 13:45:07"
                                    << "2009-03-04 13:45:07";
    QTest::newRow("number") << 1 << "amount" << "1.5" << "1.5";
    // Nulls of each type come back as an empty string from both functions.
    QTest::newRow("null text") << 2 << "name" << "" << "";
    QTest::newRow("null date") << 2 << "created" << "" << "";
    QTest::newRow("null number") << 2 << "Amount" << "" << "";
    QTest::newRow("leading tab") << 3 << "notes" << "tabbed" << "\ttabbed";
    // Text stored garbled comes back unchanged from both functions, unlike the repaired cell text
    // that grid loading produces.
    QTest::newRow("text not repaired") << 3 << "name" << "caf\u00c3\u00a9" << "caf\u00c3\u00a9";
    QTest::newRow("whole number") << 3 << "amount" << "-2" << "-2";
}

void FieldTextTest::values()
{
    QFETCH(int, row);
    QFETCH(QString, field);
    QFETCH(QString, byPosition);
    QFETCH(QString, byName);

    db::Recordset recordset;
    recordset.open(query, fixture_->connection());
    // Records are counted from 1: row 1 needs no move and row 3 moves twice.
    for (int i = 1; i < row; ++i)
        recordset.moveNext();
    // Stops the case if the fixture holds fewer records than the row asks for.
    QVERIFY(!recordset.eof());
    // The index comes from the recordset's own name lookup, so both functions read the same field.
    const int index = recordset.fieldIndex(field);
    QVERIFY(index >= 0);
    QCOMPARE(browser::GetFieldText(recordset, index), byPosition);
    QCOMPARE(browser::GetFieldTextByName(recordset, field), byName);
}

void FieldTextTest::closedOrUnnamed()
{
    db::Recordset recordset;
    // A recordset that was never opened gives empty text rather than throwing.
    QCOMPARE(browser::GetFieldText(recordset, 0), QString());
    QCOMPARE(browser::GetFieldTextByName(recordset, QStringLiteral("name")), QString());

    recordset.open(query, fixture_->connection());
    // An empty name gives empty text, unlike an unknown name, which throws.
    QCOMPARE(browser::GetFieldTextByName(recordset, QString()), QString());
    recordset.close();
    // After close, index 1, which was valid while open, gives empty text.
    QCOMPARE(browser::GetFieldText(recordset, 1), QString());
}

void FieldTextTest::unknownNameIsAnError()
{
    db::Recordset recordset;
    recordset.open(query, fixture_->connection());
    QVERIFY_THROWS_EXCEPTION(db::Error,
                             browser::GetFieldTextByName(recordset, QStringLiteral("nosuch")));
}

} // namespace

KASKEL_TEST(FieldTextTest)
#include "tst_fieldtext.moc"
