/*
 * Builds the shared content once; a thrown error fails the test case.
 */
#include "contenttest.h"

#include <QTest>

void ContentTest::initTestCase()
{
    try {
        fixture_ = std::make_unique<ContentFixture>();
    } catch (const std::exception &error) {
        QFAIL(error.what());
    }
}
