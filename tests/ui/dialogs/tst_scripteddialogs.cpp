#include "support/scripteddialogs.h"
#include "support/testregistry.h"

#include <QTest>

using testing::ScriptedDialogs;

namespace {

class ScriptedDialogsTest final : public QObject {
    Q_OBJECT

private slots:
    void recordsAndAnswersInOrder();
    void missingAnswerFails();
    void answerOfAnotherKindFails();
};

void ScriptedDialogsTest::recordsAndAnswersInOrder()
{
    ScriptedDialogs dialogs;
    // A message takes no answer, so this Yes goes to the first question asked below, and the
    // remaining answers follow in queue order.
    dialogs.answerYes();
    dialogs.answerCancel();
    dialogs.answerInput(QStringLiteral("daily report"));
    dialogs.cancelInput();
    dialogs.chooseFile(QStringLiteral("/tmp/out.CSV"));
    dialogs.cancelFile();

    dialogs.message(QStringLiteral("No query to save"));
    QVERIFY(dialogs.questionYesNo(QStringLiteral("That favorite name is already used - overwrite it?")));
    // The queued Cancel makes the Ok/Cancel question return false.
    QVERIFY(!dialogs.questionOkCancel(QStringLiteral("Open the home page now"),
                                      QStringLiteral("Updated version is available")));
    QCOMPARE(dialogs.inputBox(QStringLiteral("Favorite name"),
                              QStringLiteral("Enter name for favorite")),
             std::optional<QString>(QStringLiteral("daily report")));
    QCOMPARE(dialogs.inputBox(QStringLiteral("Enter new name for favorite"),
                              QStringLiteral("New name for favorite"), QStringLiteral("old")),
             std::optional<QString>());
    // The request gives title, folder, suggested file name, filter and a final flag, in that
    // order.
    const ui::FileRequest save{QStringLiteral("Select CSV file name to save visible rows to"),
                               QStringLiteral("/tmp"), QStringLiteral("vw_user_Export.CSV"),
                               QStringLiteral("CSV files (*.csv)"), false};
    QCOMPARE(dialogs.saveFile(save), std::optional<QString>(QStringLiteral("/tmp/out.CSV")));
    // The queued cancelFile answers this open dialog with no path, even though the request is
    // empty.
    QCOMPARE(dialogs.openFile({}), std::optional<QString>());
    QVERIFY(dialogs.allAnswered());

    using Kind = ScriptedDialogs::Kind;
    const QList<ScriptedDialogs::Shown> &shown = dialogs.shown();
    // Seven dialogs were shown against six queued answers, because the message counts without
    // taking one.
    QCOMPARE(shown.size(), 7);
    const QList<Kind> kinds{Kind::Message,  Kind::YesNo,    Kind::OkCancel, Kind::Input,
                            Kind::Input,    Kind::SaveFile, Kind::OpenFile};
    for (qsizetype i = 0; i < shown.size(); ++i)
        QCOMPARE(shown.at(i).kind, kinds.at(i));
    // For the Ok/Cancel question, the second argument is what lands in title.
    QCOMPARE(shown.at(2).title, QStringLiteral("Updated version is available"));
    QCOMPARE(shown.at(4).defaultText, QStringLiteral("old"));
    QCOMPARE(shown.at(5).title, QStringLiteral("Select CSV file name to save visible rows to"));
    // For file dialogs the suggested file name is recorded as text, and the folder is recorded
    // separately.
    QCOMPARE(shown.at(5).text, QStringLiteral("vw_user_Export.CSV"));
    QCOMPARE(shown.at(5).folder, QStringLiteral("/tmp"));
    QCOMPARE(dialogs.messages(), QStringList{"No query to save"});
    // Index 3 matches the fourth shown dialog, the first input box, whose prompt is its first
    // argument.
    QCOMPARE(dialogs.texts().at(3), QStringLiteral("Favorite name"));
}

void ScriptedDialogsTest::missingAnswerFails()
{
    QStringList failures;
    // The callback collects each failure text so the test can check the exact wording.
    ScriptedDialogs dialogs([&](const QString &text) { failures << text; });
    dialogs.message(QStringLiteral("File saved"));
    QVERIFY(failures.isEmpty());
    // With nothing queued, the question returns false and reports one failure naming its kind and
    // text.
    QVERIFY(!dialogs.questionYesNo(QStringLiteral("File name already exists, overwrite?")));
    QCOMPARE(failures,
             QStringList{"No answer queued for the Yes/No question \"File name already exists, "
                         "overwrite?\""});
    // Still recorded, so the test can see what was asked.
    QCOMPARE(dialogs.shown().size(), 2);
}

void ScriptedDialogsTest::answerOfAnotherKindFails()
{
    QStringList failures;
    ScriptedDialogs dialogs([&](const QString &text) { failures << text; });
    dialogs.chooseFile(QStringLiteral("/tmp/x"));
    // A queued file answer does not fit an input box, so the box returns nothing and reports the
    // mismatch.
    QCOMPARE(dialogs.inputBox(QStringLiteral("Favorite name")), std::optional<QString>());
    QCOMPARE(failures, QStringList{"The next answer (for the file dialog) does not fit the input "
                                   "box \"Favorite name\""});
    // The unused answer stays for the dialog it was meant for.
    QVERIFY(!dialogs.allAnswered());
    // The kept answer is then taken by the save dialog, even with an empty request.
    QCOMPARE(dialogs.saveFile({}), std::optional<QString>(QStringLiteral("/tmp/x")));
    QVERIFY(dialogs.allAnswered());
}

} // namespace

KASKEL_TEST(ScriptedDialogsTest)
#include "tst_scripteddialogs.moc"
