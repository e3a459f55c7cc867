/*
 * The login window collects a server, port, login and password, checks them, opens the session's
 * main connection on a worker, and remembers the servers that worked. Form_Load fills the fields
 * in order: the login history is opened, then the stored registry values and the user's history
 * are read, then the port is set and a demo account may be filled in. cmdConnect_Click validates
 * the fields, calls openMainConnection, and only after a connection is open writes the registry
 * and history, emits connected and hides. While an attempt runs, connecting_ points at it so
 * Cancel aborts the attempt instead of closing the window.
 */
#include "app/windows/frmremoteconnection.h"

#include "app/session.h"
#include "app/loginvalidation.h"
#include "app/serverregistry.h"
#include "platform/db/error.h"
#include "platform/errorreport.h"
#include "ui/dialogs/dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace app {

namespace {

const QString formName = QStringLiteral("frmRemoteConnection");
const QString defaultPort = QStringLiteral("20532");

// The description goes through maskPasswords before the report text is built, and the report names
// this form as its owner.
QString formError(long number, const QString &description, const QString &procedure)
{
    return platform::trappedErrorText(number, maskPasswords(description), procedure,
                                      platform::Owner::Form, formName);
}

// A maxLength of zero or less leaves the edit's default limit in place.
QLineEdit *lineEdit(QWidget *parent, const char *name, int maxLength)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *created = new QPushButton(caption, parent);
    created->setObjectName(QString::fromLatin1(name));
    return created;
}

// The pointer shows the hourglass while the connection opens, and comes back
// however opening ends.
class WaitCursor final {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(WaitCursor)
};

} // namespace

// history_ is built from services_.secrets after services_ has taken the moved services. That only
// works while services_ is declared before history_.
frmRemoteConnection::frmRemoteConnection(LoginServices services, QWidget *parent)
    : QWidget(parent), services_(std::move(services)), history_(services_.secrets)
{
    setObjectName(formName);
    setWindowTitle(QStringLiteral("Norlax Orvia Vantra Login"));

    txtServer_ = new QComboBox(this);
    txtServer_->setObjectName(QStringLiteral("txtServer"));
    txtServer_->setEditable(true);
    // Typed server names are not added to the list, so the list holds only the registry and
    // history entries.
    txtServer_->setInsertPolicy(QComboBox::NoInsert);
    txtServer_->setMinimumContentsLength(24);
    txtPort_ = lineEdit(this, "txtPort", 6);
    txtLogin_ = lineEdit(this, "txtLogin", 20);
    txtPassword_ = lineEdit(this, "txtPassword", 20);
    txtPassword_->setEchoMode(QLineEdit::Password);
    txtPassword_->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    cmdConnect_ = button(this, "cmdConnect", QStringLiteral("&OK"));
    cmdConnect_->setDefault(true);
    cmdCancel_ = button(this, "cmdCancel", QStringLiteral("&Cancel"));
    cmdHelp_ = button(this, "cmdHelp", QStringLiteral("&Help"));
    // Help stays disabled when no showHelp callback was given, so the click lambda never calls an
    // empty function.
    cmdHelp_->setEnabled(bool(services_.showHelp));

    auto *fieldsLayout = new QGridLayout;
    const QList<QPair<QString, QWidget *>> rows{{QStringLiteral("Server:"), txtServer_},
                                                {QStringLiteral("Port:"), txtPort_},
                                                {QStringLiteral("Login:"), txtLogin_},
                                                {QStringLiteral("Password:"), txtPassword_}};
    for (int row = 0; row < rows.size(); ++row) {
        auto *label = new QLabel(rows[row].first, this);
        label->setBuddy(rows[row].second);
        fieldsLayout->addWidget(label, row, 0);
        fieldsLayout->addWidget(rows[row].second, row, 1);
    }
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(cmdConnect_);
    buttons->addWidget(cmdCancel_);
    buttons->addWidget(cmdHelp_);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fieldsLayout, 1);
    layout->addLayout(buttons);

    // The filter catches the port box losing focus, so the port is checked as the user leaves it.
    txtPort_->installEventFilter(this);
    connect(cmdConnect_, &QPushButton::clicked, this, &frmRemoteConnection::cmdConnect_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmRemoteConnection::cmdCancel_Click);
    connect(cmdHelp_, &QPushButton::clicked, this, [this] { services_.showHelp(); });
    connect(txtServer_, &QComboBox::activated, this, &frmRemoteConnection::txtServer_Click);

    // The keys of a dialog: Enter presses the focused button, else OK; Escape cancels.
    const auto pressEnter = [this] {
        // A button with the focus takes Enter itself, so Enter on Cancel cancels rather than
        // connecting.
        auto *focused = qobject_cast<QPushButton *>(focusWidget());
        (focused ? focused : cmdConnect_)->click();
    };
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, pressEnter);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, cmdCancel_,
            &QPushButton::click);
    const QList<QWidget *> tabOrder{txtServer_, txtPort_,    txtLogin_, txtPassword_,
                                    cmdConnect_, cmdCancel_, cmdHelp_};
    // Each pass links one neighbour pair: at i = 1 the port follows the server, and the last pass
    // puts Help after Cancel.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

