#pragma once

#include <QColor>
#include <QMargins>
#include <QWidget>

namespace ui {

// The small window a tooltip shows its text in: multi-line text, wrapped at a
// maximum width when one is set, in its own colours and margins. It never takes
// focus or mouse input.
class TipWindow final : public QWidget {
    Q_OBJECT
public:
    explicit TipWindow(QWidget *owner);

    void setText(const QString &text);
    const QString &text() const { return text_; }

    // Below 1: no limit, lines break only where the text breaks them.
    void setMaxTextWidth(int pixels);
    void setColors(const QColor &background, const QColor &foreground);
    QColor background() const { return background_; }
    QColor foreground() const { return foreground_; }
    void setMargins(const QMargins &margins);
    QMargins margins() const { return margins_; }

    // The size the current text needs, margins and padding included.
    QSize sizeHint() const override;
    // Shows the window near a screen point, kept on that point's screen.
    void showNear(const QPoint &globalPosition);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect(int width) const;
    int textFlags() const;

    QString text_;
    int maxTextWidth_ = -1;
    QColor background_;
    QColor foreground_;
    QMargins margins_;
};

} // namespace ui
