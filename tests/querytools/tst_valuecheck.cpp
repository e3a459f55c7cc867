/*
 * Tests querytools::checkParameterValue(type, length, value), which returns a message when a value
 * does not fit a column type and nothing when it fits. The test maps "nothing" to an empty string,
 * so one table column covers both. The rows cover integer bounds and their aliases, number-only
 * types, GUIDs, length limits given as text, booleans, dates and binary types. They also cover how
 * the type text is trimmed and matched regardless of case.
 */
#include "querytools/valuecheck.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

class ValueCheckTest final : public QObject {
    Q_OBJECT

private slots:
    void verdict_data();
    void verdict();
};

// These messages are shared by several rows and must match the returned text exactly, blanks
// included.
const QString intMessage = QStringLiteral("Value must be a number between -2,147,483,648 and 2,147,483,647");
const QString smallIntMessage = QStringLiteral("Value must be a number between -32768 and 32767 ");
const QString tinyIntMessage = QStringLiteral("Value must be a number between 0 and 255");
const QString numberMessage = QStringLiteral("Value must be a number");
const QString lengthMessage = QStringLiteral("String exceeds max length for this field");
const QString dateMessage = QStringLiteral("invalid date/time format");

void ValueCheckTest::verdict_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message"); // empty when accepted

    // An empty value is accepted before the type is looked up, so even an unknown type gives no
    // message.
    QTest::newRow("empty value always fits") << "NOSUCHTYPE" << "" << "" << "";
    QTest::newRow("bit 1") << "BIT" << "" << "1" << "";
    QTest::newRow("bit 2") << "BIT" << "" << "2" << "Value is a Bit - it can be only 0 or 1";
    QTest::newRow("int lowest") << "INT" << "" << "-2147483648" << "";
    QTest::newRow("int highest") << "INT" << "" << "2147483647" << "";
    // One past each end of the 32-bit range is refused.
    QTest::newRow("int below") << "INT" << "" << "-2147483649" << intMessage;
    QTest::newRow("int above") << "INT" << "" << "2147483648" << intMessage;
    QTest::newRow("int text") << "INT" << "" << "ten" << intMessage;
    // Blanks around a number are accepted.
    QTest::newRow("int with blanks around") << "INT" << "" << " 12 " << "";
    // INTEGER, lower-case "integer" and SERIAL are held to the same 32-bit range as INT.
    QTest::newRow("integer as int") << "INTEGER" << "" << "2147483648" << intMessage;
    QTest::newRow("integer accepted") << "integer" << "" << "7" << "";
    QTest::newRow("serial as int") << "SERIAL" << "" << "5" << "";
    // BIGINT and its aliases only check that the value is a number. Twenty digits, beyond the
    // 64-bit range, still pass.
    QTest::newRow("bigint any number") << "BIGINT" << "" << "99999999999999999999" << "";
    QTest::newRow("bigint text") << "BIGINT" << "" << "x" << numberMessage;
    QTest::newRow("int8 as bigint") << "INT8" << "" << "-9000000000" << "";
    QTest::newRow("serial8 text") << "SERIAL8" << "" << "abc" << numberMessage;
    QTest::newRow("bigserial") << "BIGSERIAL" << "" << "1" << "";
    QTest::newRow("smallint lowest") << "SMALLINT" << "" << "-32768" << "";
    QTest::newRow("smallint highest") << "SMALLINT" << "" << "32767" << "";
    QTest::newRow("smallint above") << "SMALLINT" << "" << "32768" << smallIntMessage;
    // TINYINT runs from 0 to 255, so -1 is refused as well as 256.
    QTest::newRow("tinyint lowest") << "TINYINT" << "" << "0" << "";
    QTest::newRow("tinyint below") << "TINYINT" << "" << "-1" << tinyIntMessage;
    QTest::newRow("tinyint above") << "TINYINT" << "" << "256" << tinyIntMessage;
    // A GUID is accepted both with braces and dashes and as 32 bare hex digits. A partial one is
    // refused.
    QTest::newRow("guid with braces and dashes")
        << "UNIQUEIDENTIFIER" << "" << "{6F9619FF-8B86-D011-B42D-00C04FC964FF}" << "";
    QTest::newRow("guid bare") << "UNIQUEIDENTIFIER" << "" << "6F9619FF8B86D011B42D00C04FC964FF" << "";
    QTest::newRow("guid short") << "UNIQUEIDENTIFIER" << "" << "{6F9619FF-8B86}" << "Invalid GUID";
    // The length column is text. A value exactly at the length passes, and one character more
    // fails.
    QTest::newRow("varchar at its length") << "VARCHAR" << "5" << "abcde" << "";
    QTest::newRow("varchar over its length") << "VARCHAR" << "5" << "abcdef" << lengthMessage;
    QTest::newRow("char over its length") << "CHAR" << "2" << "abc" << lengthMessage;
    QTest::newRow("nchar at its length") << "NCHAR" << "3" << "abc" << "";
    QTest::newRow("nvarchar over its length") << "NVARCHAR" << "1" << "ab" << lengthMessage;
    // LVARCHAR uses the given length when there is one.
    QTest::newRow("lvarchar with length") << "LVARCHAR" << "4" << "abcde" << lengthMessage;
    // Without a length LVARCHAR falls back to 2048 characters. 2049 is refused.
    QTest::newRow("lvarchar without length takes its limit") << "LVARCHAR" << "" << QString(2048, 'x') << "";
    QTest::newRow("lvarchar without length over its limit")
        << "LVARCHAR" << "" << QString(2049, 'x') << lengthMessage;
    // TEXT without a length takes 100000 characters, so it has no fallback limit.
    QTest::newRow("text without length has no limit") << "TEXT" << "" << QString(100000, 'x') << "";
    // Boolean accepts t, f, 1 and 0, with the letters in either case, as "F" shows. Words such as
    // "yes" are refused.
    QTest::newRow("boolean t") << "BOOLEAN" << "" << "t" << "";
    QTest::newRow("boolean F") << "BOOLEAN" << "" << "F" << "";
    QTest::newRow("boolean 0") << "BOOLEAN" << "" << "0" << "";
    QTest::newRow("boolean yes") << "BOOLEAN" << "" << "yes" << "Value is a Boolean - it can be only t, f, 1 or 0";
    // For DECIMAL the row only shows that a number passes and "12,5x" does not. It says nothing
    // about how "10,2" is used.
    QTest::newRow("decimal number") << "DECIMAL" << "10,2" << "12.50" << "";
    QTest::newRow("decimal text") << "DECIMAL" << "10,2" << "12,5x" << numberMessage;
    QTest::newRow("money") << "MONEY" << "" << "-3.25" << "";
    QTest::newRow("float") << "FLOAT" << "" << "1e10" << "";
    QTest::newRow("smallfloat text") << "SMALLFLOAT" << "" << "x" << numberMessage;
    // DATETIME takes a full date and time, a date alone or a time alone, but rejects a day the
    // calendar does not have.
    QTest::newRow("datetime full") << "DATETIME" << "" << "2024-02-29 13:45:00" << "";
    QTest::newRow("datetime date only") << "DATETIME" << "" << "2024-02-29" << "";
    QTest::newRow("datetime time only") << "DATETIME" << "" << "13:45" << "";
    QTest::newRow("datetime impossible day") << "DATETIME" << "" << "2023-02-29" << dateMessage;
    // DATE accepts month/day/year with slashes.
    QTest::newRow("date") << "DATE" << "" << "1/31/2024" << "";
    QTest::newRow("date text") << "DATE" << "" << "soon" << dateMessage;
    // VARBINARY values are not checked at all.
    QTest::newRow("varbinary anything") << "VARBINARY" << "" << "\x01zz" << "";
    // Leading line breaks and tabs are stripped from the type, and lower-case "int" is matched as
    // INT.
    QTest::newRow("type after line breaks")
        << "\r\n\tint" << "" << "abc" << intMessage;
    // An unknown type is reported with its whitespace stripped but its case kept.
    QTest::newRow("unknown type keeps its case")
        << "\r\n\tGeoPoint" << "" << "1" << "Unrecognized type: GeoPoint";
}

void ValueCheckTest::verdict()
{
    QFETCH(QString, type);
    QFETCH(QString, length);
    QFETCH(QString, value);
    QFETCH(QString, message);
    // value_or maps "accepted" to an empty string so it compares with empty message cells.
    QCOMPARE(querytools::checkParameterValue(type, length, value).value_or(QString()), message);
}

} // namespace

KASKEL_TEST(ValueCheckTest)
#include "tst_valuecheck.moc"
