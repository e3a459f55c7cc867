#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

// Test classes register themselves so that one program per folder runs them all.
namespace testing {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

std::vector<TestFactory> &registeredTests();

struct Registration {
    explicit Registration(TestFactory factory) { registeredTests().push_back(std::move(factory)); }
};

} // namespace testing

#define KASKEL_TEST(Class)                                                                         \
    static const testing::Registration registration_##Class{                                     \
        [] { return std::unique_ptr<QObject>(new Class); }};
