/*
 * Tests how the demo server runs stored procedures. fixtureProcedures registers C++ bodies for
 * csp_SetAlias and csp_Echo, while interpretedSources plus echoSource supply the declarations the
 * fixture checks arguments against. calls and refusals drive csp_SetAlias against user u3 and then
 * read tbl_User back. typesBind and typesRefuse send a single argument to csp_Echo, which records
 * its arguments in echoed(). interpreted runs procedures that have only source text. All slots
 * share one fixture and one session, so a call that is not refused leaves u3 changed for the rows
 * that follow.
 */
#include "demofixture.h"
#include "splsources.h"

#include "platform/db/adotype.h"
#include "demoserver/proceduresupport.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

// The store is a function-local static so that the csp_Echo lambda, which captures nothing, and
// typesBind see the same vector. It holds the arguments of the most recent csp_Echo call only, and
// typesBind clears it before each call.
std::vector<demo::ProcedureArgument> &echoed()
{
    static std::vector<demo::ProcedureArgument> arguments;
    return arguments;
}

// The fixture's csp_SetAlias: sets a user's alias and quota and returns both;
// the alias "boom" is written and then refused, to show the call is undone whole.
demo::Procedures fixtureProcedures()
{
    demo::Procedures procedures;
    // The UPDATE binds ?1, ?2 and ?3 from the call's values instead of splicing them into the
    // text. The alias is checked only after the write, so the boom case proves that a refusal
    // undoes a change already made; refusals compares u3 before and after to confirm this.
    procedures.add(QStringLiteral("csp_SetAlias"), [](const demo::ProcedureCall &call) {
        const qint64 changed = demo::support::run(
            call, QStringLiteral("UPDATE %1 SET Alias = ?1, Quota = ?2 WHERE ObjectID = ?3").arg(call.table(QStringLiteral("tbl_User"))),
            {call.value(QStringLiteral("pAlias")), call.value(QStringLiteral("pQuota")), call.value(QStringLiteral("PObjectID"))});
        // A raise carrying only a message is reported as -746, the number the refused-by-its-body
        // row expects.
        if (call.value(QStringLiteral("pAlias")).toString() == u"boom")
            throw demo::raise(QStringLiteral("The alias boom is not allowed"));
        demo::ProcedureResult result;
        result.rows.push_back({call.value(QStringLiteral("pAlias")), call.value(QStringLiteral("pQuota"))});
        // The count comes from the UPDATE, so calls expects 1 because only u3 matches.
        result.affectedRows = changed;
        return result;
    });
    // csp_Echo keeps what it was given, to show how each declared type binds.
    procedures.add(QStringLiteral("csp_Echo"), [](const demo::ProcedureCall &call) {
        // The whole argument list is copied, declared defaults included. The BOOLEAN default row
        // depends on this: it looks for pFlag, which its call never names.
        echoed() = call.arguments();
        return demo::ProcedureResult();
    });
    return procedures;
}

// The declaration has one parameter per type that typesBind covers, and every parameter has a
// default, so a call naming just one is complete. Its limits drive the edge rows. CHAR(1) takes
// '#' but refuses 'ab'. LVARCHAR(2048) takes 2000 characters and refuses 2049. DECIMAL(5, 2)
// rounds 999.994 to 999.99 but refuses 1000, which needs four digits before the point where only
// three are allowed. pFlag's default 't' is read back as true.
QString echoSource()
{
    return QStringLiteral("CREATE PROCEDURE csp_Echo(pInteger INTEGER DEFAULT NULL,\n"
                          "\tpSmall SMALLINT DEFAULT 0, pBig INT8 DEFAULT NULL,\n"
                          "\tpFlag BOOLEAN DEFAULT 't',\n"
                          "\tpAmount DECIMAL(5, 2) DEFAULT NULL,\n"
                          "\tpKey CHAR(1) DEFAULT NULL,\n"
                          "\tpName VARCHAR(8) DEFAULT NULL,\n"
                          "\tpText LVARCHAR(2048) DEFAULT NULL,\n"
                          "\tpWhen DATETIME YEAR TO SECOND DEFAULT NULL,\n"
                          "\tpDay DATE DEFAULT NULL\n"
                          "\t)\n\nEND PROCEDURE;\n");
}

} // namespace

