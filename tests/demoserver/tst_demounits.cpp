/*
 * Calls the demo server's standalone parts directly, with no database: the SQL tokenizer, the
 * parser for declared column types and their catalogue figures, LIKE and MATCHES matching,
 * conversion of values to a declared type, the routine header parser and the connection-string
 * reader. Each _data slot fills rows that its paired slot fetches by column name, so the names and
 * types in both must agree. Where these parts refuse input with db::Error, the test checks the
 * error number.
 */
#include "platform/db/adotype.h"
#include "demoserver/connectionstring.h"
#include "demoserver/informixtype.h"
#include "demoserver/patternmatch.h"
#include "demoserver/splheader.h"
#include "demoserver/sqltokenizer.h"
#include "demoserver/valueconversion.h"
#include "platform/db/error.h"
#include "support/testregistry.h"

#include <QTest>

// The pure pieces of the demo server: tokens, declared types, patterns,
// conversions, routine headers and connection strings.
class DemoUnitTest : public QObject {
    Q_OBJECT

private slots:
    void tokens_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("tokens"); // kind letter + text, blanks left out

        // A number keeps its exponent in one token, and >= is a single symbol.
        QTest::newRow("words, numbers and operators")
            << "a1 >= 2.5e3" << QStringList{"Wa1", "S>=", "N2.5e3"};
        // A doubled quote stays inside its literal rather than ending it. Single and double quotes
        // give different kinds, T and Q.
        QTest::newRow("doubled quotes stay inside the literal")
            << "'it''s' \"a\"\"b\"" << QStringList{"T'it''s'", "Q\"a\"\"b\""};
        // "::" comes out as one symbol, while a lone ":" between database and table stays a symbol
        // of its own.
        QTest::newRow("cast operator is one symbol") << "x::int" << QStringList{"Wx", "S::", "Wint"};
        QTest::newRow("database colon is one symbol") << "db:t" << QStringList{"Wdb", "S:", "Wt"};
        // A "--" comment stops before the newline, which falls to a blank token. Braces and
        // slash-star make the other two kinds of comment.
        QTest::newRow("comments of three kinds")
            << "a --x\n{y} /*z*/ b" << QStringList{"Wa", "C--x", "C{y}", "C/*z*/", "Wb"};
        // Letters outside ASCII, digits and underscore all continue a word.
        QTest::newRow("letters beyond ASCII belong to words") << QString::fromUtf8("Öhman_2") << QStringList{QString::fromUtf8("WÖhman_2")};
        // A number may start with its decimal point.
        QTest::newRow("leading dot number") << ".5" << QStringList{"N.5"};
    }

    void tokens()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, tokens);
        QStringList got;
        QString glued;
        for (const demo::Token &token : demo::SqlTokenizer::tokenize(sql)) {
            // Every token, blanks included, is glued back together, so the check below proves the
            // tokens cover the input exactly.
            glued += token.text;
            if (token.kind == demo::Token::Kind::Space)
                continue;
            // Indexed by the Kind value, so the letters must follow the enum's order. Index 0
            // belongs to Space, which is skipped above and never printed.
            static const char letters[] = {' ', 'C', 'W', 'Q', 'T', 'N', 'S'};
            got << QLatin1Char(letters[int(token.kind)]) + token.text;
        }
        QCOMPARE(got, tokens);
        QCOMPARE(glued, sql); // nothing is lost
    }

    void declaredTypes_data()
    {
        QTest::addColumn<QString>("declared");
        QTest::addColumn<int>("ado");
        QTest::addColumn<int>("coltype");
        QTest::addColumn<int>("collength");

        QTest::newRow("CHAR(36)") << "CHAR(36)" << int(db::ado::Char) << 0 << 36;
        QTest::newRow("NCHAR(5)") << "NCHAR(5)" << int(db::ado::Char) << 15 << 5;
        QTest::newRow("VARCHAR(64)") << "VARCHAR(64)" << int(db::ado::VarChar) << 13 << 64;
        QTest::newRow("VARCHAR with a reserved minimum") << "VARCHAR(200, 10)" << int(db::ado::VarChar) << 13 << 2760;
        // Type names are read in any letter case, as here and in the datetime year to day row.
        QTest::newRow("NVARCHAR(20)") << "nvarchar(20)" << int(db::ado::VarChar) << 16 << 20;
        QTest::newRow("LVARCHAR default length") << "LVARCHAR" << int(db::ado::LongVarChar) << 43 << 2048;
        QTest::newRow("TEXT") << "TEXT" << int(db::ado::LongVarChar) << 12 << 56;
        QTest::newRow("BYTE") << "BYTE" << int(db::ado::LongVarBinary) << 11 << 56;
        QTest::newRow("SMALLINT") << "SMALLINT" << int(db::ado::SmallInt) << 1 << 2;
        QTest::newRow("INTEGER") << "INTEGER" << int(db::ado::Integer) << 2 << 4;
        QTest::newRow("INT") << "INT" << int(db::ado::Integer) << 2 << 4;
        QTest::newRow("SERIAL") << "SERIAL" << int(db::ado::Integer) << 6 << 4;
        QTest::newRow("BIGINT") << "BIGINT" << int(db::ado::BigInt) << 52 << 8;
        QTest::newRow("INT8") << "INT8" << int(db::ado::BigInt) << 17 << 10;
        QTest::newRow("SERIAL8") << "SERIAL8" << int(db::ado::BigInt) << 18 << 10;
        QTest::newRow("BIGSERIAL") << "BIGSERIAL" << int(db::ado::BigInt) << 53 << 8;
        QTest::newRow("FLOAT") << "FLOAT" << int(db::ado::Double) << 3 << 8;
        QTest::newRow("DOUBLE PRECISION") << "DOUBLE PRECISION" << int(db::ado::Double) << 3 << 8;
        QTest::newRow("SMALLFLOAT") << "SMALLFLOAT" << int(db::ado::Single) << 4 << 4;
        QTest::newRow("DECIMAL(10,2)") << "DECIMAL(10,2)" << int(db::ado::Numeric) << 5 << 2562;
        QTest::newRow("floating DECIMAL") << "DECIMAL(16)" << int(db::ado::Numeric) << 5 << 4351;
        QTest::newRow("MONEY") << "MONEY" << int(db::ado::Numeric) << 8 << 4098;
        QTest::newRow("DATE") << "DATE" << int(db::ado::DBDate) << 7 << 4;
        QTest::newRow("DATETIME YEAR TO SECOND") << "DATETIME YEAR TO SECOND" << int(db::ado::DBTimeStamp) << 10 << 3594;
        QTest::newRow("DATETIME YEAR TO FRACTION(3)") << "DATETIME YEAR TO FRACTION(3)" << int(db::ado::DBTimeStamp) << 10 << 4365;
        QTest::newRow("DATETIME YEAR TO DAY") << "datetime year to day" << int(db::ado::DBTimeStamp) << 10 << 2052;
        QTest::newRow("DATETIME HOUR TO SECOND") << "DATETIME HOUR TO SECOND" << int(db::ado::DBTimeStamp) << 10 << 1642;
        // A type wrapped in double quotes, as a schema script may hold it, parses the same as the
        // bare text.
        QTest::newRow("quoted in a schema script") << "\"DATETIME YEAR TO SECOND\"" << int(db::ado::DBTimeStamp) << 10 << 3594;
        QTest::newRow("BOOLEAN") << "BOOLEAN" << int(db::ado::Boolean) << 45 << 1;
        // An unknown name is given VarChar, coltype 13 and length 0 rather than an error.
        QTest::newRow("unknown") << "WIDGET" << int(db::ado::VarChar) << 13 << 0;
    }

    void declaredTypes()
    {
        QFETCH(QString, declared);
        QFETCH(int, ado);
        QFETCH(int, coltype);
        QFETCH(int, collength);
        // parse returns a value even for text it cannot read, as the WIDGET row shows. The three
        // figures are read from that value.
        const demo::InformixType type = demo::InformixType::parse(declared);
        QCOMPARE(type.adoType(), ado);
        QCOMPARE(type.columnType(), coltype);
        QCOMPARE(type.columnLength(), collength);
    }

    // Text the server would refuse is told apart, and nothing it holds overflows.
    void wellFormedTypes_data()
    {
        QTest::addColumn<QString>("declared");
        QTest::addColumn<bool>("wellFormed");

        QTest::newRow("plain") << "INTEGER" << true;
        QTest::newRow("varchar with a reserve") << "VARCHAR(255, 10)" << true;
        QTest::newRow("decimal") << "DECIMAL(32,32)" << true;
        QTest::newRow("date-time with a fraction") << "DATETIME YEAR TO FRACTION(5)" << true;
        // INTERVAL accepts a precision on its first field.
        QTest::newRow("interval with a leading precision") << "INTERVAL DAY(9) TO SECOND" << true;
        QTest::newRow("fraction alone") << "DATETIME FRACTION(2) TO FRACTION(2)" << true;
        QTest::newRow("unknown name") << "WIDGET" << false;
        QTest::newRow("trailing word") << "CHAR(3) junk" << false;
        // A string literal inside the parentheses must not pass as a length.
        QTest::newRow("trailing string") << "CHAR(' || x || ')" << false;
        QTest::newRow("unclosed length") << "CHAR(3" << false;
        // Numbers at the int maximum must make the type ill-formed without the figures checked
        // below turning negative.
        QTest::newRow("huge fraction") << "DATETIME FRACTION(2147483647)" << false;
        QTest::newRow("huge varchar") << "VARCHAR(2147483647,2147483647)" << false;
        QTest::newRow("reserve above the length") << "VARCHAR(10,11)" << false;
        QTest::newRow("huge decimal") << "DECIMAL(2147483647)" << false;
        QTest::newRow("scale above the precision") << "DECIMAL(5,6)" << false;
        QTest::newRow("huge interval") << "INTERVAL DAY(2147483647) TO SECOND" << false;
        QTest::newRow("fields in the wrong order") << "DATETIME SECOND TO YEAR" << false;
        // DATETIME fields take no precision of their own, unlike the INTERVAL row above.
        QTest::newRow("date-time with a leading precision") << "DATETIME YEAR(4) TO DAY" << false;
        // A fraction allows at most five digits, as the FRACTION(5) row shows.
        QTest::newRow("fraction of seven digits") << "DATETIME YEAR TO FRACTION(7)" << false;
        QTest::newRow("negative length") << "CHAR(-1)" << false;
        // A length beyond any integer is refused, not wrapped around.
        QTest::newRow("length too long for a number") << "CHAR(99999999999999999999999)" << false;
    }

    void wellFormedTypes()
    {
        QFETCH(QString, declared);
        QFETCH(bool, wellFormed);
        const demo::InformixType type = demo::InformixType::parse(declared);
        QCOMPARE(type.wellFormed(), wellFormed);
        // Whatever the text, the catalogue figures stay within what a column can hold.
        QVERIFY(type.columnLength() >= 0);
        // The defined size is held to the same bound as the column length.
        QVERIFY(type.definedSize() >= 0);
    }

    void patterns_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches"); // MATCHES when the pattern starts with "M:", else LIKE
        QTest::addColumn<bool>("result");

        QTest::newRow("percent runs") << "vw_%" << "vw_user" << false << true;
        // Under LIKE, "_" matches any one character, so X takes its place.
        QTest::newRow("underscore is any one character") << "vw_%" << "vwXuser" << false << true;
        // Matching is case-sensitive.
        QTest::newRow("letter case counts") << "VW_%" << "vw_user" << false << false;
        // Matching works on UTF-8 bytes, yet "_" must take the two-byte é as one character.
        QTest::newRow("underscore takes a whole accented letter") << "_x" << QString::fromUtf8("éx") << false << true;
        // A backslash makes the following "_" literal, so it no longer matches X.
        QTest::newRow("backslash escapes") << "a\\_b" << "aXb" << false << false;
        QTest::newRow("escaped underscore matches itself") << "a\\_b" << "a_b" << false << true;
        // After "%" takes the first a, matching must back up to find "ab" at the end.
        QTest::newRow("run then literal backtracks") << "%ab" << "aab" << false << true;
        QTest::newRow("text longer than pattern") << "ab" << "abc" << false << false;
        // An empty pattern matches only as far as this row shows, an empty text.
        QTest::newRow("empty pattern, empty text") << "" << "" << false << true;
        QTest::newRow("matches star and question") << "a*c?" << "abbbcd" << true << true;
        QTest::newRow("matches set") << "[a-c]*" << "bert" << true << true;
        // The negated set rejects b, so the whole pattern fails.
        QTest::newRow("matches negated set") << "[^a-c]*" << "bert" << true << false;
        // "%" has no special meaning under MATCHES and matches only itself.
        QTest::newRow("percent is literal in matches") << "a%" << "a%" << true << true;
    }

    void patterns()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(bool, matches);
        QFETCH(bool, result);
        // Pattern and text are passed as UTF-8 bytes, not QStrings.
        const QByteArray p = pattern.toUtf8();
        const QByteArray t = text.toUtf8();
        QCOMPARE(demo::matchPattern(p, t, matches ? demo::PatternKind::Matches : demo::PatternKind::Like), result);
    }

    void conversions_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariant>("result"); // an int for the error number expected
        QTest::addColumn<bool>("refused");

        // Text holding a number becomes a qint64 for INT.
        QTest::newRow("text to integer") << QVariant("42") << "INT" << QVariant(qint64(42)) << false;
        QTest::newRow("non-numeric text to integer") << QVariant("4x") << "INT" << QVariant(-1213) << true;
        QTest::newRow("integer too big for SMALLINT") << QVariant("40000") << "SMALLINT" << QVariant(-1214) << true;
        // 3000000000 is above 2147483647, the largest INTEGER, so it is refused with -1215.
        QTest::newRow("integer too big for INTEGER") << QVariant(qint64(3000000000)) << "INTEGER" << QVariant(-1215) << true;
        // Blanks around a number are ignored.
        QTest::newRow("text to float") << QVariant(" 2.5 ") << "FLOAT" << QVariant(2.5) << false;
        QTest::newRow("bit from text") << QVariant("1") << "BIT" << QVariant(true) << false;
        // "f" reads as false; "yes" is refused below.
        QTest::newRow("boolean from t") << QVariant("f") << "BOOLEAN" << QVariant(false) << false;
        QTest::newRow("boolean from nonsense") << QVariant("yes") << "BOOLEAN" << QVariant(-1260) << true;
        // Month first: 5/6/1970 is read as 6 May and returned in the form 1970-05-06.
        QTest::newRow("date in server form") << QVariant("5/6/1970") << "DATE" << QVariant("1970-05-06") << false;
        QTest::newRow("bad date") << QVariant("1970-13-01") << "DATE" << QVariant(-1218) << true;
        // The extra fraction is dropped to fit YEAR TO SECOND.
        QTest::newRow("date-time cut to its fields")
            << QVariant("2009-03-04 13:45:07.123") << "DATETIME YEAR TO SECOND" << QVariant("2009-03-04 13:45:07") << false;
        // A date alone gets a time of 00:00 when the type has hour and minute.
        QTest::newRow("date alone is midnight")
            << QVariant("2009-03-04") << "DATETIME YEAR TO MINUTE" << QVariant("2009-03-04 00:00") << false;
        // An hour without a leading zero is padded, and the missing seconds become 00.
        QTest::newRow("time of day") << QVariant("8:05") << "DATETIME HOUR TO SECOND" << QVariant("08:05:00") << false;
        QTest::newRow("bad date-time") << QVariant("yesterday") << "DATETIME YEAR TO SECOND" << QVariant(-1262) << true;
        // By default a cast cuts text to the declared length. The slot after the conversions turns
        // cutting off.
        QTest::newRow("cast cuts long text") << QVariant("abcdef") << "CHAR(3)" << QVariant("abc") << false;
        // A null value passes through any type unchanged.
        QTest::newRow("null stays null") << QVariant() << "INT" << QVariant() << false;
    }

    void conversions()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, type);
        QFETCH(QVariant, result);
        QFETCH(bool, refused);
        try {
            // Either the converted value equals result, or the error number equals result read as
            // an int. The row's refused flag decides which branch may be reached.
            const QVariant converted = demo::convertValue(value, demo::InformixType::parse(type));
            QVERIFY(!refused);
            QCOMPARE(converted, result);
        } catch (const db::Error &error) {
            QVERIFY2(refused, qPrintable(error.description()));
            QCOMPARE(error.number(), long(result.toInt()));
        }
    }

    void longTextRefusedWhereItMayNotBeCut()
    {
        try {
            // The final false forbids cutting. The 38-character braced GUID must then be refused
            // for CHAR(36) with -1279, instead of being cut to 36 characters.
            demo::convertValue(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}"),
                               demo::InformixType::parse(u"CHAR(36)"), false);
            QFAIL("cut silently");
        } catch (const db::Error &error) {
            QCOMPARE(error.number(), -1279L);
        }
    }

    void routineHeaders()
    {
        // The parser must skip the leading comment and the quoted owner, leaving the name csp_X.
        // It splits parameters only at top-level commas, so the comma and parentheses inside 'a,
        // (b)' stay in that default. In the RETURNING list, one return takes a name from AS and
        // the other has only a type.
        const auto header = demo::SplHeader::parse(QStringLiteral(
            "-- changes a value\nCREATE FUNCTION \"informix\".csp_X(pA INT,\n\tpB DECIMAL(10,2) DEFAULT 1.5,\n"
            "\tpC DATETIME YEAR TO SECOND DEFAULT NULL, pD VARCHAR(8) DEFAULT 'a, (b)')\n"
            "\tRETURNING CHAR(36) AS ObjectID, INT;\n\tRETURN 'x', 1;\nEND FUNCTION;"));
        QVERIFY(header);
        QCOMPARE(header->name, QStringLiteral("csp_X"));
        QVERIFY(header->function);
        QCOMPARE(header->parameters.size(), size_t(4));
        QCOMPARE(header->parameters[0].type, QStringLiteral("INT"));
        // A parameter without DEFAULT has an empty optional, not an empty string.
        QVERIFY(!header->parameters[0].defaultValue);
        QCOMPARE(header->parameters[1].type, QStringLiteral("DECIMAL(10,2)"));
        QCOMPARE(header->parameters[1].defaultValue.value_or(QString()), QStringLiteral("1.5"));
        QCOMPARE(header->parameters[2].type, QStringLiteral("DATETIME YEAR TO SECOND"));
        QCOMPARE(header->parameters[3].defaultValue.value_or(QString()), QStringLiteral("'a, (b)'"));
        QCOMPARE(header->returns.size(), size_t(2));
        QCOMPARE(header->returns[0].name, QStringLiteral("ObjectID"));
        QCOMPARE(header->returns[1].type, QStringLiteral("INT"));
        // Text that is no routine definition gives an empty result rather than an error.
        QVERIFY(!demo::SplHeader::parse(QStringLiteral("select 1")));
    }

    void connectionStrings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");

        QTest::newRow("plain") << "Host=a;Service=20532;UID=x" << "Service" << "20532";
        QTest::newRow("any case") << "Host=a;uid=x" << "UID" << "x";
        // Braces protect semicolons inside a value and are removed from it.
        QTest::newRow("braces keep semicolons") << "PWD={a;b};UID=x" << "PWD" << "a;b";
        // Inside braces, a doubled "}}" stands for one "}".
        QTest::newRow("doubled closing brace") << "PWD={a}}b};UID=x" << "PWD" << "a}b";
        // When a key repeats, the later value replaces the earlier one.
        QTest::newRow("last one wins") << "Database=a;Database=b" << "Database" << "b";
        // An absent key yields an empty string.
        QTest::newRow("absent") << "Host=a" << "PWD" << "";
    }

    void connectionStrings()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, value);
        // Keys are looked up through a Latin-1 view of the expected key. Letter case is ignored,
        // as the "any case" row shows.
        const QByteArray latin = key.toLatin1();
        QCOMPARE(demo::ConnectionString(text).value(QLatin1StringView(latin)), value);
    }
};

KASKEL_TEST(DemoUnitTest)
#include "tst_demounits.moc"
