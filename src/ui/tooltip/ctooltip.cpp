/*
 * Shows a text tip for registered widgets ("tools") of one window in a single TipWindow made by
 * Create. A tool and the child widgets it has when added get this object as their event filter.
 * Entering or moving starts initialTimer_, whose timeout shows the tip at the pointer and starts
 * autoPopTimer_ to hide it again. Clicks, the wheel, keys and leaving the tool hide it. active_
 * ties the timers to the tool under the pointer. A tool is dropped when removed or destroyed, and
 * until Create succeeds most members do nothing.
 */
#include "ui/tooltip/ctooltip.h"

#include "ui/tooltip/tipwindow.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>

#include <algorithm>
#include <array>

namespace ui {

namespace {

QString upToZero(const QString &text)
{
    // The text is cut at its first NUL character, so "ab", a NUL and "cd" keep only "ab".
    const qsizetype zero = text.indexOf(QChar(0));
    return zero < 0 ? text : text.left(zero);
}

// The margin rectangle as the sides are numbered: left, top, right, bottom.
using Sides = std::array<int, 4>;

Sides sidesOf(const QMargins &margins)
{
    return {margins.left(), margins.top(), margins.right(), margins.bottom()};
}

bool isSide(int side)
{
    return side >= cTooltip::Left && side <= cTooltip::Bottom;
}

int delayKind(int kind)
{
    // This maps any integer, negatives included, onto 0 to 3; for example 5 gives Reshow, and -1
    // gives 3, Initial.
    return ((kind % 4) + 4) % 4;
}

} // namespace

cTooltip::cTooltip(QObject *parent) : QObject(parent)
{
    initialTimer_.setSingleShot(true);
    autoPopTimer_.setSingleShot(true);
    connect(&initialTimer_, &QTimer::timeout, this, &cTooltip::showTip);
    connect(&autoPopTimer_, &QTimer::timeout, this, &cTooltip::hideTip);
    // The delays scale with the double-click interval: 400 gives an initial delay of 400, an
    // auto-pop of 4000 and a reshow of 80. A non-positive interval keeps the member defaults.
    const int doubleClick = QApplication::doubleClickInterval();
    if (doubleClick > 0) {
        initial_ = doubleClick;
        autoPop_ = doubleClick * 10;
        reshow_ = doubleClick / 5;
    }
}

cTooltip::~cTooltip()
{
    // Tools still alive get their filters removed. The window has the owner window as parent, not
    // this object, so it is deleted here explicitly.
    for (const Tool &tool : tools_) {
        if (tool.control)
            watch(tool.control, false);
    }
    delete window_.data();
}

bool cTooltip::Create(QWidget *window)
{
    // Only the first call with a window creates one; later calls keep it and return true.
    if (!window_ && window)
        window_ = new TipWindow(window);
    return !window_.isNull();
}

bool cTooltip::AddTool(QWidget *control, const QString &text)
{
    if (!window_ || !control || toolOf(control))
        return false;
    // An empty text is named after the tool's position, so the third tool added gets "Tool3".
    const QString toolText =
        text.isEmpty() ? QStringLiteral("Tool") + QString::number(ToolCount() + 1) : upToZero(text);
    tools_.push_back({control, toolText});
    watch(control, true);
    // The destroyed connection drops the tool by itself when its widget dies.
    connect(control, &QObject::destroyed, this, &cTooltip::forget);
    return true;
}

void cTooltip::RemoveTool(QWidget *control)
{
    if (!window_ || !toolOf(control))
        return;
    watch(control, false);
    disconnect(control, &QObject::destroyed, this, &cTooltip::forget);
    forget(control);
}

QColor cTooltip::BackColor() const
{
    return window_ ? window_->background() : QColor();
}

void cTooltip::setBackColor(const QColor &color)
{
    if (window_)
        window_->setColors(color, window_->foreground());
}

QColor cTooltip::ForeColor() const
{
    return window_ ? window_->foreground() : QColor();
}

void cTooltip::setForeColor(const QColor &color)
{
    if (window_)
        window_->setColors(window_->background(), color);
}

int cTooltip::DelayTime(int kind) const
{
    if (!window_)
        return 0;
    switch (delayKind(kind)) {
    case Reshow:
        return reshow_;
    case AutoPop:
        return autoPop_;
    default:
        return initial_;
    }
}

void cTooltip::setDelayTime(int kind, int milliseconds)
{
    if (!window_)
        return;
    // Negative values are clamped to 0. For Automatic, 500 sets the initial delay to 500, the
    // auto-pop to 5000 and the reshow to 100.
    const int delay = std::max(0, milliseconds);
    switch (delayKind(kind)) {
    case Automatic:
        initial_ = delay;
        autoPop_ = delay * 10;
        reshow_ = delay / 5;
        break;
    case Reshow:
        reshow_ = delay;
        break;
    case AutoPop:
        autoPop_ = delay;
        break;
    case Initial:
        initial_ = delay;
        break;
    }
}

int cTooltip::Margin(int side) const
{
    if (!window_ || !isSide(side))
        return 0;
    // Sides is ordered like the Side values, so the side number indexes it directly.
    return sidesOf(window_->margins())[std::size_t(side)];
}

void cTooltip::setMargin(int side, int pixels)
{
    if (!window_ || !isSide(side))
        return;
    Sides sides = sidesOf(window_->margins());
    sides[std::size_t(side)] = pixels;
    // The array is rebuilt in QMargins' own left, top, right, bottom order.
    window_->setMargins({sides[0], sides[1], sides[2], sides[3]});
}

int cTooltip::MaxTipWidth() const
{
    return window_ ? maxTipWidth_ : 0;
}

void cTooltip::setMaxTipWidth(int pixels)
{
    if (!window_)
        return;
    // Any width below 1 is stored as -1, meaning no limit.
    maxTipWidth_ = pixels < 1 ? -1 : pixels;
    window_->setMaxTextWidth(maxTipWidth_);
}

int cTooltip::ToolCount() const
{
    return window_ ? int(tools_.size()) : 0;
}

QString cTooltip::ToolText(QWidget *control) const
{
    if (!window_)
        return {};
    const Tool *tool = toolOf(control);
    return tool ? tool->text : QString();
}

void cTooltip::setToolText(QWidget *control, const QString &text)
{
    if (!window_)
        return;
    Tool *tool = toolOf(control);
    if (!tool)
        return;
    tool->text = upToZero(text);
    // Only a tip showing for this very control is refreshed; otherwise the new text waits for the
    // next show.
    if (active_ != control || !window_->isVisible())
        return;
    // The tip on show follows its tool's text; without text there is no tip.
    if (tool->text.isEmpty()) {
        hideTip();
        return;
    }
    // The new text is about what is under the pointer now, which may be far
    // from where the tip first showed.
    window_->setText(tool->text);
    window_->showNear(QCursor::pos());
}

QWidget *cTooltip::hwnd() const
{
    return window_.data();
}

bool cTooltip::eventFilter(QObject *watched, QEvent *event)
{
    Tool *tool = toolOf(watched);
    // Events from a tool's descendants map to the tool through toolOf. Events are never consumed
    // here.
    if (!tool || !window_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
    case QEvent::HoverMove:
        pointerMoved(*tool);
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        // Moving between the widgets inside a tool is not leaving it.
        if (watched == tool->control && active_ == tool->control) {
            hideTip();
            active_ = nullptr;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        // active_ is kept, so a later move over a hidden tip restarts the initial delay and the
        // tip can show again.
        hideTip();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

cTooltip::Tool *cTooltip::toolOf(const QObject *object)
{
    // This shares the search with the const overload.
    return const_cast<Tool *>(std::as_const(*this).toolOf(object));
}

const cTooltip::Tool *cTooltip::toolOf(const QObject *object) const
{
    if (!object)
        return nullptr;
    const auto *widget = qobject_cast<const QWidget *>(object);
    for (const Tool &tool : tools_) {
        // A tool matches itself or any widget inside it, and the first registered match wins.
        // Tools whose widget is gone are skipped.
        if (tool.control && (tool.control == object || (widget && tool.control->isAncestorOf(widget))))
            return &tool;
    }
    return nullptr;
}

// The pointer's events go to the innermost widget under it (a scroll area's
// viewport, the views inside a composite control), so every widget inside a
// tool is watched along with the tool itself.
void cTooltip::watch(QWidget *control, bool on)
{
    // Only widgets that exist at the time of the call are covered.
    QList<QWidget *> widgets = control->findChildren<QWidget *>();
    widgets.prepend(control);
    for (QWidget *widget : widgets) {
        if (on)
            widget->installEventFilter(this);
        else
            widget->removeEventFilter(this);
    }
}

void cTooltip::forget(const QObject *control)
{
    // Tools whose widget pointer has already gone null are dropped too.
    std::erase_if(tools_, [&](const Tool &tool) { return !tool.control || tool.control == control; });
    // The tip goes away if it belonged to the forgotten control or to nothing.
    if (active_ == control || !active_) {
        hideTip();
        active_ = nullptr;
    }
}

void cTooltip::pointerMoved(Tool &tool)
{
    if (window_->isVisible() && active_ == tool.control)
        return; // a tip on show stays where it is while the pointer moves in its tool
    // Moving from one tool to another while a tip shows uses the shorter reshow delay: with the
    // defaults, 100 instead of 500.
    const bool switching = window_->isVisible();
    if (switching)
        hideTip();
    active_ = tool.control;
    initialTimer_.start(switching ? reshow_ : initial_);
}

void cTooltip::hideTip()
{
    // Both timers stop, so a pending show cannot pop the tip back up after it was hidden.
    initialTimer_.stop();
    autoPopTimer_.stop();
    if (window_)
        window_->hide();
}

void cTooltip::showTip()
{
    const Tool *tool = toolOf(active_.data());
    // By the time the timer fires, the tool may be gone, its text empty or its widget hidden; in
    // each case nothing shows.
    if (!window_ || !tool || tool->text.isEmpty() || !active_->isVisible())
        return;
    window_->setText(tool->text);
    window_->showNear(QCursor::pos());
    // The tip hides itself after autoPop_ milliseconds unless something hides it sooner.
    autoPopTimer_.start(autoPop_);
}

} // namespace ui
