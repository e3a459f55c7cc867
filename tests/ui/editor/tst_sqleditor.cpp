/*
 * Tests ui::SqlEditor, an editor built on QScintilla, for the signals it sends as keys are pressed
 * and for its pop-up member list. F1 asks for the table list, a typed dot reports the word before
 * it, and a chosen list entry replaces the typed letters or the selection. init builds, shows and
 * focuses a fresh editor for every test, so simulated keys reach it. The profile tests save zoom,
 * tab width and a key binding through ui::EditorProfile into a registry::RegistryAPI store kept in
 * a temporary folder. They then load them into a second editor.
 */
#include "platform/registry/registryapi.h"
#include "support/testregistry.h"
#include "ui/editor/editorprofile.h"
#include "ui/editor/sqleditor.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString profileKey = QStringLiteral("SOFTWARE\\\\Test\\\\Editor");

class SqlEditorTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void f1AsksForTheTableList();
    void dotNamesTheWordBeforeIt_data();
    void dotNamesTheWordBeforeIt();
    void chosenNameReplacesWhatWasTypedSince();
    void chosenNameReplacesTheSelection();
    void emptyListShowsNothing();
    void profileRoundTrip();
    void missingProfileLeavesDefaults();

private:
    // Rebuilt by init and destroyed by cleanup around every test, so no text, zoom or binding
    // carries over.
    std::unique_ptr<ui::SqlEditor> editor_;
};

void SqlEditorTest::init()
{
    editor_ = std::make_unique<ui::SqlEditor>();
    editor_->resize(400, 200);
    // The editor must be shown and focused, or the simulated key clicks would not reach it.
    editor_->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor_.get()));
    editor_->setFocus();
}

void SqlEditorTest::cleanup()
{
    editor_.reset();
}

void SqlEditorTest::f1AsksForTheTableList()
{
    QSignalSpy asked(editor_.get(), &ui::SqlEditor::tableListRequested);
    editor_->setText(QStringLiteral("select"));
    QTest::keyClick(editor_.get(), Qt::Key_F1);
    // Exactly one request per press.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(editor_->text(), QStringLiteral("select")); // F1 types nothing
}

void SqlEditorTest::dotNamesTheWordBeforeIt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("word");
    QTest::newRow("table name") << "select vw_User." << "vw_User";
    QTest::newRow("after a bracket") << "count(tbl_x." << "tbl_x";
    // A dot after a blank names an empty word but still sends the signal once.
    QTest::newRow("nothing before") << " ." << "";
}

void SqlEditorTest::dotNamesTheWordBeforeIt()
{
    QFETCH(QString, typed);
    QFETCH(QString, word);
    QSignalSpy dots(editor_.get(), &ui::SqlEditor::dotTyped);
    QTest::keyClicks(editor_.get(), typed);
    QCOMPARE(dots.size(), 1);
    // The outer first() is the first emission, and the inner first() is its word argument.
    QCOMPARE(dots.first().first().toString(), word);
}

void SqlEditorTest::chosenNameReplacesWhatWasTypedSince()
{
    QSignalSpy closed(editor_.get(), &ui::SqlEditor::memberListClosed);
    QTest::keyClicks(editor_.get(), QStringLiteral("select t."));
    // The letters typed after the list opens narrow it without regard to case, and Return puts
    // Beta in place of "bet".
    editor_->showMemberList({QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("BetaLong")});
    QVERIFY(editor_->isMemberListShown());
    QTest::keyClicks(editor_.get(), QStringLiteral("bet"));
    QTest::keyClick(editor_.get(), Qt::Key_Return);
    QVERIFY(!editor_->isMemberListShown());
    QCOMPARE(editor_->text(), QStringLiteral("select t.Beta"));
    // One close signal each time the list goes away, whether an entry was chosen or Escape was
    // pressed.
    QCOMPARE(closed.size(), 1);

    // Escape closes the list and keeps the text.
    editor_->showMemberList({QStringLiteral("Alpha")});
    QTest::keyClick(editor_.get(), Qt::Key_Escape);
    QVERIFY(!editor_->isMemberListShown());
    QCOMPARE(closed.size(), 2);
    QCOMPARE(editor_->text(), QStringLiteral("select t.Beta"));
}

void SqlEditorTest::chosenNameReplacesTheSelection()
{
    editor_->setText(QStringLiteral("select * from old where"));
    editor_->setSelection(0, 14, 0, 17);
    editor_->showMemberList({QStringLiteral("vw_New")});
    QTest::keyClick(editor_.get(), Qt::Key_Return);
    QCOMPARE(editor_->text(), QStringLiteral("select * from vw_New where"));
}

void SqlEditorTest::emptyListShowsNothing()
{
    // An empty list is not shown at all.
    editor_->showMemberList({});
    QVERIFY(!editor_->isMemberListShown());
}

void SqlEditorTest::profileRoundTrip()
{
    QTemporaryDir folder;
    // The store lives in the temporary folder, so its keys are removed with the folder.
    registry::RegistryAPI store(folder.filePath(QStringLiteral("store")));
    QsciCommand *home = editor_->standardCommands()->find(QsciCommand::VCHome);
    QVERIFY(home);
    editor_->zoomTo(3);
    editor_->setTabWidth(8);
    // toCombined packs the Alt modifier and the Home key into the single int that QsciCommand keys
    // use.
    const int altHome = (Qt::ALT | Qt::Key_Home).toCombined();
    home->setKey(altHome);
    QCOMPARE(home->key(), altHome);
    ui::EditorProfile(store, profileKey).save(*editor_);
    // Saving creates the profile key under the local machine root.
    QVERIFY(store.KeyExists(registry::RootKey::LocalMachine, profileKey));

    // A fresh editor shows that the values come from the store, not from the first editor.
    ui::SqlEditor other;
    ui::EditorProfile(store, profileKey).load(other);
    // Zoom is read straight from Scintilla with SCI_GETZOOM.
    QCOMPARE(int(other.SendScintilla(QsciScintillaBase::SCI_GETZOOM)), 3);
    QCOMPARE(other.tabWidth(), 8);
    QCOMPARE(other.standardCommands()->find(QsciCommand::VCHome)->key(), altHome);
}

void SqlEditorTest::missingProfileLeavesDefaults()
{
    QTemporaryDir folder;
    registry::RegistryAPI store(folder.filePath(QStringLiteral("store")));
    ui::SqlEditor other;
    // The default VCHome binding is taken before load, so it can be compared after.
    const int homeKey = other.standardCommands()->find(QsciCommand::VCHome)->key();
    ui::EditorProfile(store, profileKey).load(other);
    // With nothing stored, the tab width stays at its default of 4.
    QCOMPARE(other.tabWidth(), 4);
    QCOMPARE(other.standardCommands()->find(QsciCommand::VCHome)->key(), homeKey);
    // Loading a missing profile does not create its key.
    QVERIFY(!store.KeyExists(registry::RootKey::LocalMachine, profileKey));
}

} // namespace

KASKEL_TEST(SqlEditorTest)
#include "tst_sqleditor.moc"
