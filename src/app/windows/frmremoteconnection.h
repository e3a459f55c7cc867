#pragma once

#include "app/connectionstring.h"
#include "app/backgroundconnect.h"
#include "app/savedlogins.h"

#include <QList>

#include <functional>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace registry {
class RegistryAPI;
}
namespace ui {
class Dialogs;
}

namespace app {

class Session;

// What the login window works with.
struct LoginServices {
    Session &session;
    ui::Dialogs &dialogs;
    registry::RegistryAPI &registry;
    QString historyFile;   // the local login history
    QString windowsUser;   // the workstation user the history is kept for
    // Accounts that work on the demo server; the window is filled with the first
    // when what it remembers would not log in there.
    QList<LoginFields> demoAccounts;
    // Shows the help window; the help button stays disabled without it.
    std::function<void()> showHelp;
    // Where passwords are remembered; none are without it.
    secrets::SecretStore *secrets = nullptr;
};

// The first window: collects server, port, login and password, opens the shared
// connection and hands over to the main window. It stays loaded, hidden, after
// the login: the main window reads its fields, and every database switch
// reconnects from them.
class frmRemoteConnection final : public QWidget {
    Q_OBJECT

public:
    explicit frmRemoteConnection(LoginServices services, QWidget *parent = nullptr);
    ~frmRemoteConnection() override;
    Q_DISABLE_COPY_MOVE(frmRemoteConnection)

    void Form_Load();
    void Form_Activate();
    void cmdConnect_Click();
    void cmdCancel_Click();
    void txtServer_Click();
    // False when the port box was refused and emptied.
    bool txtPort_Validate();

    // Reconnects the shared connection to the current database with this
    // window's fields. Throws db::Error.
    void UpdateConnectionString();

    LoginFields fields() const;

signals:
    // The shared connection is open; the main window takes over.
    void connected();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool InitServerInfoDB();
    void ReadRegistryData();
    void WriteRegistryData();
    void PopulateLoginInfo();
    void FillServerLoginInfo(const QString &server);
    void UpdateServerInformation(const QString &server);
    void fillDemoAccount();
    void openMainConnection();
    void setButtonsEnabled(bool enabled);
    void setFieldsEnabled(bool enabled);

    LoginServices services_;
    SavedLogins history_;
    // The connection being opened; Cancel gives it up.
    BackgroundConnect *connecting_ = nullptr;
    QComboBox *txtServer_;
    QLineEdit *txtPort_;
    QLineEdit *txtLogin_;
    QLineEdit *txtPassword_;
    QPushButton *cmdConnect_;
    QPushButton *cmdCancel_;
    QPushButton *cmdHelp_;
};

} // namespace app
