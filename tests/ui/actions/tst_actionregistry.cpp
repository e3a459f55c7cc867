/*
 * Checks ActionRegistry and SingleWindow against real Qt widgets. The menu items start disabled,
 * so an enabled item shows that attach() found it, and triggering it shows its handler is
 * connected. The last test counts how often SingleWindow calls its factory.
 */
#include "support/testregistry.h"
#include "ui/actions/actionregistry.h"
#include "ui/actions/singlewindow.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

class ActionRegistryTest final : public QObject {
    Q_OBJECT

private slots:
    void attachEnablesAndConnects();
    void laterHandlerReplacesEarlier();
    void singleWindowIsBuiltOnce();
};

// Named so attach() can match it to a handler, and disabled so the test can see attach() enable
// it.
QAction *disabledItem(QMenu *menu, const QString &name)
{
    QAction *item = menu->addAction(name);
    item->setObjectName(name);
    item->setEnabled(false);
    return item;
}

void ActionRegistryTest::attachEnablesAndConnects()
{
    QMainWindow window;
    QMenu *view = window.menuBar()->addMenu(QStringLiteral("View"));
    QAction *served = disabledItem(view, QStringLiteral("mnuServed"));
    QAction *notServed = disabledItem(view, QStringLiteral("mnuNotServed"));

    int clicks = 0;
    ui::ActionRegistry registry;
    registry.add(QStringLiteral("mnuServed"), [&clicks] { ++clicks; });
    registry.add(QStringLiteral("mnuElsewhere"), [] {});
    // attach() returns the registered names with no item in the window; the item without a handler
    // is not in that list.
    QCOMPARE(registry.attach(window), QStringList{QStringLiteral("mnuElsewhere")});

    QVERIFY(served->isEnabled());
    // An item with no handler is left disabled.
    QVERIFY(!notServed->isEnabled());
    served->trigger();
    QCOMPARE(clicks, 1);
    QVERIFY(registry.contains(QStringLiteral("mnuServed")));
    // contains() answers for added handlers, not for items in the window.
    QVERIFY(!registry.contains(QStringLiteral("mnuNotServed")));
}

void ActionRegistryTest::laterHandlerReplacesEarlier()
{
    QMainWindow window;
    QAction *item = disabledItem(window.menuBar()->addMenu(QStringLiteral("File")),
                                 QStringLiteral("mnuTwice"));
    QString called;
    ui::ActionRegistry registry;
    registry.add(QStringLiteral("mnuTwice"), [&called] { called += QLatin1Char('a'); });
    registry.add(QStringLiteral("mnuTwice"), [&called] { called += QLatin1Char('b'); });
    registry.attach(window);
    item->trigger();
    // Only "b": the second add() replaces the first handler instead of connecting both.
    QCOMPARE(called, QStringLiteral("b"));
}

void ActionRegistryTest::singleWindowIsBuiltOnce()
{
    ui::SingleWindow<QWidget> single;
    int built = 0;
    const auto make = [&built] {
        ++built;
        return new QWidget;
    };
    QWidget &first = single.show(make);
    QWidget &second = single.show(make);
    // The second show() returns the same widget without calling make again.
    QCOMPARE(&first, &second);
    QCOMPARE(built, 1);
    QVERIFY(first.isVisible());

    // A window that went away on its own is built anew on the next request.
    delete single.get();
    // SingleWindow notices the deletion by itself, without any call from the test.
    QCOMPARE(single.get(), nullptr);
    single.show(make);
    QCOMPARE(built, 2);
}

} // namespace

// Registers the class, so the shared test main runs it with the others.
KASKEL_TEST(ActionRegistryTest)

#include "tst_actionregistry.moc"
