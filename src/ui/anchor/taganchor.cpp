/*
 * Lays out a container's children from their anchor tags on every resize. The event filter catches
 * the container's resize events and calls doResize, which moves or stretches tagged children by
 * the size change since the last layout. The first layout only records that size as both the last
 * size and the minimum. Later layouts first grow the container back up to the minimum. Tags are
 * kept in a dynamic property on each child.
 */
#include "ui/anchor/taganchor.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {

constexpr char tagProperty[] = "anchorTag";

bool anchored(const QString &tag, int position)
{
    // A tag too short for the position counts as not anchored.
    return tag.size() > position && tag.at(position) == QLatin1Char('T');
}

} // namespace

TagAnchor::TagAnchor(QWidget &container) : QObject(&container), container_(container)
{
    container_.installEventFilter(this);
}

void TagAnchor::setTag(QWidget &child, const QString &tag)
{
    child.setProperty(tagProperty, tag);
}

QString TagAnchor::tag(const QWidget &child)
{
    return child.property(tagProperty).toString();
}

void TagAnchor::doResize()
{
    // A minimised window is skipped, so its collapsed size does not shift children. resizing_
    // stops the nested call caused by the resize below.
    if (container_.window()->isMinimized() || resizing_)
        return;
    if (last_.isValid()) {
        const QSize wanted = container_.size().expandedTo(minimum_);
        if (wanted != container_.size()) {
            // The resize comes back here; the layout below then uses the raised size.
            resizing_ = true;
            container_.resize(wanted);
            resizing_ = false;
        }
    }
    const QSize size = container_.size();
    // The first layout moves nothing; it only stores the starting size.
    if (!last_.isValid()) {
        minimum_ = size;
        last_ = size;
        return;
    }
    const int heightChange = size.height() - last_.height();
    const int widthChange = size.width() - last_.width();
    for (QObject *object : container_.children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow())
            continue;
        const QString text = tag(*child);
        // Tags shorter than four characters leave the child where it is.
        if (text.size() < 4)
            continue;
        QRect place = child->geometry();
        // The bottom anchor is the tag's last character.
        if (text.back() == QLatin1Char('T')) {
            // When the bottom is tied, a child also tied at the top stretches; otherwise it moves.
            // For example, a container 50 px taller gives a "TTTT" child 50 px more height, while
            // an "FFTT" child moves down 50 px.
            if (anchored(text, 1))
                place.setHeight(place.height() + heightChange);
            else
                place.moveTop(place.top() + heightChange);
        }
        // With the right edge tied, the left tie decides between stretching and moving; without
        // it, the child keeps its horizontal place.
        if (anchored(text, 2)) {
            if (anchored(text, 0))
                place.setWidth(place.width() + widthChange);
            else
                place.moveLeft(place.left() + widthChange);
        }
        child->setGeometry(place);
    }
    last_ = size;
}

bool TagAnchor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &container_ && event->type() == QEvent::Resize)
        doResize();
    // The event still goes on, so the container handles its own resize.
    return QObject::eventFilter(watched, event);
}

} // namespace ui
