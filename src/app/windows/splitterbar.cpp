#include "app/windows/splitterbar.h"

#include <QMouseEvent>

namespace app {

SplitterBar::SplitterBar(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("imgSplitter"));
    setCursor(Qt::SplitVCursor);
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Raised);
}

void SplitterBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    pressY_ = event->position().toPoint().y();
}

void SplitterBar::mouseMoveEvent(QMouseEvent *event)
{
    // Positions are in the bar's own coordinates, so the offset is measured
    // from the bar wherever it has moved to meanwhile.
    if (dragging_)
        emit dragged(event->position().toPoint().y() - pressY_);
}

void SplitterBar::mouseReleaseEvent(QMouseEvent *)
{
    dragging_ = false;
}

} // namespace app
