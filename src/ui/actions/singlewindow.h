#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {

// A window the program shows at most once: the first request builds it, every
// later one brings the same window forward. The window is deleted with its
// holder, or earlier when it deletes itself on close.
template <typename Window>
class SingleWindow final {
public:
    SingleWindow() = default;
    ~SingleWindow() { delete window_.data(); }
    Q_DISABLE_COPY_MOVE(SingleWindow)

    // Builds the window with `make` when there is none, then shows it in front.
    Window &show(const std::function<Window *()> &make)
    {
        if (!window_)
            window_ = make();
        window_->show();
        window_->raise();
        window_->activateWindow();
        return *window_;
    }

    // The window, or nullptr while there is none.
    Window *get() const { return window_.data(); }

private:
    QPointer<Window> window_;
};

} // namespace ui
