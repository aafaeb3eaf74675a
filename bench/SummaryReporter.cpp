#include "bench/SummaryReporter.h"

#include <cstdio>

namespace zentaro::bench {

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
        const double perIteration = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        times_[run.benchmark_name()] = perIteration * 1e9;
    }
    ConsoleReporter::ReportRuns(runs);
}

std::optional<double> SummaryReporter::nanoseconds(const std::string& name) const {
    const auto found = times_.find(name);
    if (found == times_.end()) return std::nullopt;
    return found->second;
}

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
