// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/SummaryReporter.h"

#include <algorithm>
#include <cstdio>

namespace zentaro::bench {

// Gathers CPU times by full benchmark name as runs are reported, then gives their median and
// formats it for the summary.
void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Aggregate rows such as the mean would otherwise be mixed in with the samples.
        if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
        // Dividing by the unit's multiplier gives seconds: 2.5 ms becomes 0.0025, stored as 2.5e6
        // ns.
        const double perIteration = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        times_[run.benchmark_name()].push_back(perIteration * 1e9);
    }
    ConsoleReporter::ReportRuns(runs);
}

std::optional<double> SummaryReporter::nanoseconds(const std::string& name) const {
    const auto found = times_.find(name);
    if (found == times_.end()) return std::nullopt;
    // The median of the repetitions: one run disturbed by another program on the machine moves it little.
    std::vector<double> times = found->second;
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    if (times.size() % 2 == 1) return *middle;
    // For an even count, the largest value before the middle is the lower median: 4, 1, 3, 2 gives
    // (3 + 2) / 2 = 2.5.
    return (*middle + *std::max_element(times.begin(), middle)) / 2;
}

// The unit is chosen before rounding, so 999.96 prints as 1000.0ns.
std::string timeText(double nanoseconds) {
    char text[32];
    if (nanoseconds < 1e3) {
        std::snprintf(text, sizeof text, "%.1fns", nanoseconds);
    } else if (nanoseconds < 1e6) {
        std::snprintf(text, sizeof text, "%.2fus", nanoseconds / 1e3);
    } else {
        std::snprintf(text, sizeof text, "%.2fms", nanoseconds / 1e6);
    }
    return text;
}

}  // namespace zentaro::bench
