// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zentaro::bench {

// Prints the usual table and keeps each benchmark's CPU time per iteration, in nanoseconds, for the summary; with
// --benchmark_repetitions the summary takes the median of the repetitions.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // The time of a benchmark by its full name ("oneshot/ours/short"), the median of its repetitions; none when it
    // did not run.
    std::optional<double> nanoseconds(const std::string& name) const;

private:
    std::map<std::string, std::vector<double>> times_;
};

// "812 ns", "3.40 us", "1.25 ms": a time for a summary line.
std::string timeText(double nanoseconds);

}  // namespace zentaro::bench
