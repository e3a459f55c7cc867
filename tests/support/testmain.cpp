#include "support/testregistry.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

// Runs every registered test class of this program; a failure in any fails the run.
// Arguments are passed to each class, so "-functions" and a test function name work
// as usual when only one class is registered.
int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("kaskel-tests"));
    int failures = 0;
    for (const auto &factory : testing::registeredTests()) {
        std::unique_ptr<QObject> test = factory();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
