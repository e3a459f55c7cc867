/*
 * Checks the help window against the help page shipped in the source tree, which is found through
 * an environment variable naming the source folder. One case opens the page and reads the
 * browser's text, and another parses the page file to check that each in-page link has a matching
 * anchor. The rest cover a missing page, resizing and closing with Escape. Each case builds its
 * own ui::frmHelp from a page path.
 */
#include "support/testregistry.h"
#include "ui/help/frmhelp.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

class HelpTest final : public QObject {
    Q_OBJECT

private slots:
    void showsTheShippedPage();
    void everyLinkInsideThePageHasItsTarget();
    void missingPageSaysWhatIsMissing();
    void browserFillsTheWindow();
    void escapeCloses();

private:
    static QString shippedPage();
};

QString HelpTest::shippedPage()
{
    // If the variable is unset, QDir of an empty path is the current folder, so the page is looked
    // up relative to where the tests run.
    return QDir(qEnvironmentVariable("KASKEL_SOURCE_DIR")).filePath(
        QStringLiteral("assets/Help/TAVLE.htm"));
}

void HelpTest::showsTheShippedPage()
{
    ui::frmHelp window(shippedPage());
    auto *browser = window.findChild<QTextBrowser *>(QStringLiteral("browserHelp"));
    QVERIFY(browser != nullptr);
    // The browser holds the page as an absolute local file URL, even when the page was given by a
    // relative path.
    QCOMPARE(browser->source(), QUrl::fromLocalFile(QFileInfo(shippedPage()).absoluteFilePath()));
    const QString text = browser->toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("Kaskel Help")));
    // The connection failure message sends the user here.
    QVERIFY(text.contains(QStringLiteral("Connection instructions")));
    QVERIFY(window.isWindow());
}

void HelpTest::everyLinkInsideThePageHasItsTarget()
{
    QFile file(shippedPage());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    QSet<QString> anchors;
    // Collects every anchor name, then requires each href beginning with # to name one of them; a
    // failure prints the missing name.
    for (const auto &match :
         QRegularExpression(QStringLiteral("<a name=\"([^\"]+)\"")).globalMatch(html))
        anchors.insert(match.captured(1));
    int links = 0;
    for (const auto &match :
         QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(html)) {
        ++links;
        QVERIFY2(anchors.contains(match.captured(1)), qPrintable(match.captured(1)));
    }
    // Without this check, a page whose links the pattern never matched would pass with nothing
    // tested.
    QVERIFY(links > 0);
}

void HelpTest::missingPageSaysWhatIsMissing()
{
    QTemporaryDir folder;
    // A path inside a fresh, empty folder, so the page cannot exist.
    const QString page = folder.filePath(QStringLiteral("Help/TAVLE.htm"));
    ui::frmHelp window(page);
    const QString text = window.browserHelp()->toPlainText();
    QVERIFY(text.contains(QStringLiteral("cannot be shown")));
    QVERIFY(text.contains(page));
}

void HelpTest::browserFillsTheWindow()
{
    ui::frmHelp window(shippedPage());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(500, 300);
    // Retried until the browser's geometry matches, because the layout may settle only after
    // resize returns.
    QTRY_COMPARE(window.browserHelp()->geometry(), window.rect());
}

void HelpTest::escapeCloses()
{
    ui::frmHelp window(shippedPage());
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.browserHelp()->setFocus();
    QTest::keyClick(window.browserHelp(), Qt::Key_Escape);
    // Escape pressed in the browser hides the whole window.
    QVERIFY(!window.isVisible());
}

} // namespace

KASKEL_TEST(HelpTest)
#include "tst_frmhelp.moc"
