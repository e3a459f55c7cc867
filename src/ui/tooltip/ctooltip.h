#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <vector>

class QWidget;

namespace ui {

class TipWindow;

// A tooltip over chosen controls of one window, each control with a text of
// its own that can change at any time; the text may hold several lines and is
// wrapped at MaxTipWidth pixels. Property reads before Create give 0 or empty
// text, and property sets do nothing.
class cTooltip final : public QObject {
    Q_OBJECT
public:
    // The kinds of delay, as DelayTime takes them (modulo 4).
    enum Delay { Automatic = 0, Reshow = 1, AutoPop = 2, Initial = 3 };
    // The sides of the margin.
    enum Side { Left = 0, Top = 1, Right = 2, Bottom = 3 };

    explicit cTooltip(QObject *parent = nullptr);
    ~cTooltip() override;
    Q_DISABLE_COPY_MOVE(cTooltip)

    // Creates the tooltip window for the window, once; true when it exists.
    bool Create(QWidget *window);
    // Makes the control a tool; an empty text becomes "Tool" and the number the
    // tool will have. False when there is no tooltip window or the control is a
    // tool already.
    bool AddTool(QWidget *control, const QString &text = {});
    void RemoveTool(QWidget *control);

    QColor BackColor() const;
    void setBackColor(const QColor &color);
    QColor ForeColor() const;
    void setForeColor(const QColor &color);
    // Milliseconds. Setting Automatic sets the other three from it.
    int DelayTime(int kind) const;
    void setDelayTime(int kind, int milliseconds);
    int Margin(int side) const;
    void setMargin(int side, int pixels);
    // -1 when there is no limit; setting a width below 1 removes the limit.
    int MaxTipWidth() const;
    void setMaxTipWidth(int pixels);
    int ToolCount() const;
    // The control's text, up to its first zero character; empty for a control
    // that is not a tool.
    QString ToolText(QWidget *control) const;
    void setToolText(QWidget *control, const QString &text);
    // The tooltip window; null before Create.
    QWidget *hwnd() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Tool {
        QPointer<QWidget> control;
        QString text;
    };

    Tool *toolOf(const QObject *object);
    const Tool *toolOf(const QObject *object) const;
    void watch(QWidget *control, bool on);
    void forget(const QObject *control);
    void pointerMoved(Tool &tool);
    void hideTip();
    void showTip();

    QPointer<TipWindow> window_;
    std::vector<Tool> tools_;
    QPointer<QWidget> active_; // the tool under the pointer
    QTimer initialTimer_;
    QTimer autoPopTimer_;
    int initial_ = 500;
    int autoPop_ = 5000;
    int reshow_ = 100;
    int maxTipWidth_ = -1;
};

} // namespace ui