frmRemoteConnection::~frmRemoteConnection() = default;

LoginFields frmRemoteConnection::fields() const
{
    return {txtServer_->currentText(), txtPort_->text(), txtLogin_->text(), txtPassword_->text()};
}

void frmRemoteConnection::Form_Load()
{
    // The history is opened first because PopulateLoginInfo, which runs at the end of
    // ReadRegistryData, reads it.
    InitServerInfoDB();
    ReadRegistryData();
    txtPort_->setText(defaultPort);
    fillDemoAccount();
}

void frmRemoteConnection::Form_Activate()
{
    // The focus goes to the first empty field in screen order. For example, a remembered server,
    // port and login put the cursor in the password box.
    if (txtServer_->currentText().isEmpty())
        txtServer_->setFocus();
    else if (txtPort_->text().isEmpty())
        txtPort_->setFocus();
    else if (txtLogin_->text().isEmpty())
        txtLogin_->setFocus();
    else
        txtPassword_->setFocus();
}

void frmRemoteConnection::changeEvent(QEvent *event)
{
    // This runs each time the window becomes active, not only the first time.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    QWidget::changeEvent(event);
}

bool frmRemoteConnection::eventFilter(QObject *watched, QEvent *event)
{
    // Only a move to another control counts: a message box or menu taking the
    // focus for a moment does not.
    if (watched == txtPort_ && event->type() == QEvent::FocusOut) {
        // A FocusOut event is a QFocusEvent, so the cast holds.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            txtPort_Validate();
    }
    return QWidget::eventFilter(watched, event);
}

bool frmRemoteConnection::txtPort_Validate()
{
    if (isAcceptablePortText(txtPort_->text()))
        return true;
    // On a bad port the user is told, the box is emptied and refocused, and false stops
    // cmdConnect_Click.
    services_.dialogs.message(portDigitsMessage());
    txtPort_->clear();
    txtPort_->setFocus();
    return false;
}

void frmRemoteConnection::cmdConnect_Click()
{
    // Enter on the default button leaves the port box without losing focus.
    if (!txtPort_Validate())
        return;
    // An empty refusal means every field passed.
    const QString refusal = loginValidationMessage(fields());
    if (!refusal.isEmpty()) {
        services_.dialogs.message(refusal);
        return;
    }
    // Both buttons are off while connecting, and they are turned back on whether opening throws or
    // returns.
    setButtonsEnabled(false);
    // The database name must be set before openMainConnection, which builds the connection string
    // from it.
    services_.session.strDatabase = QStringLiteral("OrviaDirDb");
    bool open = false;
    try {
        // The wait cursor lives only inside the try, so the hourglass is gone before any error
        // message appears.
        WaitCursor wait;
        openMainConnection();
        // openMainConnection can return without a connection, for example after Cancel or after
        // the window was closed. open then stays false and nothing is recorded.
        open = services_.session.cnMain.isOpen();
    } catch (const db::Error &error) {
        setButtonsEnabled(true);
        services_.dialogs.message(
            formError(error.number(), error.description(), QStringLiteral("cmdConnect_Click")));
        services_.dialogs.message(
            QStringLiteral("Refer to the help file for connection instructions."));
        return;
    }
    setButtonsEnabled(true);
    if (!open)
        return;
    // Registry and history are written only after the connection has opened.
    WriteRegistryData();
    emit connected();
    hide();
}

