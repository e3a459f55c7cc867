/*
 * Reads the configuration view once into Node records, splitting each "|"-joined row back into
 * fields, and checks the tree's shape, its typed value columns and the XML configuration
 * dictionary against them. typeWord derives the word shown for a value from which typed column is
 * filled, unless the type code has a fixed word. rootComesFirst and
 * valueColumnMatchesTheFilledColumn query the view directly; the other tests read nodes_, so
 * initTestCase must fill it first.
 */
#include "contenttest.h"
#include "support/testregistry.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>

#include <pugixml.hpp>

#include <memory>

// The configuration tree and the configuration dictionary that describes it.
class ConfigurationTest final : public ContentTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void rootComesFirst();
    void treeHangsTogether();
    void foldersGoFourLevelsDeep();
    void valuesCoverEveryTypeWord();
    void valueColumnMatchesTheFilledColumn();
    void dictionaryDescribesEveryValue();

private:
    // One row of vw_Configuration: id and parent as text, with "<null>" for the root's parent;
    // type is the Type code, folder is HasChildNodes equal to 1, and filled counts the non-null
    // typed value columns.
    struct Node {
        QString id, parent, name, fullName, typeWord;
        int type = 0;
        bool folder = false;
        int filled = 0;
    };
    // The word the configuration window shows in its Type column.
    static QString typeWord(const QStringList &values, int type);

    QList<Node> nodes_;
};

// Takes the first non-null column in the order Bool, Date, Float, GUID, Long, String, the same
// order the initTestCase query selects them, or "(none)" if all are null. A type code found in
// codeWords wins over the column: type 3 with only ValueString filled gives "Long", type 1 gives
// "{NULL}", and a code absent from the map with ValueFloat filled gives "Float".
QString ConfigurationTest::typeWord(const QStringList &values, int type)
{
    static const QStringList columnWords = {QStringLiteral("Bool"), QStringLiteral("Date"), QStringLiteral("Float"),
                                            QStringLiteral("GUID"), QStringLiteral("Long"), QStringLiteral("String")};
    static const QHash<int, QString> codeWords = {{1, QStringLiteral("{NULL}")}, {3, QStringLiteral("Long")},
                                                  {7, QStringLiteral("Date")},   {8, QStringLiteral("String")},
                                                  {11, QStringLiteral("Bool")},  {88, QStringLiteral("GUID")}};
    QString word = QStringLiteral("(none)");
    for (int index = 0; index < values.size(); ++index) {
        // Compares against the null marker rows writes, so values must come from rows, not column.
        if (values[index] != QLatin1String("<null>")) {
            word = columnWords[index];
            break;
        }
    }
    return codeWords.value(type, word);
}

void ConfigurationTest::initTestCase()
{
    ContentTest::initTestCase();
    if (QTest::currentTestFailed())
        return;
    for (const QString &row : fixture().all().rows(QStringLiteral(
             "SELECT ObjectID, ParentID, Name, FullName, Type, HasChildNodes, ValueBool, ValueDate, ValueFloat, "
             "ValueGUID, ValueLong, ValueString FROM orviadirdb.vw_Configuration"))) {
        const QStringList fields = row.split(QLatin1Char('|'));
        // Field positions follow the SELECT list: 0 to 5 are ObjectID through HasChildNodes and 6
        // onward are the six value columns; a null Type reads as "<null>", which toInt turns into
        // 0.
        Node node{fields[0], fields[1], fields[2], fields[3], {}, fields[4].toInt(), fields[5] == QLatin1String("1")};
        const QStringList values = fields.mid(6);
        // filled drives the folder and leaf checks below: folders need 0, leaves at most 1.
        node.filled = static_cast<int>(std::count_if(values.begin(), values.end(),
                                                     [](const QString &value) { return value != QLatin1String("<null>"); }));
        node.typeWord = typeWord(values, node.type);
        nodes_ << node;
    }
    // Keeps an empty or nearly empty view from letting the later loops pass without checking
    // anything.
    QVERIFY(nodes_.size() > 100);
}

