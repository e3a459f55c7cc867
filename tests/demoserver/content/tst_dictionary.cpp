#include "contenttest.h"
#include "procedureheader.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <pugixml.hpp>

#include <memory>

// The data dictionary files of the demo schema: they load the way the program
// loads them, describe every table and view, and every reference in them
// leads somewhere.
class DictionaryTest final : public ContentTest {
    Q_OBJECT

private slots:
    void filesDescribeTheSchema_data();
    void filesDescribeTheSchema();
    void referencesLeadSomewhere_data();
    void referencesLeadSomewhere();
    void proceduresMatchTheirSources_data();
    void proceduresMatchTheirSources();
    void lookupPathsFindTheirElements_data();
    void lookupPathsFindTheirElements();
    void customTypesOfEveryKind();

private:
    // Shared by the _data functions so the schema, reference and procedure tests run over the same
    // four file and database pairs.
    void addDatabases();
    // The file lower-cased and parsed, as the program loads it.
    static bool load(const QString &file, pugi::xml_document &document);

};

namespace {

// A missing attribute reads as pugixml's empty value, so callers test for absence with isEmpty.
QString attribute(const pugi::xml_node &node, const char *name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

// The returned bytes live until the end of the calling expression, long enough for constData to be
// passed to pugixml.
QByteArray path(const QString &text)
{
    return text.toUtf8();
}

} // namespace

// Returns false when the file is already all lower case or does not parse.
bool DictionaryTest::load(const QString &file, pugi::xml_document &document)
{
    const QString raw = ContentFixture::readText(ContentFixture::assetPath(QStringLiteral("DataDictionary/QTR90/") + file));
    // Real files are written in mixed case; the program lower-cases them first.
    if (raw == raw.toLower())
        return false;
    // Lower-casing covers values as well as tags, so names, types and expected values compared
    // below are lower case too.
    const QByteArray text = raw.toLower().toUtf8();
    return document.load_buffer(text.constData(), static_cast<size_t>(text.size()));
}

void DictionaryTest::addDatabases()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("database");
    QTest::newRow("directory") << "OrviaDirDB.xml" << "orviadirdb";
    QTest::newRow("dynamic") << "OrviaDynDB.xml" << "orviadyndb";
    QTest::newRow("mailbox store") << "OrviaMbxDB.xml" << "orviambxdb1";
    QTest::newRow("report") << "OrviaRptDB.xml" << "orviarptdb";
}

void DictionaryTest::filesDescribeTheSchema_data()
{
    addDatabases();
}

// Every table and view of the database has an entry and the entries name
// nothing else; table entries list the columns with their declared types.
void DictionaryTest::filesDescribeTheSchema()
{
    QFETCH(QString, file);
    QFETCH(QString, database);
    pugi::xml_document document;
    QVERIFY(load(file, document));
    const Session &session = fixture().all();

    QSet<QString> described;
    for (const char *kind : {"table", "view"}) {
        for (const pugi::xpath_node &entry :
             document.select_nodes(path(QStringLiteral("orviadatadictionary/%1s/%1").arg(QLatin1String(kind))).constData())) {
            const QString name = attribute(entry.node(), "name");
            QVERIFY2(!described.contains(name), qPrintable(name));
            described.insert(name);
            QVERIFY2(!attribute(entry.node(), "description").isEmpty(), qPrintable(name));
        }
    }
    QSet<QString> schema;
    // Names are lower-cased to match the dictionary; every table and view sqlite_master lists for
    // the database must be described.
    for (const QString &name : session.column(
             QStringLiteral("SELECT lower(name) FROM %1.sqlite_master WHERE type IN ('table', 'view')").arg(database)))
        schema.insert(name);
    // Set equality fails both on a missing entry and on an entry that names nothing in the schema.
    QCOMPARE(described, schema);

    for (const pugi::xpath_node &table : document.select_nodes("orviadatadictionary/tables/table")) {
        const QString name = attribute(table.node(), "name");
        QStringList declared;
        // Declared columns come in declaration order as "name|type", e.g. "fullname|varchar(255)";
        // the listed side builds the same form from datatype plus "(length)" when a length is
        // given.
        for (const QString &row : session.rows(QStringLiteral("SELECT lower(name), lower(type) FROM pragma_table_info('%1', '%2')")
                                                   .arg(name, database)))
            declared << row;
        QStringList listed;
        for (const pugi::xml_node &column : table.node().child("columns").children("column")) {
            const QString length = attribute(column, "length");
            listed << attribute(column, "name") + QLatin1Char('|') + attribute(column, "datatype")
                          + (length.isEmpty() ? QString() : QLatin1Char('(') + length + QLatin1Char(')'));
            QVERIFY2(!attribute(column, "description").isEmpty(), qPrintable(name + listed.back()));
        }
        // A list comparison, so the dictionary must also list columns in declaration order.
        QCOMPARE(listed, declared);
    }
}

