/*
 * Runs the update check against a local HTTP server that serves a downloads list, and checks what
 * the check reports through its finished signal. Each verdict row builds a list with listOf and
 * starts a check from a home page on that server, passing an application name and the program's
 * own version. It then expects exactly one finished emission, carrying the verdict and the
 * published version text, and exactly one request. The unreachable rows each stop the list from
 * being read in a different way, and all of them expect Unknown. The last test checks the built-in
 * site.
 */
#include "environment/updatecheck.h"
#include "support/localhttpserver.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

namespace {

using Verdict = environment::UpdateCheck::Verdict;

// The list is requested at this fixed path on the home page's host, not under the home page path
// /orvia/kaskel.
const QString listPath = QStringLiteral("/SiteList/AllDownloads/AllDownloads.XML");

// A downloads list with one entry per (key, version), in the site's markup.
QByteArray listOf(const QList<QPair<QString, QString>> &entries)
{
    // Each entry becomes a row whose first cell is the key plus a fixed suffix and whose second
    // cell is the version; rows keep the order given.
    QByteArray text = "<?xml version=\"1.0\"?><rows>";
    for (const auto &[key, version] : entries)
        text += "<row><cell>" + key.toUtf8() + "^ifram_a</cell><cell>" + version.toUtf8()
                + "</cell><cell>Kaskel</cell></row>";
    return text + "</rows>";
}

class UpdateCheckTest final : public QObject {
    Q_OBJECT

private slots:
    void verdict_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("own");
        // The verdict is carried as an int and turned back into a Verdict when compared.
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("published");

        const QString ours = QStringLiteral("^/orvia/kaskel");
        const QString other = QStringLiteral("^/orvia/other");
        // The other key's 9.0 comes first and is passed over; 2.1.45 beats 2.1.9 because, compared
        // as numbers, 45 > 9.
        QTest::newRow("newer published") << listOf({{other, "9.0"}, {ours, "2.1.45"}}) << ""
                                         << "2.1.9" << int(Verdict::UpdateAvailable) << "2.1.45";
        QTest::newRow("same version") << listOf({{ours, "2.1.9"}}) << "" << "2.1.9"
                                      << int(Verdict::UpToDate) << "2.1.9";
        QTest::newRow("own is newer") << listOf({{ours, "2.1.9"}}) << "" << "2.1.45"
                                      << int(Verdict::UpToDate) << "2.1.9";
        QTest::newRow("five-digit component") << listOf({{ours, "1.10000"}}) << "" << "1.9999"
                                              << int(Verdict::UpdateAvailable) << "1.10000";
        // Too short to pad, yet a version all the same.
        QTest::newRow("short published version") << listOf({{ours, "3"}}) << "" << "2.9.9"
                                                 << int(Verdict::UpdateAvailable) << "3";
        // With an application name the key becomes the name followed by the path, so Viewer's 4.2
        // is reported and the bare 1.0 row is ignored.
        QTest::newRow("application's own entry")
            << listOf({{ours, "1.0"}, {"Viewer" + ours, "4.2"}}) << "Viewer" << "2.0"
            << int(Verdict::UpdateAvailable) << "4.2";
        // There is no fall back to the bare key: 1.0 would be newer than 0.5, yet the answer is
        // Unknown with empty text.
        QTest::newRow("without the application's entry") << listOf({{ours, "1.0"}}) << "Viewer"
                                                         << "0.5" << int(Verdict::Unknown) << "";
        QTest::newRow("list without our key") << listOf({{other, "9.0"}}) << "" << "1.0"
                                              << int(Verdict::Unknown) << "";
        QTest::newRow("empty list") << QByteArray() << "" << "1.0" << int(Verdict::Unknown) << "";
        QTest::newRow("malformed list") << QByteArray("^/orvia/kaskel^ifram_a</cell><cell")
                                        << "" << "1.0" << int(Verdict::Unknown) << "";
        // A valid entry follows 5 MiB of filler, and the test still expects Unknown.
        QTest::newRow("huge list") << QByteArray(5 * 1024 * 1024, 'x') + listOf({{ours, "9.0"}})
                                   << "" << "1.0" << int(Verdict::Unknown) << "";
    }
    void verdict()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, application);
        QFETCH(QString, own);
        QFETCH(int, verdict);
        QFETCH(QString, published);

        LocalHttpServer server;
        server.serve(listPath, list);
        environment::UpdateCheck check;
        QSignalSpy finished(&check, &environment::UpdateCheck::finished);
        check.start(server.address("/orvia/kaskel"), application, own);
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.size(), 1);
        // Only the list is fetched, and only once; the home page itself is never requested.
        QCOMPARE(server.requests(), QStringList{listPath});
        QCOMPARE(finished.first().at(0).value<Verdict>(), Verdict(verdict));
        // Argument 1 is the published version, which is empty whenever the verdict is Unknown.
        QCOMPARE(finished.first().at(1).toString(), published);
    }

    // No list to read, whatever the reason.
    void unreachable_data()
    {
        QTest::addColumn<QString>("why");
        QTest::newRow("nothing listening") << "closed";
        // This row needs no setup in unreachable(), because the list path is simply never served.
        QTest::newRow("list not found") << "404";
        QTest::newRow("connection dropped") << "hang up";
        QTest::newRow("plain http to another host") << "remote";
    }
    void unreachable()
    {
        QFETCH(QString, why);
        LocalHttpServer server;
        QUrl homePage = server.address("/orvia/kaskel");
        // The home page moves to the probe's local port, where no HTTP server answers.
        if (why == "closed") {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            homePage.setPort(probe.serverPort());
        } else if (why == "hang up") {
            server.hangUp(listPath);
        } else if (why == "remote") {
            // A valid list is served here, but the home page names another host over plain http,
            // so this server must see no request at all.
            server.serve(listPath, listOf({{"^/orvia/kaskel", "9.0"}}));
            homePage.setHost("tools.example.com");
        }
        environment::UpdateCheck check;
        QSignalSpy finished(&check, &environment::UpdateCheck::finished);
        check.start(homePage, {}, "1.0");
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().at(0).value<Verdict>(), Verdict::Unknown);
        if (why == "remote")
            QVERIFY(server.requests().isEmpty());
    }

    void builtInSiteIsSecure()
    {
        const environment::UpdateSite site = environment::UpdateSite::builtIn();
        // The built-in home page must use https, and the site must have a non-empty name.
        QCOMPARE(site.homePage.scheme(), QStringLiteral("https"));
        QVERIFY(!site.siteName.isEmpty());
    }
};

} // namespace

KASKEL_TEST(UpdateCheckTest)
#include "tst_updatecheck.moc"