// The window takes the first folder row the view returns as the root.
void ConfigurationTest::rootComesFirst()
{
    // No ORDER BY is given, so the view's own row order decides which folder comes first.
    const QStringList folders = fixture().all().rows(
        QStringLiteral("SELECT FullName, ParentID FROM orviadirdb.vw_Configuration WHERE Type=1"));
    QVERIFY(!folders.isEmpty());
    // The first folder must be System with a null parent.
    QCOMPARE(folders.front(), QStringLiteral("System|<null>"));
}

void ConfigurationTest::treeHangsTogether()
{
    QHash<QString, Node> byId;
    QSet<QString> fullNames;
    QSet<QString> parents;
    for (const Node &node : std::as_const(nodes_)) {
        byId.insert(node.id, node);
        // FullName must be unique, since the parent checks and the dictionary lookup are keyed on
        // it.
        QVERIFY2(!fullNames.contains(node.fullName), qPrintable(node.fullName));
        fullNames.insert(node.fullName);
        parents.insert(node.parent);
    }
    for (const Node &node : std::as_const(nodes_)) {
        // System is the only node checked for a null parent; every other node's parent id must be
        // present in the view.
        if (node.fullName == QLatin1String("System")) {
            QCOMPARE(node.parent, QStringLiteral("<null>"));
            continue;
        }
        QVERIFY2(byId.contains(node.parent), qPrintable(node.fullName));
        const Node &parent = byId[node.parent];
        QVERIFY2(parent.folder, qPrintable(node.fullName));
        // A node named Port under the folder System.Notification.Smtp must have FullName
        // System.Notification.Smtp.Port.
        QCOMPARE(node.fullName, parent.fullName + QLatin1Char('.') + node.name);
        // A folder has children and holds no value; a value has neither.
        QCOMPARE(node.folder, parents.contains(node.id));
        // Folders must carry type code 1, which typeWord maps to "{NULL}".
        if (node.folder) {
            QCOMPARE(node.type, 1);
            QCOMPARE(node.filled, 0);
        }
    }
}

void ConfigurationTest::foldersGoFourLevelsDeep()
{
    // Depth is the number of dots in FullName, so System.A.B.C.D has depth 4.
    qsizetype deepest = 0;
    for (const Node &node : std::as_const(nodes_)) {
        if (node.folder)
            deepest = std::max(deepest, node.fullName.count(QLatin1Char('.')));
    }
    QVERIFY2(deepest >= 4, qPrintable(QString::number(deepest)));
}

void ConfigurationTest::valuesCoverEveryTypeWord()
{
    QSet<QString> words;
    int empty = 0;
    for (const Node &node : std::as_const(nodes_)) {
        if (node.folder)
            continue;
        words.insert(node.typeWord);
        // A leaf may fill at most one typed column, which makes typeWord's first-filled pick the
        // only filled one.
        QVERIFY2(node.filled <= 1, qPrintable(node.fullName));
        if (node.filled == 0)
            ++empty;
    }
    // Every word typeWord can return, both fallbacks included, must occur on at least one leaf.
    for (const char *word : {"Bool", "Date", "Float", "GUID", "Long", "String", "{NULL}", "(none)"})
        QVERIFY2(words.contains(QLatin1String(word)), word);
    // At least three leaves have no typed column filled.
    QVERIFY(empty >= 3);
}

