#pragma once

#include <QtGlobal>

#include <string>

namespace demo::content {

// A small deterministic generator: the same seed gives the same demo content
// on every platform and with every standard library.
class Random final {
public:
    explicit Random(quint64 seed);

    quint64 next();
    // A whole number from 0 to bound - 1; bound must be above 0.
    int below(int bound);
    // A whole number from low to high, both included.
    int between(int low, int high);
    // True in about `percent` of a hundred calls.
    bool chance(int percent);
    // Identifier text as the server stores it: 36 lower-case characters.
    std::string guid();

    template <typename Container>
    const auto &pick(const Container &items)
    {
        return items[static_cast<size_t>(below(static_cast<int>(std::size(items))))];
    }

private:
    quint64 state_;
};

} // namespace demo::content
