/*
 * Draws a tip's text inside a one-pixel border, with fixed padding plus the owner's margins. Each
 * setter that changes the size resizes the window to sizeHint and repaints. sizeHint measures the
 * text with the font's metrics, and showNear places the window below and to the right of the
 * pointer, moved back onto the available area of the pointer's screen.
 */
#include "ui/tooltip/tipwindow.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

namespace ui {

namespace {

// Room between the frame and the text besides the margins set by the owner.
constexpr QMargins padding(4, 2, 4, 2);
// Where the window sits relative to the pointer: below its arrow.
constexpr QPoint pointerOffset(2, 20);

} // namespace

TipWindow::TipWindow(QWidget *owner) : QWidget(owner, Qt::ToolTip | Qt::BypassGraphicsProxyWidget)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Mouse events pass through to the widgets below, so the tool under the tip keeps receiving
    // them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The font and colours start from the platform's tooltip defaults.
    setFont(QToolTip::font());
    const QPalette palette = QToolTip::palette();
    background_ = palette.color(QPalette::ToolTipBase);
    foreground_ = palette.color(QPalette::ToolTipText);
}

void TipWindow::setText(const QString &text)
{
    text_ = text;
    // CRLF is replaced first so it becomes one line break, not two; a lone CR then becomes a
    // newline.
    text_.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    text_.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    resize(sizeHint());
    update();
}

void TipWindow::setMaxTextWidth(int pixels)
{
    maxTextWidth_ = pixels < 1 ? -1 : pixels;
    resize(sizeHint());
    update();
}

void TipWindow::setColors(const QColor &background, const QColor &foreground)
{
    background_ = background;
    foreground_ = foreground;
    update();
}

void TipWindow::setMargins(const QMargins &margins)
{
    margins_ = margins;
    resize(sizeHint());
    update();
}

int TipWindow::textFlags() const
{
    // Words wrap only when a width limit is set.
    return Qt::AlignLeft | Qt::AlignTop | (maxTextWidth_ > 0 ? Qt::TextWordWrap : 0);
}

QRect TipWindow::textRect(int width) const
{
    // The box is 1<<20 pixels tall, so height never limits the measurement.
    return QFontMetrics(font()).boundingRect(QRect(0, 0, width, 1 << 20), textFlags(), text_);
}

QSize TipWindow::sizeHint() const
{
    // With no limit the box is 1<<20 wide, so lines break only at newlines.
    const int width = maxTextWidth_ > 0 ? maxTextWidth_ : 1 << 20;
    const QRect rect = textRect(width);
    const QMargins room = margins_ + padding;
    // The 2 covers the one-pixel border on each side.
    return {rect.width() + room.left() + room.right() + 2,
            rect.height() + room.top() + room.bottom() + 2};
}

void TipWindow::showNear(const QPoint &globalPosition)
{
    const QSize size = sizeHint();
    QPoint position = globalPosition + pointerOffset;
    if (const QScreen *screen = QGuiApplication::screenAt(globalPosition)) {
        const QRect area = screen->availableGeometry();
        // A tip that would run past the screen's right edge shifts left. One that would run past
        // the bottom goes above the pointer: a pointer at y 1000 with a 40-high tip and the bottom
        // at 1030 gives y 958.
        if (position.x() + size.width() > area.right())
            position.setX(std::max(area.left(), area.right() - size.width()));
        if (position.y() + size.height() > area.bottom())
            position.setY(std::max(area.top(), globalPosition.y() - size.height() - 2));
    }
    resize(size);
    move(position);
    show();
    raise();
}

void TipWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    painter.setPen(foreground_);
    // The rect shrinks by one pixel so the border's right and bottom lines stay inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // The same margins, padding and border that sizeHint adds are removed here, so the text fits
    // its measured box.
    const QRect inner = rect().marginsRemoved(margins_ + padding + QMargins(1, 1, 1, 1));
    painter.drawText(inner, textFlags(), text_);
}

} // namespace ui
