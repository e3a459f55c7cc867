#pragma once

#include <QWidget>

namespace app {

// The small topmost "please wait" window shown while long operations run.
class frmSplashScreen final : public QWidget {
    Q_OBJECT

public:
    explicit frmSplashScreen(QWidget *owner = nullptr);
    Q_DISABLE_COPY_MOVE(frmSplashScreen)

    // Shows the window 1700 twips below the owner's top, centred on it, and lets
    // it paint at once: the caller is about to block the event loop.
    void showOver(const QWidget &owner);
};

} // namespace app
