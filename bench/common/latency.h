#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

// Latency figures of the benchmarks that time single user actions.

inline double milliseconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The value below which `fraction` of the values lie (nearest rank).
inline double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = std::size_t(fraction * double(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}
