#pragma once

#include "environment/connectioninfo.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace app {
class Session;
}

namespace environment {

class ConnectionProbe;

// Sums up the current server connection: address, registered name, a round
// trip, the login, the port and the server's version. The facts are gathered
// on workers while the window is already open.
class frmConnectionInfo final : public QDialog {
    Q_OBJECT
public:
    // `server` is the server text of the login; `known` carries the login,
    // port and version.
    frmConnectionInfo(const QString &server, const ConnectionFacts &known,
                      QWidget *parent = nullptr);

    // The facts of the session's login.
    static ConnectionFacts knownFacts(const app::Session &session);

    QPlainTextEdit *txtInfo() const { return txtInfo_; }
    // The text shown once everything is gathered, lines ending in CR LF;
    // empty before.
    const QString &infoText() const { return infoText_; }

private:
    void Form_Load(const QString &server, const ConnectionFacts &known);

    QPlainTextEdit *txtInfo_;
    QPushButton *cmdOK_;
    ConnectionProbe *probe_;
    QString infoText_;
};

} // namespace environment
