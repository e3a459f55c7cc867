/*
 * Checks the main window geometry in twips. It covers where the splitter lands after a resize or a
 * drag, where each control sits relative to the splitter and window size, and how twips convert to
 * pixels at a given dpi.
 */
#include "app/mainlayout.h"
#include "app/twips.h"
#include "support/testregistry.h"

#include <QTest>

class MainLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void splitterOnResize_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("expected");
        // On resize the splitter top is kept between 2000 and height - 1500, which for height 8500
        // is 2000 to 7000.
        QTest::newRow("inside the limits") << 2500 << 8500 << 2500;
        QTest::newRow("pulled down to 2000") << 1300 << 8500 << 2000;
        QTest::newRow("pulled up to height - 1500") << 8000 << 8500 << 7000;
        QTest::newRow("exactly at the lower limit") << 7000 << 8500 << 7000;
        // With height 3000 the limits cross, since 3000 - 1500 = 1500 lies below 2000. The 2000
        // floor wins, so it is applied after the ceiling.
        QTest::newRow("tiny window: the top limit wins") << 2500 << 3000 << 2000;
    }
    void splitterOnResize()
    {
        QFETCH(int, top);
        QFETCH(int, height);
        QFETCH(int, expected);
        QCOMPARE(app::splitterTopForHeight(top, height), expected);
        // For the width 12285 used here, layoutMainWindow places the splitter exactly where the
        // standalone rule does.
        QCOMPARE(app::layoutMainWindow(12285, height, top).splitterTop, expected);
    }

    void splitterDrag_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("expected");
        // A drag adds offset to top and then clamps the result between 1215 and height - 1560.
        // Example: 6500 + 900 = 7400, clamped to 8500 - 1560 = 6940.
        QTest::newRow("free move") << 3000 << 450 << 8500 << 3450;
        QTest::newRow("not above 1215") << 2000 << -1500 << 8500 << 1215;
        QTest::newRow("not closer than 1560 to the bottom") << 6500 << 900 << 8500 << 6940;
        QTest::newRow("exactly 1560 from the bottom") << 6000 << 940 << 8500 << 6940;
    }
    void splitterDrag()
    {
        QFETCH(int, top);
        QFETCH(int, offset);
        QFETCH(int, height);
        QFETCH(int, expected);
        QCOMPARE(app::splitterTopAfterDrag(top, offset, height), expected);
    }

    void layoutOffsets()
    {
        const app::MainLayout l = app::layoutMainWindow(15000, 9000, 3000);
        // With the splitter at 3000 in a 15000 by 9000 window, both upper grids end 400 above the
        // splitter and the tab ends on it.
        QCOMPARE(l.gridTables.bottom(), 3000 - 400);
        QCOMPARE(l.gridColumns.bottom(), 3000 - 400);
        QCOMPARE(l.tabInfo.bottom(), 3000);
        QCOMPARE(l.tabInfo.right(), 15000 - 140);
        // The text boxes take their size from the tab: 90 narrower, and 400 or 1600 shorter.
        QCOMPARE(l.infoText.width, l.tabInfo.width - 90);
        QCOMPARE(l.infoText.height, l.tabInfo.height - 400);
        QCOMPARE(l.clauseText.width, l.tabInfo.width - 90);
        QCOMPARE(l.clauseText.height, l.tabInfo.height - 1600);
        // The buttons and the check box are placed from the tab's height, so they move with the
        // splitter.
        QCOMPARE(l.applyButton.top, l.tabInfo.height - 456);
        QCOMPARE(l.clearButton.top, l.tabInfo.height - 456);
        QCOMPARE(l.stickyCheck.top, l.tabInfo.height - 827);
        // The row controls are offset from the splitter, and the warning label sits 40 below the
        // row box.
        QCOMPARE(l.txtRows.top, 3000 - 300);
        QCOMPARE(l.lblMaxRowsWarning.top, l.txtRows.top + 40);
        QCOMPARE(l.lblRows.top, 3000 - 260);
        QCOMPARE(l.cmdBack.top, 3000 - 320);
        // The splitter image spans the full width, starting at the splitter top, with height
        // splitterThickness.
        QCOMPARE(l.imgSplitter, (app::TwipRect{0, 3000, 15000, app::splitterThickness}));
        QCOMPARE(l.gridData.width, 15000 - 140);
        // The data grid is 140 narrower than the window and stops 50 above its bottom.
        QCOMPARE(l.gridData.bottom(), 9000 - 50);
        // Side by side, left to right, without overlap.
        QVERIFY(l.gridTables.right() <= l.gridColumns.left);
        QVERIFY(l.gridColumns.right() <= l.tabInfo.left);
        QVERIFY(l.lblMaxRowsWarning.right() <= l.tabInfo.left);
    }

    void twips_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("pixels");
        // Pixels are twips × dpi / 1440, rounded to the nearest whole pixel. Example: 10000 × 96 /
        // 1440 = 666.67, which gives 667.
        QTest::newRow("15 twips a pixel at 96 dpi") << 15.0 << 96.0 << 1;
        QTest::newRow("default width at 96 dpi") << 10000.0 << 96.0 << 667;
        QTest::newRow("twice as many at 192 dpi") << 1440.0 << 192.0 << 192;
    }
    void twips()
    {
        QFETCH(double, twips);
        QFETCH(double, dpi);
        QFETCH(int, pixels);
        QCOMPARE(app::twipsToPixels(twips, dpi), pixels);
    }
};

KASKEL_TEST(MainLayoutTest)
#include "tst_mainlayout.moc"