void frmRemoteConnection::cmdCancel_Click()
{
    if (connecting_) {
        // A live attempt is cancelled and the window stays open.
        connecting_->cancel();
        return;
    }
    close();
}

void frmRemoteConnection::txtServer_Click()
{
    FillServerLoginInfo(txtServer_->currentText());
}

// Reconnects with the current fields. Errors from openMainConnection reach the caller, and the
// buttons are re-enabled only when the connection opens.
void frmRemoteConnection::UpdateConnectionString()
{
    Session &session = services_.session;
    if (session.cnMain.isOpen())
        session.cnMain.close();
    openMainConnection();
    if (session.cnMain.isOpen())
        setButtonsEnabled(true);
}

void frmRemoteConnection::openMainConnection()
{
    Session &session = services_.session;
    session.strConnectionString = connectionString(fields(), session.strDatabase);
    // The 5-second connection timeout is also handed to the worker below.
    session.cnMain.setConnectionTimeout(5);
    session.cnMain.setCommandTimeout(5);
    session.cnMain.setCursorLocation(db::CursorLocation::Client);
    // The connection is closed first, so a failed or cancelled attempt leaves cnMain closed.
    session.cnMain.close();
    // On a worker: a server that does not answer must not freeze the program.
    // From the login window Cancel gives up; elsewhere the windows only repaint.
    const bool fromLogin = isVisible();
    BackgroundConnect attempt;
    // connecting_ points at a local object and is cleared as soon as run returns.
    connecting_ = &attempt;
    if (fromLogin) {
        setFieldsEnabled(false);
        // cmdConnect_Click disabled both buttons, so Cancel is turned back on here so the user can
        // give up.
        cmdCancel_->setEnabled(true);
    }
    BackgroundConnect::Result result =
        attempt.run(session.cnMain.driver(), session.strConnectionString, session.cnMain.connectionTimeout(),
                    fromLogin ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    connecting_ = nullptr;
    if (fromLogin) {
        setFieldsEnabled(true);
        cmdCancel_->setEnabled(false);
    }
    // A login window closed meanwhile wants no connection any more.
    if (fromLogin && !isVisible())
        return;
    // A connected result hands the worker's session to cnMain, and an error is rethrown to the
    // caller. With neither, cnMain stays closed.
    if (result.outcome == BackgroundConnect::Outcome::Connected)
        session.cnMain.adopt(session.strConnectionString, std::move(result.session));
    else if (result.error)
        throw *result.error;
}

void frmRemoteConnection::setButtonsEnabled(bool enabled)
{
    cmdConnect_->setEnabled(enabled);
    cmdCancel_->setEnabled(enabled);
}

void frmRemoteConnection::setFieldsEnabled(bool enabled)
{
    // The casts give the initializer list one element type.
    for (QWidget *field : {static_cast<QWidget *>(txtServer_), static_cast<QWidget *>(txtPort_),
                           static_cast<QWidget *>(txtLogin_), static_cast<QWidget *>(txtPassword_)})
        field->setEnabled(enabled);
}

bool frmRemoteConnection::InitServerInfoDB()
{
    // The history is opened once, and later calls return true at once.
    if (history_.isOpen())
        return true;
    const QString error = history_.open(services_.historyFile);
    if (!error.isEmpty())
        services_.dialogs.message(platform::errorInText(QStringLiteral("InitServerInfoDB"), error));
    // A failure is reported but the form goes on. Each history method first checks isOpen and does
    // nothing without it.
    return history_.isOpen();
}

void frmRemoteConnection::ReadRegistryData()
{
    try {
        const ServerRegistry::Stored stored = ServerRegistry(services_.registry).read();
        txtServer_->addItems(stored.servers);
        // Without a stored key the fields are blanked and the default port is set.
        if (!stored.keyExists) {
            txtLogin_->clear();
            txtPassword_->clear();
            txtServer_->setCurrentText(QString());
            txtPort_->setText(defaultPort);
        } else {
            txtServer_->setCurrentText(stored.serverName);
            txtPort_->setText(stored.port);
        }
    } catch (const platform::Error &error) {
        services_.dialogs.message(
            formError(error.number(), error.description(), QStringLiteral("ReadRegistryData")));
    }
    // When the history holds servers for this user, it replaces the registry's list.
    PopulateLoginInfo();
}

void frmRemoteConnection::WriteRegistryData()
{
    // The fields are read once, so the registry and the history get the same values.
    const LoginFields typed = fields();
    try {
        ServerRegistry(services_.registry).write(typed.server, typed.port);
    } catch (const platform::Error &error) {
        services_.dialogs.message(
            formError(error.number(), error.description(), QStringLiteral("WriteRegistryData")));
    }
    UpdateServerInformation(typed.server);
}

void frmRemoteConnection::PopulateLoginInfo()
{
    if (!history_.isOpen())
        return;
    try {
        const QStringList servers = history_.servers(services_.windowsUser);
        if (servers.isEmpty())
            return;
        txtServer_->clear();
        txtServer_->addItems(servers);
        txtServer_->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, so the login details for the first server are
        // filled in by this explicit call.
        txtServer_Click();
    } catch (const HistoryError &error) {
        services_.dialogs.message(
            platform::errorInText(QStringLiteral("PopulateLoginInfo"), error.description()));
    }
}

void frmRemoteConnection::FillServerLoginInfo(const QString &server)
{
    if (!history_.isOpen())
        return;
    try {
        // With no entry for this user and server, the fields keep what was typed.
        if (const auto entry = history_.find(services_.windowsUser, server)) {
            txtLogin_->setText(entry->loginName);
            txtPort_->setText(entry->port);
            txtPassword_->setText(entry->password);
        }
    } catch (const HistoryError &error) {
        services_.dialogs.message(
            platform::errorInText(QStringLiteral("FillServerLoginInfo"), error.description()));
    }
}

void frmRemoteConnection::UpdateServerInformation(const QString &server)
{
    if (!history_.isOpen())
        return;
    const LoginFields typed = fields();
    try {
        history_.recordConnection(services_.windowsUser, server, typed.login, typed.port,
                                  typed.password);
    } catch (const HistoryError &error) {
        services_.dialogs.message(
            platform::errorInText(QStringLiteral("UpdateServerInformation"), error.description()));
    }
    // A non-empty notice from the history is shown after the attempt to record, whether recording
    // failed or not.
    if (const QString notice = history_.takeNotice(); !notice.isEmpty())
        services_.dialogs.message(notice);
}

void frmRemoteConnection::fillDemoAccount()
{
    if (services_.demoAccounts.isEmpty())
        return;
    const LoginFields typed = fields();
    // Fields that already match a demo account are left alone. Otherwise the first account's login
    // and password replace them, and its server is used only when none was typed.
    for (const LoginFields &account : services_.demoAccounts) {
        if (account.login == typed.login && account.password == typed.password)
            return;
    }
    const LoginFields &account = services_.demoAccounts.first();
    if (typed.server.isEmpty())
        txtServer_->setCurrentText(account.server);
    txtLogin_->setText(account.login);
    txtPassword_->setText(account.password);
}

} // namespace app
