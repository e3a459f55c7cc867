/*
 * Exercises ui::cTooltip, which keeps a set of registered widgets called tools and shows one tip
 * window for them. Each test gets a fresh window with three line edits and a table. Create must be
 * called on that window first, because before it nothing is stored; after it, hwnd gives the tip
 * widget to inspect. Tests add or remove tools and set texts, delays, margins, colours and width
 * limits, then move the pointer with pointAt to watch the tip appear, resize and hide.
 */
#include "support/testregistry.h"
#include "ui/tooltip/ctooltip.h"

#include <QCursor>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

class TooltipTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void propertiesBeforeCreate();
    void createOnce();
    void defaultToolTexts();
    void toolText_data();
    void toolText();
    void removeTool();
    void destroyedControlIsForgotten();
    void maxTipWidth_data();
    void maxTipWidth();
    void noWidthLimit();
    void delayTimes();
    void margins();
    void colors();
    void tipShowsAfterRestAndFollowsText();
    void pressHidesTip();
    void scrollAreaTipUsesViewport();
    void compositeToolShowsAgainAfterPopping();

private:
    void pointAt(QWidget *target);

    // Owns the window; the edits and the table are its children and are deleted with it.
    std::unique_ptr<QWidget> window_;
    QLineEdit *first_ = nullptr;
    QLineEdit *second_ = nullptr;
    QLineEdit *third_ = nullptr;
    QTableWidget *grid_ = nullptr;
};

void TooltipTest::init()
{
    window_ = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window_.get());
    first_ = new QLineEdit(window_.get());
    second_ = new QLineEdit(window_.get());
    third_ = new QLineEdit(window_.get());
    grid_ = new QTableWidget(5, 3, window_.get());
    layout->addWidget(first_);
    layout->addWidget(second_);
    layout->addWidget(third_);
    layout->addWidget(grid_);
    window_->resize(400, 400);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TooltipTest::cleanup()
{
    window_.reset();
}

