#pragma once
// What the window benchmarks measure frames with: the CPU of every thread of the process, and a
// percentile of the frames' times.
#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

inline double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The value `fraction` of the way up the sorted values; 0 for none.
inline double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

}  // namespace bench
