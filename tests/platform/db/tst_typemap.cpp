#include "platform/db/adotype.h"
#include "platform/db/odbc/columnbuffer.h"
#include "platform/db/odbc/typemap.h"
#include "support/testregistry.h"

#include <QTest>

#include <sqlext.h>

// What the server vendor's driver reports (its documented SQL type codes, the
// standard ones included) and what the rest of the program sees: the ADO type
// code, and whether values are read as text, binary or a number.
class TypeMapTest final : public QObject {
    Q_OBJECT

private slots:
    void vendorTypes_data()
    {
        QTest::addColumn<int>("sqlType");
        QTest::addColumn<int>("ado");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("readWhole"); // values may be longer than any buffer

        const int text = db::Cell::Text, binary = db::Cell::Binary, integer = db::Cell::Integer;
        // Codes of the vendor's own types.
        QTest::newRow("LVARCHAR (-104)") << -104 << int(db::ado::LongVarChar) << text << true;
        QTest::newRow("CLOB (-103)") << -103 << int(db::ado::LongVarChar) << text << true;
        QTest::newRow("BLOB (-102)") << -102 << int(db::ado::LongVarBinary) << binary << true;
        QTest::newRow("opaque, fixed (-100)") << -100 << int(db::ado::LongVarBinary) << binary << true;
        QTest::newRow("opaque, varying (-101)") << -101 << int(db::ado::LongVarBinary) << binary << true;
        QTest::newRow("row type (-105)") << -105 << int(db::ado::LongVarChar) << text << true;
        QTest::newRow("collection (-106)") << -106 << int(db::ado::LongVarChar) << text << true;
        QTest::newRow("LIST (-107)") << -107 << int(db::ado::LongVarChar) << text << true;
        QTest::newRow("SET (-108)") << -108 << int(db::ado::LongVarChar) << text << true;
        QTest::newRow("MULTISET (-109)") << -109 << int(db::ado::LongVarChar) << text << true;
        QTest::newRow("BIGINT (-114)") << -114 << int(db::ado::BigInt) << integer << false;
        QTest::newRow("unsupported (-110) reads as text") << -110 << int(db::ado::VarChar) << text << false;
        // Standard codes the driver gives for the other server types.
        QTest::newRow("INT8 as SQL_BIGINT") << int(SQL_BIGINT) << int(db::ado::BigInt) << integer << false;
        QTest::newRow("BOOLEAN as SQL_BIT") << int(SQL_BIT) << int(db::ado::Boolean) << int(db::Cell::Boolean) << false;
        QTest::newRow("TEXT as SQL_LONGVARCHAR") << int(SQL_LONGVARCHAR) << int(db::ado::LongVarChar) << text << true;
        QTest::newRow("BYTE as SQL_LONGVARBINARY") << int(SQL_LONGVARBINARY) << int(db::ado::LongVarBinary) << binary << true;
        QTest::newRow("DATETIME as SQL_TYPE_TIMESTAMP") << int(SQL_TYPE_TIMESTAMP) << int(db::ado::DBTimeStamp) << int(db::Cell::DateTime) << false;
        QTest::newRow("DECIMAL as SQL_DECIMAL") << int(SQL_DECIMAL) << int(db::ado::Numeric) << text << false;
        QTest::newRow("VARCHAR") << int(SQL_VARCHAR) << int(db::ado::VarChar) << text << false;
    }
    void vendorTypes()
    {
        QFETCH(int, sqlType);
        QFETCH(int, ado);
        QFETCH(int, kind);
        QFETCH(bool, readWhole);
        QCOMPARE(db::odbc::adoTypeOf(SQLSMALLINT(sqlType)), ado);
        const db::odbc::ColumnBuffer buffer(SQLSMALLINT(sqlType), 36, true);
        QCOMPARE(int(buffer.kind()), kind);
        QCOMPARE(buffer.isLong(), readWhole);
    }
};

KASKEL_TEST(TypeMapTest)
#include "tst_typemap.moc"
