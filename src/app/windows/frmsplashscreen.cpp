/*
 * Builds a frameless, topmost tool window holding a boxed, bold, centred loading label, and places
 * it over an owner on request. The constructor only fixes its size; showOver positions it, shows
 * it and runs one pass of the event loop so it paints.
 */
#include "app/windows/frmsplashscreen.h"

#include "app/twips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace app {

namespace {

// Sizes and offsets are in twips, turned into pixels by twipsToPixels at the widget's logical
// vertical DPI.
constexpr int splashWidth = 5325;
constexpr int splashHeight = 1200;
constexpr int belowOwnerTop = 1700;

} // namespace

frmSplashScreen::frmSplashScreen(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplashScreen"));
    setWindowTitle(QStringLiteral("Kaskel"));
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(2);
    auto *label = new QLabel(QStringLiteral("Loading database information, please wait..."), frame);
    label->setObjectName(QStringLiteral("lblLoading"));
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    (new QVBoxLayout(frame))->addWidget(label);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    const double dpi = logicalDpiY();
    setFixedSize(twipsToPixels(splashWidth, dpi), twipsToPixels(splashHeight, dpi));
}

void frmSplashScreen::showOver(const QWidget &owner)
{
    const double dpi = logicalDpiY();
    const QRect frame = owner.frameGeometry();
    // Centres on the owner's frame: an owner at left 100 and 800 wide puts the splash's left edge
    // at 500 minus half its pixel width.
    move(frame.left() + frame.width() / 2 - twipsToPixels(splashWidth, dpi) / 2,
         frame.top() + twipsToPixels(belowOwnerTop, dpi));
    show();
    // User input is excluded, so clicks and keys arriving now wait instead of running before the
    // caller's blocking work.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace app