// Moves the pointer over a widget, as the window system reports it.
void TooltipTest::pointAt(QWidget *target)
{
    const QPoint centre = target->rect().center();
    // Sets the real cursor position and then delivers move events, so the target sees the pointer
    // both ways.
    QCursor::setPos(target->mapToGlobal(centre));
    QTest::mouseMove(target, centre);
    QMouseEvent move(QEvent::MouseMove, QPointF(centre), QPointF(target->mapToGlobal(centre)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

void TooltipTest::propertiesBeforeCreate()
{
    ui::cTooltip tooltip;
    // Before Create, AddTool fails and every setter below is dropped, so each getter reads zero,
    // empty or invalid.
    QVERIFY(!tooltip.AddTool(first_, QStringLiteral("text")));
    tooltip.setMaxTipWidth(400);
    tooltip.setDelayTime(ui::cTooltip::Initial, 100);
    tooltip.setMargin(ui::cTooltip::Left, 5);
    QCOMPARE(tooltip.MaxTipWidth(), 0);
    QCOMPARE(tooltip.DelayTime(ui::cTooltip::Initial), 0);
    QCOMPARE(tooltip.Margin(ui::cTooltip::Left), 0);
    QCOMPARE(tooltip.ToolCount(), 0);
    QCOMPARE(tooltip.ToolText(first_), QString());
    QVERIFY(!tooltip.BackColor().isValid());
    QVERIFY(tooltip.hwnd() == nullptr);
}

void TooltipTest::createOnce()
{
    ui::cTooltip tooltip;
    QVERIFY(tooltip.Create(window_.get()));
    QWidget *created = tooltip.hwnd();
    QVERIFY(created != nullptr);
    // A second Create succeeds but keeps the tip widget made the first time.
    QVERIFY(tooltip.Create(window_.get()));
    QCOMPARE(tooltip.hwnd(), created);
}

void TooltipTest::defaultToolTexts()
{
    ui::cTooltip tooltip;
    QVERIFY(tooltip.Create(window_.get()));
    // A tool added without text is named Tool plus the tool count after adding it: first_ is
    // Tool1, and third_ is Tool3 because two tools already exist.
    QVERIFY(tooltip.AddTool(first_));
    QVERIFY(tooltip.AddTool(second_, QStringLiteral("Second")));
    QVERIFY(tooltip.AddTool(third_));
    QCOMPARE(tooltip.ToolText(first_), QStringLiteral("Tool1"));
    QCOMPARE(tooltip.ToolText(second_), QStringLiteral("Second"));
    // Numbered after the tools already there.
    QCOMPARE(tooltip.ToolText(third_), QStringLiteral("Tool3"));
    QCOMPARE(tooltip.ToolCount(), 3);
    // A control is a tool once.
    QVERIFY(!tooltip.AddTool(first_, QStringLiteral("again")));
    QCOMPARE(tooltip.ToolText(first_), QStringLiteral("Tool1"));
    QCOMPARE(tooltip.ToolCount(), 3);
}

void TooltipTest::toolText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("one line") << "Class of Service" << "Class of Service";
    QTest::newRow("several lines")
        << "Call Handler\r\nDisplay Name=Main\r\n" << "Call Handler\r\nDisplay Name=Main\r\n";
    QTest::newRow("empty") << "" << "";
    // Only the part before the zero character is kept.
    QTest::newRow("cut at a zero character") << QStringLiteral("before") + QChar(0) + "after"
                                             << "before";
    QTest::newRow("long text") << QString(5000, QLatin1Char('x')) << QString(5000, QLatin1Char('x'));
}

void TooltipTest::toolText()
{
    QFETCH(QString, text);
    QFETCH(QString, readBack);

    ui::cTooltip tooltip;
    QVERIFY(tooltip.Create(window_.get()));
    QVERIFY(tooltip.AddTool(first_, QStringLiteral("start")));
    tooltip.setToolText(first_, text);
    QCOMPARE(tooltip.ToolText(first_), readBack);
    // Setting the text of a control that is no tool changes nothing.
    tooltip.setToolText(second_, text);
    // Setting text on a widget that is not a tool neither stores the text nor registers the
    // widget.
    QCOMPARE(tooltip.ToolText(second_), QString());
    QCOMPARE(tooltip.ToolCount(), 1);
}

void TooltipTest::removeTool()
{
    ui::cTooltip tooltip;
    QVERIFY(tooltip.Create(window_.get()));
    QVERIFY(tooltip.AddTool(first_));
    QVERIFY(tooltip.AddTool(second_));
    tooltip.RemoveTool(first_);
    QCOMPARE(tooltip.ToolCount(), 1);
    QCOMPARE(tooltip.ToolText(first_), QString());
    QCOMPARE(tooltip.ToolText(second_), QStringLiteral("Tool2"));
    // Removing a widget that is no longer a tool is ignored.
    tooltip.RemoveTool(first_);
    QCOMPARE(tooltip.ToolCount(), 1);
    QVERIFY(tooltip.AddTool(first_));
    // Worked example: one tool remains, so the re-added first_ becomes number 2 and not its old
    // Tool1.
    QCOMPARE(tooltip.ToolText(first_), QStringLiteral("Tool2"));
}

void TooltipTest::destroyedControlIsForgotten()
{
    ui::cTooltip tooltip;
    QVERIFY(tooltip.Create(window_.get()));
    QVERIFY(tooltip.AddTool(first_));
    QVERIFY(tooltip.AddTool(second_));
    delete first_;
    // Cleared so that nothing later reaches the deleted widget.
    first_ = nullptr;
    // The tooltip drops a tool as soon as its widget is destroyed.
    QCOMPARE(tooltip.ToolCount(), 1);
}

void TooltipTest::maxTipWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("readBack");

    QTest::newRow("a width") << 400 << 400;
    QTest::newRow("one pixel") << 1 << 1;
    // Zero and negative widths both mean no limit and read back as -1.
    QTest::newRow("zero removes the limit") << 0 << -1;
    QTest::newRow("negative removes the limit") << -25 << -1;
}

void TooltipTest::maxTipWidth()
{
    QFETCH(int, width);
    QFETCH(int, readBack);

    ui::cTooltip tooltip;
    QVERIFY(tooltip.Create(window_.get()));
    tooltip.setMaxTipWidth(width);
    QCOMPARE(tooltip.MaxTipWidth(), readBack);
}

void TooltipTest::noWidthLimit()
{
    ui::cTooltip tooltip;
    QVERIFY(tooltip.Create(window_.get()));
    QVERIFY(tooltip.AddTool(first_));
    tooltip.setDelayTime(ui::cTooltip::Initial, 0);
    // Twenty words of 20 x's plus a space, 420 characters in all, far too wide for 200 pixels, so
    // the limit must wrap the text.
    const QString line = QString(20, QLatin1Char('x')).append(QLatin1Char(' ')).repeated(20);
    tooltip.setToolText(first_, QStringLiteral("Heading\r\n") + line);

    tooltip.setMaxTipWidth(200);
    pointAt(first_);
    QTRY_VERIFY(tooltip.hwnd()->isVisible());
    const QSize wrapped = tooltip.hwnd()->size();
    // Allows 20 pixels beyond the limit for whatever surrounds the text.
    QVERIFY2(wrapped.width() <= 200 + 20, qPrintable(QString::number(wrapped.width())));

    // Without a limit the long line stays one line: wider and lower.
    tooltip.setMaxTipWidth(0);
    // sizeHint is read straight away, without waiting for the tip to be shown again.
    const QSize unlimited = tooltip.hwnd()->sizeHint();
    QVERIFY(unlimited.width() > wrapped.width());
    QVERIFY(unlimited.height() < wrapped.height());
}

void TooltipTest::delayTimes()
{
    ui::cTooltip tooltip;
    QVERIFY(tooltip.Create(window_.get()));
    tooltip.setDelayTime(ui::cTooltip::Automatic, 400);
    // Worked example: setting Automatic to 400 derives all three delays: Initial 400, AutoPop 4000
    // (ten times) and Reshow 80 (a fifth).
    QCOMPARE(tooltip.DelayTime(ui::cTooltip::Initial), 400);
    QCOMPARE(tooltip.DelayTime(ui::cTooltip::AutoPop), 4000);
    QCOMPARE(tooltip.DelayTime(ui::cTooltip::Reshow), 80);

    tooltip.setDelayTime(ui::cTooltip::AutoPop, 9000);
    // Setting one kind leaves the other kinds as they were.
    QCOMPARE(tooltip.DelayTime(ui::cTooltip::AutoPop), 9000);
    QCOMPARE(tooltip.DelayTime(ui::cTooltip::Initial), 400);
    // Kinds are taken modulo 4: 7 is the initial delay, 5 the reshow delay.
    tooltip.setDelayTime(7, 250);
    QCOMPARE(tooltip.DelayTime(ui::cTooltip::Initial), 250);
    tooltip.setDelayTime(5, 30);
    QCOMPARE(tooltip.DelayTime(ui::cTooltip::Reshow), 30);
}

void TooltipTest::margins()
{
    ui::cTooltip tooltip;
    QVERIFY(tooltip.Create(window_.get()));
    tooltip.setMargin(ui::cTooltip::Left, 1);
    tooltip.setMargin(ui::cTooltip::Top, 2);
    tooltip.setMargin(ui::cTooltip::Right, 3);
    tooltip.setMargin(ui::cTooltip::Bottom, 4);
    QCOMPARE(tooltip.Margin(ui::cTooltip::Left), 1);
    QCOMPARE(tooltip.Margin(ui::cTooltip::Top), 2);
    QCOMPARE(tooltip.Margin(ui::cTooltip::Right), 3);
    QCOMPARE(tooltip.Margin(ui::cTooltip::Bottom), 4);
    // Changing one side keeps the others.
    tooltip.setMargin(ui::cTooltip::Top, 9);
    QCOMPARE(tooltip.Margin(ui::cTooltip::Left), 1);
    QCOMPARE(tooltip.Margin(ui::cTooltip::Top), 9);
    QCOMPARE(tooltip.Margin(ui::cTooltip::Bottom), 4);
    // Margins make the tip larger.
    const QSize before = tooltip.hwnd()->sizeHint();
    tooltip.setMargin(ui::cTooltip::Right, 23);
    // Worked example: Right grows from 3 to 23, so the tip's preferred width grows by 20.
    QCOMPARE(tooltip.hwnd()->sizeHint().width(), before.width() + 20);
}

void TooltipTest::colors()
{
    ui::cTooltip tooltip;
    QVERIFY(tooltip.Create(window_.get()));
    // A default background colour is already set after Create.
    QVERIFY(tooltip.BackColor().isValid());
    tooltip.setBackColor(QColor(255, 255, 225));
    tooltip.setForeColor(QColor(0, 0, 128));
    QCOMPARE(tooltip.BackColor(), QColor(255, 255, 225));
    QCOMPARE(tooltip.ForeColor(), QColor(0, 0, 128));
    const QImage image = tooltip.hwnd()->grab().toImage();
    // Samples one pixel just inside the top edge to check the background that was actually
    // painted.
    QCOMPARE(image.pixelColor(image.width() / 2, 1), QColor(255, 255, 225));
}

void TooltipTest::tipShowsAfterRestAndFollowsText()
{
    ui::cTooltip tooltip;
    QVERIFY(tooltip.Create(window_.get()));
    QVERIFY(tooltip.AddTool(first_, QStringLiteral("First line\r\nSecond line")));
    tooltip.setDelayTime(ui::cTooltip::Initial, 20);
    QWidget *tip = tooltip.hwnd();
    // The tip exists but stays hidden until the pointer rests on a tool.
    QVERIFY(!tip->isVisible());

    pointAt(first_);
    QTRY_VERIFY(tip->isVisible());
    const int twoLines = tip->height();

    // The hover sets a new text on every cell change; the tip on show follows.
    tooltip.setToolText(first_, QStringLiteral("One line"));
    QVERIFY(tip->isVisible());
    // Text set while the tip shows resizes the visible tip at once: one line is lower than two.
    QVERIFY(tip->height() < twoLines);
    // No text, no tip.
    tooltip.setToolText(first_, QString());
    QVERIFY(!tip->isVisible());
    // A text again: it shows once the pointer rests.
    tooltip.setToolText(first_, QStringLiteral("Back again"));
    pointAt(first_);
    QTRY_VERIFY(tip->isVisible());
}

void TooltipTest::pressHidesTip()
{
    ui::cTooltip tooltip;
    QVERIFY(tooltip.Create(window_.get()));
    QVERIFY(tooltip.AddTool(first_, QStringLiteral("Text")));
    tooltip.setDelayTime(ui::cTooltip::Initial, 10);
    pointAt(first_);
    QTRY_VERIFY(tooltip.hwnd()->isVisible());
    // Any button press on the tool hides the tip at once; the release afterwards completes the
    // click.
    QTest::mousePress(first_, Qt::RightButton, Qt::NoModifier, first_->rect().center());
    QVERIFY(!tooltip.hwnd()->isVisible());
    QTest::mouseRelease(first_, Qt::RightButton, Qt::NoModifier, first_->rect().center());
}

void TooltipTest::scrollAreaTipUsesViewport()
{
    ui::cTooltip tooltip;
    QVERIFY(tooltip.Create(window_.get()));
    QVERIFY(tooltip.AddTool(grid_));
    tooltip.setToolText(grid_, QStringLiteral("Cell text"));
    tooltip.setDelayTime(ui::cTooltip::Initial, 10);
    // For a scroll area the pointer rests on its viewport, not on the table itself, and the tip
    // still shows.
    pointAt(grid_->viewport());
    QTRY_VERIFY(tooltip.hwnd()->isVisible());
    tooltip.RemoveTool(grid_);
    // Removing the tool also hides its tip while it is showing.
    QVERIFY(!tooltip.hwnd()->isVisible());
}

// A control made of inner views (as the data grid is) gets the pointer's
// events in those views only; once its tip popped, a rest inside brings it back.
void TooltipTest::compositeToolShowsAgainAfterPopping()
{
    auto *frame = new QWidget(window_.get());
    auto *inner = new QTableWidget(5, 3, frame);
    inner->setMouseTracking(true);
    (new QVBoxLayout(frame))->addWidget(inner);
    // Waits again so the new frame and table are laid out and shown before the pointer moves.
    window_->layout()->addWidget(frame);
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));

    ui::cTooltip tooltip;
    QVERIFY(tooltip.Create(window_.get()));
    QVERIFY(tooltip.AddTool(frame, QStringLiteral("Cell text")));
    tooltip.setDelayTime(ui::cTooltip::Initial, 10);
    tooltip.setDelayTime(ui::cTooltip::AutoPop, 50);
    QWidget *tip = tooltip.hwnd();

    pointAt(inner->viewport());
    QTRY_VERIFY(tip->isVisible());
    // With AutoPop at 50 ms, the tip hides on its own.
    QTRY_VERIFY(!tip->isVisible());
    pointAt(inner->viewport());
    // A fresh rest in the inner view brings the tip back, even though only the inner view received
    // the events.
    QTRY_VERIFY(tip->isVisible());

    // Leaving an inner view for another part of the tool keeps the tip.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(inner->viewport(), &leave);
    QVERIFY(tip->isVisible());
    QApplication::sendEvent(frame, &leave);
    // Leaving the registered frame itself does hide the tip.
    QVERIFY(!tip->isVisible());
}

} // namespace

KASKEL_TEST(TooltipTest)
#include "tst_ctooltip.moc"
