/*
 * Table-driven checks of two parsers. One turns a single command-line text into product switches.
 * The other splits an argument list into demo, help and version flags, the remaining text and an
 * error message. Each *_data slot supplies rows that its matching slot reads with QFETCH and
 * compares field by field.
 */
#include "app/commandline.h"
#include "support/testregistry.h"

#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void switches_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("fetchItemShown");
        QTest::addColumn<bool>("systemDatabasesShown");

        QTest::newRow("none: initial menus") << "" << false << true << false;
        QTest::newRow("edit alone hides the fetch item") << "/Edit" << true << false << false;
        QTest::newRow("system tables in lower case") << "/showsystables" << false << false << true;
        // Matching ignores both case and order, and the unrelated word foo changes nothing.
        QTest::newRow("all three in any order and case")
            << "/SHOWSYSTABLES foo /fetchdd /eDiT" << true << true << true;
        // The switch is found even inside other text, so matching is by substring rather than by
        // whole argument.
        QTest::newRow("inside a longer argument") << "x/FetchDDy" << false << true << false;
        // Any nonempty line without /FetchDD hides the fetch item. Across these rows, the item is
        // shown only for an empty line or when the switch is present.
        QTest::newRow("unrelated argument still hides the fetch item")
            << "something" << false << false << false;
    }
    void switches()
    {
        QFETCH(QString, commandLine);
        QFETCH(bool, edit);
        QFETCH(bool, fetchItemShown);
        QFETCH(bool, systemDatabasesShown);
        const app::ProductSwitches switches = app::readProductSwitches(commandLine);
        QCOMPARE(switches.edit, edit);
        QCOMPARE(switches.showFetchDataDictionary(), fetchItemShown);
        QCOMPARE(switches.showSystemDatabases(), systemDatabasesShown);
    }

    void startupOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("demo");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("version");
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("error");

        // The first entry is the program name and is not read as an option.
        QTest::newRow("nothing") << QStringList{"kaskel"} << false << false << false << ""
                                 << "";
        // --demo is consumed as a startup option and never reaches commandLine.
        QTest::newRow("demo does not count as a product switch")
            << QStringList{"kaskel", "--demo"} << true << false << false << "" << "";
        // The remaining arguments are joined with single spaces, in their original order, once
        // --demo is removed.
        QTest::newRow("demo between switches")
            << QStringList{"kaskel", "/Edit", "--demo", "/ShowSysTables"} << true << false
            << false << "/Edit /ShowSysTables" << "";
        QTest::newRow("help and version")
            << QStringList{"kaskel", "--version", "--help"} << false << true << true << ""
            << "";
        // An unknown double-dash option sets errorText, but parsing goes on, so /Edit still lands
        // in commandLine.
        QTest::newRow("unknown option")
            << QStringList{"kaskel", "--frobnicate", "/Edit"} << false << false << false
            << "/Edit" << "Unknown option: --frobnicate";
        // After --, the text --demo is kept as a plain argument and demo stays false.
        QTest::newRow("after a double dash everything is an argument")
            << QStringList{"kaskel", "--", "--demo"} << false << false << false << "--demo"
            << "";
    }
    void startupOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, demo);
        QFETCH(bool, help);
        QFETCH(bool, version);
        QFETCH(QString, commandLine);
        QFETCH(QString, error);
        const app::StartupOptions options = app::readStartupOptions(arguments);
        QCOMPARE(options.demo, demo);
        QCOMPARE(options.help, help);
        QCOMPARE(options.version, version);
        QCOMPARE(options.commandLine, commandLine);
        QCOMPARE(options.errorText, error);
    }
};

KASKEL_TEST(CommandLineTest)
#include "tst_commandline.moc"
