#pragma once

#include <QFrame>

namespace app {

// The horizontal bar between the panes and the data grid. It only reports how
// far the pointer moved while dragged; the window decides where the bar goes.
class SplitterBar final : public QFrame {
    Q_OBJECT

public:
    explicit SplitterBar(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(SplitterBar)

signals:
    // The pointer's vertical offset from where it was pressed on the bar, in pixels.
    void dragged(int offset);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool dragging_ = false;
    int pressY_ = 0;
};

} // namespace app