class DemoProcedureTest : public QObject {
    Q_OBJECT

private slots:
    // csp_Echo's declaration is added to the interpreted sources so its arguments are checked like
    // those of the other procedures. The session opened here serves every slot.
    void initTestCase()
    {
        QMap<QString, QString> sources = interpretedSources();
        sources.insert(QStringLiteral("csp_Echo"), echoSource());
        fixture_ = std::make_unique<DemoFixture>(fixtureProcedures(), sources);
        session_ = fixture_->connect();
        QVERIFY(session_);
    }

    // Each row calls csp_SetAlias for u3 in a different spelling. returned is the alias and quota
    // the body sends back, and calls also expects tbl_User to hold exactly that afterwards.
    void calls_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QVariantList>("returned");

        // pQuota is left out, so the expected 5 is the quota the declaration supplies by default.
        QTest::newRow("named, in any order, default filled in")
            << "execute procedure csp_SetAlias( pAlias='zed',pObjectID='u3')" << QVariantList{"zed", qint64(5)};
        // The order of positional arguments is object id, alias, then quota, and execute function
        // is accepted just as execute procedure is.
        QTest::newRow("positional") << "execute function csp_SetAlias('u3', 'carl', 7)" << QVariantList{"carl", qint64(7)};
        // A ::lvarchar cast, a quota written as the text '8' and an explicit NULL for pWhen must
        // all bind. The quota comes back as the integer 8.
        QTest::newRow("as the execution window writes them")
            << "execute procedure csp_SetAlias( pObjectID='u3'::lvarchar,pAlias='carl',pQuota='8',pWhen=NULL)"
            << QVariantList{"carl", qint64(8)};
        // Letter case is ignored both in the routine name and in the parameter names.
        QTest::newRow("name in any case") << "EXECUTE PROCEDURE CSP_SETALIAS(POBJECTID='u3', PALIAS='carl', PQUOTA=7)"
                                          << QVariantList{"carl", qint64(7)};
        QTest::newRow("procedure named with its database")
            << "execute procedure OrviaDirDB:csp_SetAlias(pObjectID='u3', pAlias='carl', pQuota=7)"
            << QVariantList{"carl", qint64(7)};
    }

    // The result has exactly two columns: Alias as VarChar, and the quota as an Integer named
    // (expression). It returns one row, and fetch is false after that row. Reading tbl_User
    // afterwards shows the values were stored and not only echoed.
    void calls()
    {
        QFETCH(QString, call);
        QFETCH(QVariantList, returned);
        std::unique_ptr<db::Cursor> cursor = session_->execute(call, 5);
        QCOMPARE(cursor->columns().size(), size_t(2));
        QCOMPARE(cursor->columns()[0].name, QStringLiteral("Alias"));
        QCOMPARE(cursor->columns()[0].type, int(db::ado::VarChar));
        QCOMPARE(cursor->columns()[1].name, QStringLiteral("(expression)"));
        QCOMPARE(cursor->columns()[1].type, int(db::ado::Integer));
        QVERIFY(cursor->fetch());
        QCOMPARE((QVariantList{DemoFixture::value(cursor->cell(0)), DemoFixture::value(cursor->cell(1))}), returned);
        QVERIFY(!cursor->fetch());
        QCOMPARE(cursor->affectedRows(), qint64(1));
        QCOMPARE(DemoFixture::rows(*session_, QStringLiteral("select Alias, Quota from tbl_User where ObjectID = 'u3'")),
                 (QList<QVariantList>{returned}));
    }

    // Every resolution failure carries the same message, with the routine name in lower case
    // however the call spelled it.
    void refusals_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("message");

        const QString unresolved = QStringLiteral("Routine (csp_setalias) can not be resolved.");
        // An unknown parameter name makes the routine unresolved; it is not silently ignored.
        QTest::newRow("unknown parameter name") << "execute procedure csp_SetAlias(pObjectID='u3', pAlias='x', pColour='red')"
                                                << -674 << unresolved;
        // Only pObjectID is given, so pAlias has no default and must be supplied.
        QTest::newRow("required parameter left out") << "execute procedure csp_SetAlias(pObjectID='u3')" << -674 << unresolved;
        QTest::newRow("too many arguments") << "execute procedure csp_SetAlias('u3', 'x', 1, NULL, NULL, 6)" << -674
                                            << unresolved;
        // palias and pAlias name the same parameter because names ignore case, so this call passes
        // it twice and is refused.
        QTest::newRow("one parameter twice") << "execute procedure csp_SetAlias(pObjectID='u3', pAlias='x', palias='y')"
                                             << -674 << unresolved;
        QTest::newRow("text for a number") << "execute procedure csp_SetAlias(pObjectID='u3', pAlias='x', pQuota='many')"
                                           << -1213 << "A character to numeric conversion process failed.";
        // A nine-character alias is refused, which shows pAlias is declared shorter than nine
        // characters.
        QTest::newRow("value longer than its parameter")
            << "execute procedure csp_SetAlias(pObjectID='u3', pAlias='ninechars')" << -1279
            << "Value exceeds string column length.";
        QTest::newRow("bad date-time") << "execute procedure csp_SetAlias(pObjectID='u3', pAlias='x', pWhen='soon')"
                                       << -1262 << "Non-numeric character in datetime or interval.";
        // The quote in o'brien ends the literal early, so the rest of the call no longer parses.
        QTest::newRow("quote inside a value breaks the call")
            << "execute procedure csp_SetAlias( pObjectID='u3',pAlias='o'brien')" << -282
            << "Found a quote for which there is no matching quote.";
        QTest::newRow("unknown procedure") << "execute procedure csp_Missing()" << -674
                                           << "Routine (csp_missing) can not be resolved.";
        // The database qualifier makes the lookup happen in orviadyndb, where csp_SetAlias is not
        // found.
        QTest::newRow("procedure of another database") << "execute procedure orviadyndb:csp_SetAlias('u3', 'x')" << -674
                                                       << unresolved;
        QTest::newRow("refused by its body") << "execute procedure csp_SetAlias(pObjectID='u3', pAlias='boom')" << -746
                                             << "The alias boom is not allowed";
    }

    // u3's row is captured before the call so the final compare proves the refusal rolled back any
    // partial write. The boom row needs this most.
    void refusals()
    {
        QFETCH(QString, call);
        QFETCH(int, number);
        QFETCH(QString, message);
        const QList<QVariantList> before =
            DemoFixture::rows(*session_, QStringLiteral("select Alias, Quota from tbl_User where ObjectID = 'u3'"));
        const auto [gotNumber, gotMessage] = DemoFixture::refusal(*session_, call);
        QCOMPARE(gotNumber, long(number));
        QCOMPARE(gotMessage, message);
        // Nothing of a refused call stays behind.
        QCOMPARE(DemoFixture::rows(*session_, QStringLiteral("select Alias, Quota from tbl_User where ObjectID = 'u3'")),
                 before);
    }

    // Each declared type takes the value a caller writes for it, converted.
    void typesBind_data()
    {
        // argument is the literal exactly as it is written into the call. bound is the value
        // expected in echoed() after conversion, with integers widened to qint64.
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QVariant>("bound");

        QTest::newRow("INTEGER") << "pInteger" << "'42'" << QVariant(qint64(42));
        // -2147483647 is accepted, whereas typesRefuse shows 2147483648 refused with -1215.
        QTest::newRow("INTEGER at its edge") << "pInteger" << "-2147483647" << QVariant(qint64(-2147483647));
        QTest::newRow("SMALLINT") << "pSmall" << "'-7'" << QVariant(qint64(-7));
        QTest::newRow("INT8") << "pBig" << "'5000000000'" << QVariant(qint64(5000000000));
        QTest::newRow("BOOLEAN t") << "pFlag" << "'t'" << QVariant(true);
        QTest::newRow("BOOLEAN 0") << "pFlag" << "'0'" << QVariant(false);
        // This row names pName only. typesBind switches to pFlag for it, so the expected true is
        // pFlag's declared default.
        QTest::newRow("BOOLEAN default") << "pName" << "'x'" << QVariant(true);
        QTest::newRow("DECIMAL") << "pAmount" << "'12.5'" << QVariant(12.5);
        // A scale of 2 rounds 999.994 to 999.99, which still fits a precision of 5.
        QTest::newRow("DECIMAL rounded to its scale") << "pAmount" << "'999.994'" << QVariant(999.99);
        QTest::newRow("CHAR") << "pKey" << "'#'" << QVariant(QStringLiteral("#"));
        // The doubled quote inside the literal binds as a single quote.
        QTest::newRow("VARCHAR with a quote") << "pName" << "'o''brien'" << QVariant(QStringLiteral("o'brien"));
        QTest::newRow("LVARCHAR") << "pText" << QStringLiteral("'%1'").arg(QString(2000, u'a'))
                                  << QVariant(QString(2000, u'a'));
        QTest::newRow("DATETIME") << "pWhen" << "'2024-03-01 08:00:00'" << QVariant(QStringLiteral("2024-03-01 08:00:00"));
        QTest::newRow("DATE") << "pDay" << "'2024-03-01'" << QVariant(QStringLiteral("2024-03-01"));
        // The mm/dd/yyyy form is converted, so 03/01/2024 binds as 2024-03-01.
        QTest::newRow("DATE as the server writes it") << "pDay" << "'03/01/2024'" << QVariant(QStringLiteral("2024-03-01"));
        QTest::newRow("NULL") << "pInteger" << "NULL" << QVariant();
    }

    // The call binds a single named argument, and the parameter's value is then taken from
    // everything csp_Echo recorded.
    void typesBind()
    {
        QFETCH(QString, parameter);
        QFETCH(QString, argument);
        QFETCH(QVariant, bound);
        echoed().clear();
        session_->execute(QStringLiteral("execute procedure csp_Echo(%1=%2)").arg(parameter, argument), 5);
        const QString wanted = QString::fromLatin1(QTest::currentDataTag()) == u"BOOLEAN default"
                                   ? QStringLiteral("pFlag") : parameter;
        // If wanted is absent from echoed(), got stays an int QVariant. The compare then fails
        // rather than passing the NULL row by matching its empty QVariant.
        QVariant got(QMetaType::fromType<int>()); // never what a row expects
        for (const demo::ProcedureArgument &echo : echoed()) {
            if (echo.name == wanted)
                got = echo.value;
        }
        // Dates and times may be recorded as non-string types. Turning them into text and
        // replacing T with a space lets 2024-03-01T08:00:00 equal the expected 2024-03-01
        // 08:00:00.
        if (bound.typeId() == QMetaType::QString && got.typeId() != QMetaType::QString)
            got = got.toString().replace(u'T', u' ');
        QCOMPARE(got, bound);
    }

    // Only the error number is checked here; the message is not.
    void typesRefuse_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("number");

        QTest::newRow("INTEGER too large") << "pInteger=2147483648" << -1215;
        // 32768 is one more than the largest SMALLINT, 32767.
        QTest::newRow("SMALLINT too large") << "pSmall=32768" << -1214;
        QTest::newRow("INT8 not a number") << "pBig='many'" << -1213;
        QTest::newRow("BOOLEAN neither") << "pFlag='maybe'" << -1260;
        // DECIMAL(5, 2) stores 1000 as 1000.00, which needs six digits, one more than its
        // precision of 5.
        QTest::newRow("DECIMAL beyond its precision") << "pAmount=1000" << -1226;
        QTest::newRow("CHAR too long") << "pKey='ab'" << -1279;
        QTest::newRow("LVARCHAR beyond its length") << QStringLiteral("pText='%1'").arg(QString(2049, u'a')) << -1279;
        QTest::newRow("DATE not a date") << "pDay='soon'" << -1218;
    }

    void typesRefuse()
    {
        QFETCH(QString, argument);
        QFETCH(int, number);
        QCOMPARE(DemoFixture::refusal(*session_, QStringLiteral("execute procedure csp_Echo(%1)").arg(argument)).first,
                 long(number));
    }

    // The same -674 and lower-cased name must come back whether or not an argument is passed.
    void sourceWithoutBodyIsRefusedAsMissing()
    {
        // Whatever the arguments, never a quiet success that changed nothing.
        for (const QString &call : {QStringLiteral("execute procedure csp_Nothing(pA=1)"),
                                    QStringLiteral("execute procedure csp_Nothing()")}) {
            // make_pair with -674L builds the same long and QString pair that refusal returns, so
            // the two compare directly.
            QCOMPARE(DemoFixture::refusal(*session_, call),
                     std::make_pair(-674L, QStringLiteral("Routine (csp_nothing) can not be resolved.")));
        }
    }

    // Sources without a body are carried out statement by statement; a
    // refused one leaves nothing behind.
    void interpreted_data()
    {
        // placesAdded is how much the tbl_Location count must grow. Only fn_NewObjectID's row adds
        // a place, and every refused row must add none.
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("expected"); // rows, or "refused N: message"
        QTest::addColumn<int>("placesAdded");

        QTest::newRow("WHILE and LET") << "execute function csp_Sum(4)" << "10" << 0;
        QTest::newRow("WHILE never entered") << "execute function csp_Sum(0)" << "0" << 0;
        QTest::newRow("IF") << "execute function csp_Sign(-1.5)" << "negative" << 0;
        QTest::newRow("ELIF") << "execute function csp_Sign(0)" << "zero" << 0;
        QTest::newRow("ELSE") << "execute function csp_Sign(3)" << "positive" << 0;
        QTest::newRow("RAISE, a quote in the message")
            << "execute procedure csp_Refuse('o''brien')" << "refused -746: Not o'brien, ever" << 0;
        QTest::newRow("RAISE of another error") << "execute procedure csp_Refuse('x', -1213)"
                                                << "refused -1213: A character to numeric conversion process failed." << 0;
        QTest::newRow("SELECT INTO, NVL") << "execute function csp_UserOf('u1')" << "anna,100" << 0;
        // With no row found, the alias falls back to nobody and the quota stays null. joined
        // prints that null as <null>.
        QTest::newRow("SELECT INTO without a row") << "execute function csp_UserOf('none')" << "nobody,<null>" << 0;
        QTest::newRow("SELECT INTO of more than one row") << "execute function csp_AnyUser()"
                                                          << "refused -284: A subquery has returned not exactly one row." << 0;
        QTest::newRow("DBINFO after UPDATE") << "execute function csp_SetQuotas('carl', 9)" << "2" << 0;
        // The argument contains an OR clause, but a count of 1 shows it was bound as a single
        // string and matched nothing extra.
        QTest::newRow("a value is bound, never spliced")
            << "execute function csp_SetQuotas('x'' OR Alias <> ''y', 9)" << "1" << 0;
        QTest::newRow("EXECUTE FUNCTION INTO and a call in LET") << "execute function csp_Nested(3)" << "21" << 0;
        // The new id is 36 characters long. Bra is Branch cut to the length of the CHAR variable,
        // and one location is added.
        QTest::newRow("fn_NewObjectID, a CHAR variable cut to its length")
            << "execute function csp_NewPlace('Branch')" << "36,Bra" << 1;
        QTest::newRow("a call of a missing routine")
            << "execute procedure csp_CallsMissing('x')" << "refused -674: Routine (csp_notthere) can not be resolved." << 0;
        // Endless recursion ends in -674 naming the routine itself, rather than hanging the test.
        QTest::newRow("endless recursion") << "execute procedure csp_Forever('loop')"
                                           << "refused -674: Routine (csp_forever) can not be resolved." << 0;
    }

    // The place count is read before and after the call, so a call that adds a location and is
    // then refused would show up as a mismatch. A db::Error becomes text of the form refused N:
    // message so that it compares like an ordinary result.
    void interpreted()
    {
        QFETCH(QString, call);
        QFETCH(QString, expected);
        QFETCH(int, placesAdded);
        const QString places = QStringLiteral("select count(*) from tbl_Location");
        const qint64 before = DemoFixture::rows(*session_, places)[0][0].toLongLong();
        QString got;
        try {
            got = DemoFixture::joined(DemoFixture::rows(*session_, call));
        } catch (const db::Error &error) {
            got = QStringLiteral("refused %1: %2").arg(error.number()).arg(error.description());
        }
        QCOMPARE(got, expected);
        QCOMPARE(DemoFixture::rows(*session_, places)[0][0].toLongLong(), before + placesAdded);
    }

private:
    // The fixture is created once in initTestCase, and every slot relies on its data.
    std::unique_ptr<DemoFixture> fixture_;
    // session_ is opened on the fixture and shared by every slot, so state left by one slot
    // carries into the next.
    std::unique_ptr<db::Session> session_;
};

KASKEL_TEST(DemoProcedureTest)
#include "tst_demoprocedures.moc"
