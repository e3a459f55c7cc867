/*
 * Tests the downloadslist helpers. toolKey takes the path and query of a home page. listAddress
 * builds the AllDownloads.XML address on the same host, but only for https, or for http on this
 * machine. searchKey joins an application name to the tool key, and publishedVersion finds the
 * version that follows a key in the list text.
 */
#include "environment/downloadslist.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

namespace list = environment::downloadslist;

class DownloadsListTest final : public QObject {
    Q_OBJECT

private slots:
    void addresses_data()
    {
        QTest::addColumn<QString>("homePage");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("listAddress");

        const QString file = QStringLiteral("/SiteList/AllDownloads/AllDownloads.XML");
        // The key is the path plus any query, and the list address keeps only scheme, host and
        // port before the fixed file path.
        QTest::newRow("https site") << "https://tools.example.com/orvia/kaskel/"
                                    << "/orvia/kaskel/" << "https://tools.example.com" + file;
        QTest::newRow("query is part of the key")
            << "https://tools.example.com/tool.aspx?id=7" << "/tool.aspx?id=7"
            << "https://tools.example.com" + file;
        QTest::newRow("http on this machine") << "http://127.0.0.1:8123/kaskel" << "/kaskel"
                                              << "http://127.0.0.1:8123" + file;
        QTest::newRow("http on localhost") << "http://localhost:8123/kaskel" << "/kaskel"
                                           << "http://localhost:8123" + file;
        // The list decides what the user is sent to: never over plain http from afar.
        QTest::newRow("plain http elsewhere") << "http://tools.example.com/kaskel" << "/kaskel"
                                              << "";
        QTest::newRow("other scheme") << "ftp://127.0.0.1/kaskel" << "/kaskel" << "";
        // A home page whose path is just / gives an empty key and no list address.
        QTest::newRow("bare site names no tool") << "https://tools.example.com/" << "" << "";
        QTest::newRow("no address") << "" << "" << "";
    }
    void addresses()
    {
        QFETCH(QString, homePage);
        QFETCH(QString, key);
        QFETCH(QString, listAddress);
        QCOMPARE(list::toolKey(QUrl(homePage)), key);
        QCOMPARE(list::listAddress(QUrl(homePage)).toString(), listAddress);
    }

    void searchKey_data()
    {
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("key");
        // The key is the application name, then ^, the tool key and ^ifram_a; an empty name or a
        // one-character name adds nothing before the ^.
        QTest::newRow("no application name") << "" << "^/orvia/kaskel/^ifram_a";
        QTest::newRow("one character is no name") << "K" << "^/orvia/kaskel/^ifram_a";
        QTest::newRow("application name leads") << "Kaskel" << "Kaskel^/orvia/kaskel/^ifram_a";
    }
    void searchKey()
    {
        QFETCH(QString, application);
        QFETCH(QString, key);
        QCOMPARE(list::searchKey(QStringLiteral("/orvia/kaskel/"), application), key);
    }

    void publishedVersion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("version");

        const QString key = QStringLiteral("^/k/^ifram_a");
        // The version comes from the first <cell> after the key; other elements in between are
        // skipped.
        QTest::newRow("entry") << "<row>^/k/^ifram_a<x/><cell>2.1.45</cell></row>" << key
                               << "2.1.45";
        // The key and the list text are matched without regard to case.
        QTest::newRow("key in other case") << "<row>^/K/^IFRAM_A<cell>3.0</cell></row>" << key
                                           << "3.0";
        // A cell before the key is ignored, even when its version is higher.
        QTest::newRow("cell before the key is not ours")
            << "<cell>9.9</cell><row>^/k/^ifram_a<cell>1.2</cell>" << key << "1.2";
        QTest::newRow("other tool first")
            << "<row>^/other/^ifram_a<cell>7.0</cell></row><row>^/k/^ifram_a<cell>1.5</cell>"
            << key << "1.5";
        // The key that starts with Viewer occurs only in the second entry, so its 4.2 is taken
        // rather than the earlier 1.0.
        QTest::newRow("application's entry")
            << "^/k/^ifram_a<cell>1.0</cell>Viewer^/k/^ifram_a<cell>4.2</cell>"
            << "Viewer" + key << "4.2";
        // The version keeps the leading digits and dots and stops at the space before beta.
        QTest::newRow("version stops at other text") << "^/k/^ifram_a<cell>2.1 beta</cell>" << key
                                                     << "2.1";
        QTest::newRow("key missing") << "<row>^/other/^ifram_a<cell>7.0</cell></row>" << key << "";
        // A version written after the key but outside a <cell> is not read.
        QTest::newRow("no cell after the key") << "<row>^/k/^ifram_a 7.0</row>" << key << "";
        QTest::newRow("no digits after the cell") << "^/k/^ifram_a<cell>soon</cell>" << key << "";
        // Even with the key and a cell starting with a digit present, a text this short yields an
        // empty version.
        QTest::newRow("list too short") << "^k<cell>1" << "^k" << "";
        QTest::newRow("empty list") << "" << key << "";
    }
    void publishedVersion()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, version);
        QCOMPARE(list::publishedVersion(text, key), version);
    }
};

} // namespace

KASKEL_TEST(DownloadsListTest)
#include "tst_downloadslist.moc"
