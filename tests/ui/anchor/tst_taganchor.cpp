/*
 * Checks that ui::TagAnchor moves or stretches a window's child by how far the window has grown,
 * following a four-letter tag of T and F set on that child. Each case sets the child's geometry
 * and tag, creates the anchor, and calls doResize once to take the first layout. It then resizes
 * the window and calls doResize again. The expectations cover children that must stay put:
 * untagged ones, ones nested in a frame, and ones whose tag has the wrong length. They also cover
 * a window that is shrunk below its first size and brought back up to it.
 */
#include "support/testregistry.h"
#include "ui/anchor/taganchor.h"

#include <QTest>
#include <QWidget>

namespace {

class TagAnchorTest final : public QObject {
    Q_OBJECT

private slots:
    void childFollowsItsTag_data();
    void childFollowsItsTag();
    void shrinkingBelowFirstLayoutIsUndone();
    void untaggedAndNestedChildrenStay();
};

const QRect start(100, 50, 80, 40);

void TagAnchorTest::childFollowsItsTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QRect>("expected"); // after the window grew by 30 wide, 20 high

    // Reading the rows, the letters stand for left, top, right and bottom: T on right alone shifts
    // x by the 30 px of growth, and T on both top and bottom adds the 20 px to the height.
    QTest::newRow("left and top only stay") << "TTFF" << start;
    QTest::newRow("top and bottom grow in height") << "FTFT" << QRect(100, 50, 80, 60);
    QTest::newRow("right only moves right") << "FFTF" << QRect(130, 50, 80, 40);
    QTest::newRow("bottom only moves down") << "FFFT" << QRect(100, 70, 80, 40);
    QTest::newRow("all four stretch") << "TTTT" << QRect(100, 50, 110, 60);
    QTest::newRow("right and bottom move") << "FFTT" << QRect(130, 70, 80, 40);
    QTest::newRow("short tag is no tag") << "TTT" << start;
}

void TagAnchorTest::childFollowsItsTag()
{
    QFETCH(QString, tag);
    QFETCH(QRect, expected);

    QWidget window;
    window.resize(400, 300);
    auto *child = new QWidget(&window);
    child->setGeometry(start);
    ui::TagAnchor::setTag(*child, tag);
    ui::TagAnchor anchor(window);
    // This first call records the 400x300 layout that later sizes are measured against.
    anchor.doResize();

    window.resize(430, 320);
    anchor.doResize();
    QCOMPARE(child->geometry(), expected);

    // Back to the first size puts it back where it began.
    window.resize(400, 300);
    anchor.doResize();
    QCOMPARE(child->geometry(), start);
}

void TagAnchorTest::shrinkingBelowFirstLayoutIsUndone()
{
    QWidget window;
    window.resize(400, 300);
    auto *stretched = new QWidget(&window);
    stretched->setGeometry(start);
    ui::TagAnchor::setTag(*stretched, QStringLiteral("TTTT"));
    ui::TagAnchor anchor(window);
    window.show(); // the first layout happens on the resize the show brings
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(anchor.minimumSize(), QSize(400, 300));

    window.resize(300, 350);
    // Width 300 is below the first 400 and comes back to 400, while height 350 is kept;
    // QTRY_COMPARE lets events run until the correction shows.
    QTRY_COMPARE(window.size(), QSize(400, 350));
    // The 50 px of extra height stretch the TTTT child from 40 to 90; its width stays 80 because
    // the window width is back at its first value.
    QCOMPARE(stretched->geometry(), QRect(100, 50, 80, 90));
}

void TagAnchorTest::untaggedAndNestedChildrenStay()
{
    QWidget window;
    window.resize(400, 300);
    auto *plain = new QWidget(&window);
    plain->setGeometry(start);
    auto *frame = new QWidget(&window);
    frame->setGeometry(0, 0, 200, 200);
    auto *inner = new QWidget(frame);
    inner->setGeometry(10, 10, 50, 50);
    ui::TagAnchor::setTag(*inner, QStringLiteral("TTTT"));
    ui::TagAnchor anchor(window);
    anchor.doResize();

    window.resize(500, 400);
    anchor.doResize();
    QCOMPARE(plain->geometry(), start);
    // The tagged child of a frame is expected not to move even though its tag asks to stretch.
    QCOMPARE(inner->geometry(), QRect(10, 10, 50, 50));
}

} // namespace

KASKEL_TEST(TagAnchorTest)
#include "tst_taganchor.moc"
