// SPDX-License-Identifier: GPL-3.0-or-later
// A key press as a surface makes it (the press, then the calculation it redraws with) on a container on disk,
// beside one bare SQLite write transaction on the same disk; and calculations of long pasted texts.
#include "bench/Benchmarks.h"
#include "core/Calculator.h"
#include "core/History.h"
#include "core/StoredCalculation.h"
#include "core/UserDefaultsController.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

namespace zentaro::bench {
namespace {

// A folder of the working directory's disk for the whole run, removed at the end.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::current_path() / "zentaro-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The shared calculation of one process, as the surfaces use it.
struct Surface {
    explicit Surface(const std::filesystem::path& folder)
        : defaults((std::filesystem::create_directories(folder), folder / "defaults.sqlite")),
          history(folder / "history.sqlite"),
          calculator((core::UserDefaultsController::registerStandardDefaults(defaults), defaults), "en_US"),
          controller(defaults, calculator, nullptr, history) {}

    core::UserDefaults defaults;
    core::HistoryStore history;
    core::Calculator calculator;
    core::UserDefaultsController controller;
};

void check(int result, sqlite3* db) {
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
}

// One write transaction with the store's own settings (WAL, synchronous NORMAL): begin, one upsert, commit.
class BareTransaction {
public:
    explicit BareTransaction(const std::filesystem::path& file) {
        check(sqlite3_open(file.c_str(), &db_), db_);
        check(sqlite3_exec(db_,
                           "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                           "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, value) WITHOUT ROWID",
                           nullptr, nullptr, nullptr),
              db_);
        check(sqlite3_prepare_v2(db_, "BEGIN IMMEDIATE", -1, &begin_, nullptr), db_);
        check(sqlite3_prepare_v2(db_,
                                 "INSERT INTO kv (key, value) VALUES ('equation', ?1) "
                                 "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                                 -1, &upsert_, nullptr),
              db_);
        check(sqlite3_prepare_v2(db_, "COMMIT", -1, &commit_, nullptr), db_);
    }
    ~BareTransaction() {
        sqlite3_finalize(begin_);
        sqlite3_finalize(upsert_);
        sqlite3_finalize(commit_);
        sqlite3_close(db_);
    }
    BareTransaction(const BareTransaction&) = delete;
    BareTransaction& operator=(const BareTransaction&) = delete;

    void run(std::int64_t value) {
        check(sqlite3_step(begin_), db_);
        sqlite3_reset(begin_);
        sqlite3_bind_int64(upsert_, 1, value);
        check(sqlite3_step(upsert_), db_);
        sqlite3_reset(upsert_);
        check(sqlite3_step(commit_), db_);
        sqlite3_reset(commit_);
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
};

BenchFolder& benchFolder() {
    static BenchFolder folder;
    return folder;
}

// "1,234×5+10%-3%÷2+…" up to `size` bytes, ending in a number.
std::string pastedText(std::size_t size) {
    const std::string piece = "1,234\u00D75+10%-3%\u00F72+";
    std::string text;
    while (text.size() + piece.size() < size) text += piece;
    return text + "7";
}

// A key pressed in one process while another computes a long stored expression: how long the press (and the
// redraw after it) takes, beside the evaluation it ran next to.
struct PressWhileComputing {
    double pressMs = 0;
    double evaluationMs = 0;
};
std::optional<PressWhileComputing> pressWhileComputingResult;

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void registerKeyPress() {
    benchmark::RegisterBenchmark(
        "presswhilecomputing",
        [](benchmark::State& state) {
            const std::filesystem::path folder = benchFolder().path() / "computing";
            Surface computing(folder);
            Surface pressing(folder);  // a second connection, as another process has
            std::string sum = "1";
            for (int i = 0; i < 2'500'000; ++i) sum += "+1";
            PressWhileComputing worst;
            for (auto _ : state) {
                computing.defaults.set(core::keys::equation, sum);
                double evaluationMs = 0;
                std::thread evaluation([&] {
                    const auto start = std::chrono::steady_clock::now();
                    core::calculateStored(computing.defaults, computing.calculator);
                    evaluationMs = millisecondsSince(start);
                });
                // Well inside the evaluation, which takes seconds.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                const auto start = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(pressing.controller.handleButton("AC", true));
                benchmark::DoNotOptimize(core::calculateStored(pressing.defaults, pressing.calculator));
                const double pressMs = millisecondsSince(start);
                state.SetIterationTime(pressMs / 1000);
                evaluation.join();
                worst.pressMs = std::max(worst.pressMs, pressMs);
                worst.evaluationMs = std::max(worst.evaluationMs, evaluationMs);
            }
            pressWhileComputingResult = worst;
        })
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);

    benchmark::RegisterBenchmark("keypress/ours", [](benchmark::State& state) {
        Surface surface(benchFolder().path() / "ours");
        // A typical stretch of typing, started afresh each round.
        static constexpr std::array<std::string_view, 10> keys = {"AC", "1",      "2", "+", "3",
                                                                  "4",  "\u00D7", "5", "6", "%"};
        std::size_t next = 0;
        for (auto _ : state) {
            benchmark::DoNotOptimize(surface.controller.handleButton(keys[next], false));
            benchmark::DoNotOptimize(core::calculateStored(surface.defaults, surface.calculator));
            next = (next + 1) % keys.size();
        }
    });
    benchmark::RegisterBenchmark("keypress/peer", [](benchmark::State& state) {
        BareTransaction bare(benchFolder().path() / "peer.sqlite");
        std::int64_t value = 0;
        for (auto _ : state) bare.run(++value);
    });
    for (const auto& [label, textSize] : {std::pair<const char*, std::size_t>{"10KB", 10'000}, {"100KB", 100'000}}) {
        // A copy: clang 14 cannot capture a structured binding.
        const std::size_t size = textSize;
        benchmark::RegisterBenchmark((std::string("calculate/") + label).c_str(), [size](benchmark::State& state) {
            Surface surface(benchFolder().path() / ("calculate-" + std::to_string(size)));
            const std::string text = pastedText(size);
            for (auto _ : state) benchmark::DoNotOptimize(surface.calculator.calculate(text, 10));
        })->Unit(benchmark::kMillisecond);
    }
}

void printPressWhileComputing() {
    if (!pressWhileComputingResult) return;
    std::printf("presswhilecomputing press=%.2fms evaluation=%.0fms target: press returns before the evaluation %s\n",
                pressWhileComputingResult->pressMs, pressWhileComputingResult->evaluationMs,
                pressWhileComputingResult->pressMs + 300 < pressWhileComputingResult->evaluationMs ? "met" : "MISSED");
}

}  // namespace zentaro::bench
