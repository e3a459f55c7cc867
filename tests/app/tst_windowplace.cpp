/*
 * Table-driven test of fitToScreens, which brings a saved window rectangle back onto the screens
 * now present. Each row gives the saved rectangle, the screen rectangles and the rectangle
 * expected back.
 */
#include "app/windowplace.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

class WindowPlaceTest final : public QObject {
    Q_OBJECT

private slots:
    void fitted_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("expected");

        const QRect wide(0, 0, 1920, 1080);
        const QRect right(1920, 0, 1280, 1024);
        QTest::newRow("inside: kept") << QRect(100, 80, 800, 600) << QList<QRect>{wide}
                                      << QRect(100, 80, 800, 600);
        // The window moves left only as far as needed. Its right edge lands on 1920, so x = 1920 -
        // 800 = 1120, and y = 300 already fits.
        QTest::newRow("on a screen that is gone: onto the first")
            << QRect(2500, 300, 800, 600) << QList<QRect>{wide} << QRect(1120, 300, 800, 600);
        QTest::newRow("above and left of every screen")
            << QRect(-900, -700, 800, 600) << QList<QRect>{wide} << QRect(0, 0, 800, 600);
        // A window larger than the screen is cut to the screen's size and placed at its corner.
        QTest::newRow("larger than the screen: shrunk to it")
            << QRect(50, 50, 2560, 1440) << QList<QRect>{wide} << QRect(0, 0, 1920, 1080);
        // It overlaps the first screen by 220 pixels in width and the second by 580, so it goes
        // onto the second one at x = 1920.
        QTest::newRow("across two screens: onto the one it overlaps most")
            << QRect(1700, 100, 800, 600) << QList<QRect>{wide, right}
            << QRect(1920, 100, 800, 600);
        QTest::newRow("second screen still there: kept")
            << QRect(2000, 100, 800, 600) << QList<QRect>{wide, right}
            << QRect(2000, 100, 800, 600);
        // The bottom edge is held at 1040, which puts the top at 1040 - 600 = 440.
        QTest::newRow("under a task bar: moved up")
            << QRect(100, 700, 800, 600) << QList<QRect>{QRect(0, 0, 1920, 1040)}
            << QRect(100, 440, 800, 600);
        // With no screens, the rectangle comes back unchanged.
        QTest::newRow("no screens known") << QRect(5000, 5000, 10, 10) << QList<QRect>{}
                                          << QRect(5000, 5000, 10, 10);
    }

    void fitted()
    {
        QFETCH(QRect, saved);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, expected);
        QCOMPARE(app::fitToScreens(saved, screens), expected);
    }
};

} // namespace

KASKEL_TEST(WindowPlaceTest)
#include "tst_windowplace.moc"