void DictionaryTest::referencesLeadSomewhere_data()
{
    addDatabases();
}

void DictionaryTest::referencesLeadSomewhere()
{
    QFETCH(QString, file);
    QFETCH(QString, database);
    pugi::xml_document document;
    QVERIFY(load(file, document));
    const Session &session = fixture().all();
    // Both helpers put names straight into SQL text and require a count of exactly 1; hasColumn
    // looks only in the file's own database.
    const auto hasColumn = [&](const QString &object, const QString &column) {
        return session.count(QStringLiteral("SELECT count(*) FROM pragma_table_info('%1', '%2') WHERE lower(name) = '%3'")
                                 .arg(object, database, column))
               == 1;
    };
    const auto exists = [&](const QString &object) {
        return session.count(QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE lower(name) = '%2'").arg(database, object)) == 1;
    };
    QSet<QString> customTypes;
    // Custom type names defined in this file; column references are checked against this set only.
    for (const pugi::xpath_node &type : document.select_nodes("orviadatadictionary/customtypes/customtype"))
        customTypes.insert(attribute(type.node(), "name"));

    QStringList broken;
    int links = 0;
    for (const pugi::xpath_node &table : document.select_nodes("orviadatadictionary/tables/table")) {
        const QString name = attribute(table.node(), "name");
        for (const pugi::xml_node &link : table.node().child("links").children("link")) {
            ++links;
            const QString column = attribute(link, "objectid");
            const QString target = attribute(link.child("linkdata"), "table");
            // A link is broken if its column is missing, its target table or view is absent from
            // this database, or the column name lacks "objectid"; callhandlerobjectid passes that
            // last test.
            if (!hasColumn(name, column) || !exists(target) || !column.contains(QLatin1String("objectid")))
                broken << name + QLatin1Char('.') + column + QStringLiteral(" -> ") + target;
        }
        for (const pugi::xml_node &column : table.node().child("columns").children("column")) {
            const QString type = attribute(column, "customtype");
            // Only columns that name a custom type are checked, and the type must be defined in
            // the same file.
            if (!type.isEmpty() && !customTypes.contains(type))
                broken << name + QLatin1Char('.') + attribute(column, "name") + QStringLiteral(" custom type ") + type;
        }
    }
    int viewColumns = 0;
    for (const pugi::xpath_node &view : document.select_nodes("orviadatadictionary/views/view")) {
        const QString name = attribute(view.node(), "name");
        const QString reftable = attribute(view.node(), "reftable");
        // A view must name a reftable that exists in this database.
        if (reftable.isEmpty() || !exists(reftable))
            broken << name + QStringLiteral(" reftable ") + reftable;
        for (const pugi::xml_node &column : view.node().child("columns").children("column")) {
            ++viewColumns;
            const QString own = attribute(column, "name");
            if (!hasColumn(name, own))
                broken << name + QLatin1Char('.') + own;
            const QString reference = attribute(column, "tablecolumnref");
            // A view column without a source reference must carry its own description and
            // datatype.
            if (reference.isEmpty()) {
                if (attribute(column, "description").isEmpty() || attribute(column, "datatype").isEmpty())
                    broken << name + QLatin1Char('.') + own + QStringLiteral(" undescribed");
                continue;
            }
            // The reference splits at the first dot: tbl_user.objectid gives table tbl_user and
            // column objectid; the source must be a tbl_ table, not a view.
            const QString table = reference.section(QLatin1Char('.'), 0, 0);
            const QString source = reference.section(QLatin1Char('.'), 1);
            if (!table.startsWith(QLatin1String("tbl_")) || !hasColumn(table, source))
                broken << name + QLatin1Char('.') + own + QStringLiteral(" -> ") + reference;
        }
    }
    // Broken references are collected rather than failing on the first, so one failure lists them
    // all.
    QCOMPARE(broken, QStringList());
    // Guards against the view loop passing with no columns checked at all.
    QVERIFY(viewColumns > 0);
    // Only the directory file is required to hold more than 100 links.
    if (database == QLatin1String("orviadirdb"))
        QVERIFY(links > 100);
}

void DictionaryTest::proceduresMatchTheirSources_data()
{
    addDatabases();
}

// One entry per procedure source, one parameter entry per parameter of the
// header, looked up the way the stored procedure window looks them up.
void DictionaryTest::proceduresMatchTheirSources()
{
    QFETCH(QString, file);
    QFETCH(QString, database);
    pugi::xml_document document;
    QVERIFY(load(file, document));
    // All mailbox stores share the procedure folder orviambxdb.
    const QString folder = database.startsWith(QLatin1String("orviambxdb")) ? QStringLiteral("orviambxdb") : database;
    const QDir sources(ContentFixture::assetPath(QStringLiteral("demo/procedures/") + folder));
    QSet<QString> fromSources;
    for (const QString &source : sources.entryList({QStringLiteral("*.spl")}, QDir::Files)) {
        // The .spl file's base name, lower-cased, is the procedure name the dictionary must list
        // with a description and an exceptionlist element.
        const QString name = QFileInfo(source).completeBaseName().toLower();
        fromSources.insert(name);
        const QString base = QStringLiteral("orviadatadictionary/storedprocs/storedproc[@name='%1']").arg(name);
        const pugi::xml_node entry = document.select_node(path(base).constData()).node();
        QVERIFY2(entry, qPrintable(name));
        QVERIFY(!attribute(entry, "description").isEmpty());
        QVERIFY2(document.select_node(path(base + QStringLiteral("/exceptionlist")).constData()), qPrintable(name));
        QString error;
        QStringList parameters;
        // The header is read as the stored procedure window reads it; any parse message fails the
        // test.
        for (const HeaderParameter &parameter : readHeader(ContentFixture::readText(sources.filePath(source)), &error))
            parameters << parameter.name;
        QVERIFY2(error.isEmpty(), qPrintable(error));
        int entries = 0;
        for (const pugi::xml_node &parameter : entry.child("params").children("param")) {
            Q_UNUSED(parameter);
            ++entries;
        }
        // Counts must match, so an extra dictionary parameter with no header counterpart fails
        // too.
        QCOMPARE(entries, parameters.size());
        for (const QString &parameter : parameters) {
            // The key is "@" plus the name after its first character, lower-cased: @AuditAlias
            // becomes @auditalias.
            const QString key = QLatin1Char('@') + parameter.mid(1).toLower();
            const pugi::xml_node element =
                document.select_node(path(base + QStringLiteral("/params/param[@name='%1']").arg(key)).constData()).node();
            QVERIFY2(element, qPrintable(name + QLatin1Char(' ') + key));
            const QString table = attribute(element, "reftable");
            // A parameter that names a reftable must name a refcolumn present in that table's
            // dictionary entry.
            if (!table.isEmpty()) {
                QVERIFY2(document.select_node(path(QStringLiteral("orviadatadictionary/tables/table[@name='%1']/columns/column[@name='%2']")
                                                        .arg(table, attribute(element, "refcolumn")))
                                                  .constData()),
                         qPrintable(name + QLatin1Char(' ') + key));
            }
        }
    }
    QSet<QString> described;
    for (const pugi::xpath_node &entry : document.select_nodes("orviadatadictionary/storedprocs/storedproc"))
        described.insert(attribute(entry.node(), "name"));
    // Set equality, so a listed procedure with no source file fails as well.
    QCOMPARE(described, fromSources);
}

void DictionaryTest::lookupPathsFindTheirElements_data()
{
    // Each row gives an XPath, the attribute to read on the node it finds and the expected value,
    // all lower case because load lower-cases the file.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QString>("attributeName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("view column source")
        << "OrviaDirDB.xml" << "orviadatadictionary/views/view[@name='vw_subscriber']/columns/column[@name='objectid']"
        << "tablecolumnref" << "tbl_user.objectid";
    // Here the view column's name differs from the table column it comes from.
    QTest::newRow("renamed view column")
        << "OrviaDirDB.xml"
        << "orviadatadictionary/views/view[@name='vw_callhandler']/columns/column[@name='recipient_subscriberobjectid']"
        << "tablecolumnref" << "tbl_callhandler.recipient_globaluserobjectid";
    QTest::newRow("link to a view")
        << "OrviaDirDB.xml" << "orviadatadictionary/tables/table[@name='tbl_menuentry']/links/link[@objectid='callhandlerobjectid']/linkdata"
        << "table" << "vw_callhandler";
    QTest::newRow("link to the greeting table")
        << "OrviaDirDB.xml" << "orviadatadictionary/tables/table[@name='tbl_greetingstreamfile']/links/link[@objectid='callhandlerobjectid']/linkdata"
        << "table" << "tbl_greeting";
    QTest::newRow("view presents a table")
        << "OrviaDirDB.xml" << "orviadatadictionary/views/view[@name='vw_subscriber']" << "reftable" << "tbl_usersubscriber";
    QTest::newRow("column custom type")
        << "OrviaDirDB.xml" << "orviadatadictionary/tables/table[@name='tbl_greeting']/columns/column[@name='greetingtype']"
        << "customtype" << "greetingtype";
    QTest::newRow("deprecated column")
        << "OrviaDirDB.xml" << "orviadatadictionary/tables/table[@name='tbl_alias']/columns/column[@name='object_userobjectid']"
        << "deprecated" << "1";
    QTest::newRow("private table")
        << "OrviaDirDB.xml" << "orviadatadictionary/tables/table[@name='tbl_treecontrolnode']" << "private" << "1";
    QTest::newRow("obsolete view")
        << "OrviaDirDB.xml" << "orviadatadictionary/views/view[@name='vw_dialogictone']" << "obsolete" << "1";
    QTest::newRow("audit parameter")
        << "OrviaDirDB.xml" << "orviadatadictionary/storedprocs/storedproc[@name='csp_usercreate']/params/param[@name='@auditalias']"
        << "name" << "@auditalias";
    QTest::newRow("parameter described by a column")
        << "OrviaDirDB.xml" << "orviadatadictionary/storedprocs/storedproc[@name='csp_configurationmodifylong']/params/param[@name='@fullname']"
        << "refcolumn" << "fullname";
    QTest::newRow("mailbox store message")
        << "OrviaMbxDB.xml" << "orviadatadictionary/tables/table[@name='tbl_message']/columns/column[@name='seen']"
        << "datatype" << "boolean";
}

void DictionaryTest::lookupPathsFindTheirElements()
{
    QFETCH(QString, file);
    QFETCH(QString, lookup);
    QFETCH(QString, attributeName);
    QFETCH(QString, expected);
    pugi::xml_document document;
    QVERIFY(load(file, document));
    const pugi::xml_node node = document.select_node(path(lookup).constData()).node();
    QVERIFY(node);
    // An attribute the node lacks reads as empty and so fails against any non-empty expected
    // value.
    QCOMPARE(attribute(node, attributeName.toUtf8().constData()), expected);
}

void DictionaryTest::customTypesOfEveryKind()
{
    pugi::xml_document document;
    QVERIFY(load(QStringLiteral("OrviaDirDB.xml"), document));
    QSet<QString> kinds;
    for (const pugi::xpath_node &restriction :
         document.select_nodes("orviadatadictionary/customtypes/customtype/restrictions/restriction")) {
        const pugi::xml_node node = restriction.node();
        const QString kind = attribute(node, "type");
        kinds.insert(kind);
        // Length and integer restrictions need min and max, regex needs an expression and a
        // description, and any other kind must be an enumeration holding at least one value.
        if (kind == QLatin1String("length") || kind == QLatin1String("integer")) {
            QVERIFY(!attribute(node, "min").isEmpty());
            QVERIFY(!attribute(node, "max").isEmpty());
        } else if (kind == QLatin1String("regex")) {
            QVERIFY(!attribute(node, "expression").isEmpty());
            QVERIFY(!attribute(node, "description").isEmpty());
        } else {
            QCOMPARE(kind, QStringLiteral("enumeration"));
            QVERIFY(node.child("values").child("value"));
        }
    }
    // All four kinds must occur at least once in the directory file.
    QCOMPARE(kinds, (QSet<QString>{QStringLiteral("length"), QStringLiteral("integer"), QStringLiteral("regex"),
                                  QStringLiteral("enumeration")}));
    // Enumeration values are read in document order, walking the siblings.
    QStringList values;
    // Walks from the first value of greetingtype through next_sibling, so values are read in
    // document order.
    for (pugi::xml_node value = document.select_node("orviadatadictionary/customtypes/customtype[@name='greetingtype']"
                                                     "/restrictions/restriction/values/value").node();
         value; value = value.next_sibling())
        values << attribute(value, "value");
    // The greetingtype enumeration must hold 0 through 6 in that order.
    QCOMPARE(values, (QStringList{"0", "1", "2", "3", "4", "5", "6"}));
}

KASKEL_TEST(DictionaryTest)
#include "tst_dictionary.moc"
