#pragma once

#include <QObject>
#include <QSize>
#include <QString>

class QWidget;

namespace ui {

// Moves and stretches the child widgets of a container when it is resized,
// driven by each child's anchor tag: four characters, "T" where the child is
// tied to the left, top, right and bottom edge ("TTTT" stretches both ways,
// "FFTF" keeps the width and follows the right edge). Children without a tag
// stay where they are. The container's size at the first layout becomes its
// minimum: a container made smaller is set back to it.
class TagAnchor final : public QObject {
    Q_OBJECT

public:
    // Watches the container's resizing from now on.
    explicit TagAnchor(QWidget &container);

    static void setTag(QWidget &child, const QString &tag);
    static QString tag(const QWidget &child);

    // Lays the children out for the container's present size.
    void doResize();

    QSize minimumSize() const { return minimum_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &container_;
    QSize last_;    // invalid until the first layout
    QSize minimum_;
    bool resizing_ = false;
};

} // namespace ui
