#pragma once

#include "contentfixture.h"

#include <QObject>

#include <memory>

// A test class that reads the demo content, built once before its tests run.
class ContentTest : public QObject {
    Q_OBJECT

protected:
    const ContentFixture &fixture() const { return *fixture_; }

protected slots:
    void initTestCase();

private:
    std::unique_ptr<ContentFixture> fixture_;
};