// Programs that read one setting by name get its value as text.
void ConfigurationTest::valueColumnMatchesTheFilledColumn()
{
    // For each leaf, Value must equal the first non-null typed column in String, Long, GUID,
    // Float, Date, Bool order, cast to text; a null Value and all-null columns both compare as
    // empty. The names of leaves that differ are collected, and the list must be empty.
    const QStringList mismatches = fixture().all().column(QStringLiteral(
        "SELECT FullName FROM orviadirdb.vw_Configuration WHERE HasChildNodes = 0 AND "
        "coalesce(Value, '') <> CAST(coalesce(ValueString, ValueLong, ValueGUID, ValueFloat, ValueDate, ValueBool, '') AS TEXT)"));
    QCOMPARE(mismatches, QStringList());
    // One known setting is checked for its exact text.
    QCOMPARE(fixture().all().value(QStringLiteral(
                 "SELECT Value FROM orviadirdb.vw_Configuration WHERE FullName = 'System.Notification.Smtp.Port'")),
             QStringLiteral("25"));
}

// For each leaf, the dotted name becomes an XPath below the QTR2.0 product, one Node step per
// component after System; the element found must carry the same type word, non-empty text and
// default, min and max attributes.
void ConfigurationTest::dictionaryDescribesEveryValue()
{
    // Read the way the configuration window reads it: from "<?xml" on, without the document type.
    QString text = ContentFixture::readText(ContentFixture::assetPath(QStringLiteral("DataDictionary/QTR90/OrviaConfigurationData.xml")));
    // The file must have content before the declaration, which the following mid call drops.
    QVERIFY(!text.startsWith(QLatin1String("<?xml")));
    text = text.mid(text.indexOf(QLatin1String("<?xml"), 0, Qt::CaseInsensitive));
    const QString doctype = QStringLiteral("<!DOCTYPE OrviaConfigurationData SYSTEM \"OrviaConfigurationData.dtd\"[]>");
    QVERIFY(text.contains(doctype));
    // The DTD file is only checked to exist; it is not given to the parser.
    text.remove(doctype, Qt::CaseInsensitive);
    QVERIFY(QFile::exists(ContentFixture::assetPath(QStringLiteral("DataDictionary/QTR90/OrviaConfigurationData.dtd"))));
    pugi::xml_document document;
    const QByteArray bytes = text.toUtf8();
    QVERIFY(document.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size())));

    // Settings the tree holds that the dictionary must not describe; finding an element for one
    // fails the test.
    const QStringList undocumented = {QStringLiteral("System.Conversations.Caller.Reserved")};
    QSet<QString> described;
    for (const Node &node : std::as_const(nodes_)) {
        if (node.folder)
            continue;
        QString path = QStringLiteral("OrviaConfigurationData/Product[@name='QTR2.0']");
        // System.A.B gives Node[@name='A']/Node[@name='B'], since the product element stands for
        // System itself.
        for (const QString &component : node.fullName.split(QLatin1Char('.')).mid(1))
            path += QStringLiteral("/Node[@name='%1']").arg(component);
        const pugi::xml_node element = document.select_node(path.toUtf8().constData()).node();
        if (undocumented.contains(node.fullName)) {
            QVERIFY2(!element, qPrintable(node.fullName));
            continue;
        }
        QVERIFY2(element, qPrintable(node.fullName));
        QCOMPARE(QString::fromUtf8(element.attribute("type").value()), node.typeWord);
        QVERIFY2(!QString::fromUtf8(element.child_value()).trimmed().isEmpty(), qPrintable(node.fullName));
        // pugixml's attribute tests for presence, so these attributes may hold empty values.
        for (const char *attribute : {"default", "min", "max"})
            QVERIFY2(element.attribute(attribute), attribute);
        described.insert(node.fullName);
    }
    // Nothing is described that the tree does not hold.
    int leaves = 0;
    // Every Node with a type attribute anywhere in the document is counted, so an entry that
    // matches no leaf makes the totals differ.
    for (const pugi::xpath_node &leaf : document.select_nodes("//Node[@type]")) {
        Q_UNUSED(leaf);
        ++leaves;
    }
    QCOMPARE(leaves, described.size());
}

KASKEL_TEST(ConfigurationTest)
#include "tst_configuration.moc"
