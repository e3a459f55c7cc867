/*
 * Drives ui::WidgetDialogs, which shows real Qt message boxes, input dialogs and file dialogs.
 * Each of these calls blocks inside the dialog's own event loop. whenModal is armed before each
 * call and polls for the active modal widget every 10 ms. It then reads what the dialog shows and
 * closes it with a chosen button, accept or reject. The tests then compare the return value, the
 * text, the title, the buttons, and whether overwrite is confirmed.
 */
#include "support/testregistry.h"
#include "ui/dialogs/widgetdialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs the action on the modal dialog once it is up; the dialog's own event
// loop delivers the timer.
void whenModal(const std::function<void(QWidget *)> &action)
{
    // The timer has no parent and keeps firing every 10 ms until a modal widget appears, so it
    // must be armed before the blocking dialog call.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        QWidget *modal = QApplication::activeModalWidget();
        // No modal widget yet, so the next tick tries again.
        if (!modal)
            return;
        // Stopped and scheduled for deletion before the action, so the action runs at most once.
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}

void clickButton(QWidget *modal, QMessageBox::StandardButton which)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    // QVERIFY returns only from this helper, not from the calling test, which carries on after a
    // failure here.
    QVERIFY(box);
    box->button(which)->click();
}

class WidgetDialogsTest final : public QObject {
    Q_OBJECT

private slots:
    void messageShowsTextAndTitle();
    void untitledDialogsCarryTheProgramTitle();
    void questions_data();
    void questions();
    void inputBox();
    void saveDialogLeavesOverwriteToCaller();
};

void WidgetDialogsTest::messageShowsTextAndTitle()
{
    ui::WidgetDialogs dialogs;
    QString text;
    QString title;
    int buttons = 0;
    whenModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        text = box->text();
        title = box->windowTitle();
        // The message box is expected to carry exactly one button, Ok.
        buttons = box->buttons().size();
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.message(QStringLiteral("Favorite name must be 80 characers or less"),
                    QStringLiteral("TAVLO"));
    QCOMPARE(text, QStringLiteral("Favorite name must be 80 characers or less"));
    QCOMPARE(title, QStringLiteral("TAVLO"));
    QCOMPARE(buttons, 1);
}

void WidgetDialogsTest::untitledDialogsCarryTheProgramTitle()
{
    // The second argument is the title given to dialogs that are called without one.
    ui::WidgetDialogs dialogs(nullptr, QStringLiteral("Kaskel"));
    // The wait state ends before the box is up, not after.
    bool modalWhenPrepared = true;
    // The flag starts true, so only a callback run before the box is up can clear it.
    dialogs.setBeforeShowing(
        [&] { modalWhenPrepared = QApplication::activeModalWidget() != nullptr; });
    QStringList titles;
    // Each call arms a fresh whenModal for the next dialog; which is captured by value because the
    // parameter is gone by the time the timer fires.
    const auto answer = [&](QMessageBox::StandardButton which) {
        whenModal([&titles, which](QWidget *modal) {
            titles << modal->windowTitle();
            clickButton(modal, which);
        });
    };
    answer(QMessageBox::Ok);
    dialogs.message(QStringLiteral("Badly formed SQL query: x"));
    QVERIFY(!modalWhenPrepared);
    answer(QMessageBox::Yes);
    QVERIFY(dialogs.questionYesNo(QStringLiteral("Go on?")));
    answer(QMessageBox::Cancel);
    QVERIFY(!dialogs.questionOkCancel(QStringLiteral("Go on?")));
    // One title per shown dialog, all equal to the name given to the constructor.
    QCOMPARE(titles, QStringList(3, QStringLiteral("Kaskel")));
}

void WidgetDialogsTest::questions_data()
{
    QTest::addColumn<bool>("yesNo");
    QTest::addColumn<QMessageBox::StandardButton>("click");
    QTest::addColumn<bool>("answer");

    // yesNo picks which question is asked, and answer is the expected return for the clicked
    // button.
    QTest::newRow("yes") << true << QMessageBox::Yes << true;
    QTest::newRow("no") << true << QMessageBox::No << false;
    QTest::newRow("ok") << false << QMessageBox::Ok << true;
    QTest::newRow("cancel") << false << QMessageBox::Cancel << false;
}

void WidgetDialogsTest::questions()
{
    QFETCH(bool, yesNo);
    QFETCH(QMessageBox::StandardButton, click);
    QFETCH(bool, answer);

    ui::WidgetDialogs dialogs;
    // The click is armed before the question, because the question does not return until the box
    // is closed.
    whenModal([&](QWidget *modal) { clickButton(modal, click); });
    const QString text = QStringLiteral("File name already exists, overwrite?");
    QCOMPARE(yesNo ? dialogs.questionYesNo(text) : dialogs.questionOkCancel(text), answer);
}

void WidgetDialogsTest::inputBox()
{
    ui::WidgetDialogs dialogs;
    QString prompt;
    whenModal([&](QWidget *modal) {
        auto *input = qobject_cast<QInputDialog *>(modal);
        QVERIFY(input);
        prompt = input->labelText();
        // The third argument pre-fills the text field, and the first becomes the label text
        // checked below.
        QCOMPARE(input->textValue(), QStringLiteral("old name"));
        input->setTextValue(QStringLiteral("new name"));
        input->accept();
    });
    QCOMPARE(dialogs.inputBox(QStringLiteral("Enter new name for favorite"),
                              QStringLiteral("New name for favorite"), QStringLiteral("old name")),
             std::optional<QString>(QStringLiteral("new name")));
    QCOMPARE(prompt, QStringLiteral("Enter new name for favorite"));

    // Rejecting the dialog makes inputBox return an empty optional.
    whenModal([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
    QCOMPARE(dialogs.inputBox(QStringLiteral("Favorite name")), std::optional<QString>());
}

void WidgetDialogsTest::saveDialogLeavesOverwriteToCaller()
{
    // The temporary folder gives the file dialog a real starting directory, so accepting at once
    // returns the suggested name joined to that path.
    QTemporaryDir dir;
    ui::WidgetDialogs dialogs;
    bool confirms = true;
    QString title;
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        // The option shows whether the dialog itself would ask before overwriting; the test
        // expects it not to, leaving that question to the caller.
        confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        title = dialog->windowTitle();
        static_cast<QDialog *>(dialog)->accept();
    });
    const std::optional<QString> chosen = dialogs.saveFile(
        {QStringLiteral("Select CSV file name to save entire table to"), dir.path(),
         QStringLiteral("vw_user_Export.CSV"), QStringLiteral("CSV files (*.csv)"), false});
    QVERIFY(!confirms);
    QCOMPARE(title, QStringLiteral("Select CSV file name to save entire table to"));
    QCOMPARE(chosen, std::optional<QString>(dir.filePath(QStringLiteral("vw_user_Export.CSV"))));
}

} // namespace

KASKEL_TEST(WidgetDialogsTest)
#include "tst_widgetdialogs.moc"
