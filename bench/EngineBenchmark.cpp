// SPDX-License-Identifier: GPL-3.0-or-later
// The engine beside muparser and fparser: one-shot parse + evaluate, evaluation of a prepared tree, scaling with
// the length of the text, and the memory a 1 MB text needs. Ends with one summary line per comparison.
#include "bench/Benchmarks.h"
#include "bench/CompiledExpression.h"
#include "bench/HeapCounter.h"
#include "bench/SummaryReporter.h"
#include "engine/ExpressionParser.h"
#include "engine/TextEvaluation.h"

#include <benchmark/benchmark.h>
#include <muParser.h>
#include <fparser.hh>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zentaro::bench {
namespace {

using engine::Either;
using engine::Evaluator;

// Measures the engine against muparser and fparser and prints lines that set the measured ratios
// against fixed targets. Corpus functions build each text once; the register functions turn them
// into benchmarks whose names, such as `oneshot/ours/short`, are the keys by which `printSummary`
// finds the times again, so both sides must spell them alike. `main` first checks that the engines
// agree on the values, then registers, runs, and prints the summary and the memory figures. Two
// command-line modes skip all of this and only evaluate one text, for use under a profiler.
struct CorpusText {
    std::string label;
    std::string ours;
    std::string peer;  // the same expression in the peers' syntax
};

// "1+2*3-4/5+6*7-…" with `terms` numbers.
std::string alternatingText(int terms) {
    // The operators repeat in fours, starting with the second number: five terms give `1+2*3-4/5`.
    static const char* const operators[] = {"+", "*", "-", "/"};
    std::string text = "1";
    for (int i = 2; i <= terms; ++i) {
        text += operators[(i - 2) % 4];
        text += std::to_string(i);
    }
    return text;
}

// The text has 2 * terms - 1 characters, so three terms give `1+1+1`; zero terms still give `1`.
std::string sumText(std::size_t terms) {
    std::string text = "1";
    text.reserve(2 * terms);
    for (std::size_t i = 1; i < terms; ++i) text += "+1";
    return text;
}

// Two levels give `((1))`, in general 2 * levels + 1 characters.
std::string nestedText(std::size_t levels) { return std::string(levels, '(') + "1" + std::string(levels, ')'); }

const std::vector<CorpusText>& oneShotCorpus() {
    // Built once; the benchmarks, the check of values and the summary all read these same texts
    // and labels.
    static const std::vector<CorpusText> corpus = [] {
        std::vector<CorpusText> texts{
            {"short", "1234.5*6-7+8", "1234.5*6-7+8"},
            {"short-mixed", "1+2*3-4/5+6.5", "1+2*3-4/5+6.5"},
            {"trig", "sin(0.5)+cos(0.25)*tan(0.1)", "sin(0.5)+cos(0.25)*tan(0.1)"},
            {"medium-power", "2*(3+4)^2-sqrt(9)", "2*(3+4)^2-sqrt(9)"},
            {"medium-functions", "sin(0.5)+cos(0.25)*max(1,2,3)", "sin(0.5)+cos(0.25)*max(1,2,3)"},
        };
        // 200 numbers and 199 operators make 691 characters.
        const std::string longText = alternatingText(200);
        texts.push_back({"long", longText, longText});
        const std::string sum = sumText(10'000);
        texts.push_back({"sum-1e4", sum, sum});
        const std::string nested = nestedText(1'000);
        texts.push_back({"nested-1e3", nested, nested});
        return texts;
    }();
    return corpus;
}

// Expressions with a variable, so that neither side can fold them to a constant before evaluating.
const std::vector<CorpusText>& evaluateManyCorpus() {
    static const std::vector<CorpusText> corpus{
        {"functions", "sin($x)+2*$x-sqrt($x)/3", "sin(x)+2*x-sqrt(x)/3"},
        {"arithmetic", "($x+1)*($x-2)/($x^2+3)-4*$x", "(x+1)*(x-2)/(x^2+3)-4*x"},
    };
    return corpus;
}

// One value for all sides, so that their results can be compared; it is positive, which keeps
// `sqrt` real.
constexpr double variableValue = 0.7;

double peerValue(const std::string& text) {
    mu::Parser parser;
    double x = variableValue;
    // muparser keeps the address of `x`, so the variable must live until after `Eval`. Its
    // exceptions are not caught here, so each corpus text must be one muparser can read.
    parser.DefineVar("x", &x);
    parser.SetExpr(text);
    return parser.Eval();
}

double ourValue(const std::string& text) {
    const engine::SubstitutionMap substitutions{{"x", engine::numberSubstitution(variableValue)}};
    const Either<double> value = engine::evaluate(text, Evaluator::defaultEvaluator(), substitutions);
    // An error becomes NaN, which fails the comparison in `sameValues` instead of passing for a
    // number.
    return value ? value.value() : std::nan("");
}

// A peer's one-shot reading of a text: parsed afresh, then evaluated; none when the peer cannot read the text.
using PeerEvaluation = std::optional<double> (*)(const std::string& text);

std::optional<double> muparserValue(const std::string& text) {
    try {
        mu::Parser parser;
        parser.SetExpr(text);
        return parser.Eval();
    } catch (const mu::Parser::exception_type&) {
        return std::nullopt;
    }
}

std::optional<double> fparserValue(const std::string& text) {
    FunctionParser parser;
    // fparser returns -1 when the text was parsed, and otherwise the position of the error.
    if (parser.Parse(text, "") != -1) return std::nullopt;
    // The texts are parsed with no variable names, so there are no values to pass.
    const double value = parser.Eval(nullptr);
    // Errors such as a division by zero show up only here, after the evaluation.
    if (parser.EvalError() != 0) return std::nullopt;
    return value;
}

// `name` is also the middle part of the benchmark names, `oneshot/<name>/<label>`, so changing it
// changes where the summary looks for times.
struct Peer {
    std::string name;
    PeerEvaluation value;
};

// "peer" is muparser, under the name the summary has always used for it.
const std::vector<Peer>& peers() {
    static const std::vector<Peer> all{{"peer", muparserValue}, {"fparser", fparserValue}};
    return all;
}

std::string peerLabel(const std::string& name) { return name == "peer" ? "muparser" : name; }

bool sameValues() {
    bool same = true;
    for (const auto* corpus : {&oneShotCorpus(), &evaluateManyCorpus()}) {
        for (const CorpusText& text : *corpus) {
            const double ours = ourValue(text.ours);
            const double peer = peerValue(text.peer);
            // The tolerance is relative above 1 and absolute below: 1e-9 for a peer value of 1000,
            // 1e-12 for 0.5. Written as a negated `<=`, the test also reports NaN on either side,
            // which `>` would let through.
            if (!(std::fabs(ours - peer) <= 1e-12 * std::fmax(1, std::fabs(peer)))) {
                std::fprintf(stderr, "%s: ours %.17g, muparser %.17g\n", text.label.c_str(), ours, peer);
                same = false;
            }
        }
    }
    // Only the one-shot texts are checked against fparser, as it is timed on no others. A text it
    // cannot read is skipped and does not count as a disagreement.
    for (const CorpusText& text : oneShotCorpus()) {
        const double ours = ourValue(text.ours);
        const std::optional<double> theirs = fparserValue(text.peer);
        if (theirs && !(std::fabs(ours - *theirs) <= 1e-12 * std::fmax(1, std::fabs(*theirs)))) {
            std::fprintf(stderr, "%s: ours %.17g, fparser %.17g\n", text.label.c_str(), ours, *theirs);
            same = false;
        }
    }
    return same;
}

void registerOneShot() {
    for (const CorpusText& text : oneShotCorpus()) {
        // The lambda keeps its own copy of the text. The evaluator is made before the loop, so
        // only parsing and evaluating are timed.
        benchmark::RegisterBenchmark(("oneshot/ours/" + text.label).c_str(), [text](benchmark::State& state) {
            const Evaluator evaluator = Evaluator::defaultEvaluator();
            for (auto _ : state) benchmark::DoNotOptimize(engine::evaluate(text.ours, evaluator));
        });
        benchmark::RegisterBenchmark(("oneshot/peer/" + text.label).c_str(), [text](benchmark::State& state) {
            mu::Parser parser;
            for (auto _ : state) {
                // Setting the expression again makes muparser parse it again on each pass; without
                // it, only the first pass would include parsing. The parser object itself is
                // reused.
                parser.SetExpr(text.peer);
                benchmark::DoNotOptimize(parser.Eval());
            }
        });
        // fparser reads max() with two arguments only: a text it refuses is left out of its lines.
        if (!fparserValue(text.peer)) continue;
        benchmark::RegisterBenchmark(("oneshot/fparser/" + text.label).c_str(), [text](benchmark::State& state) {
            FunctionParser parser;
            for (auto _ : state) {
                parser.Parse(text.peer, "");
                benchmark::DoNotOptimize(parser.Eval(nullptr));
            }
        });
    }
}

void registerEvaluateMany() {
    for (const CorpusText& text : evaluateManyCorpus()) {
        benchmark::RegisterBenchmark(("evalmany/ours/" + text.label).c_str(), [text](benchmark::State& state) {
            const Evaluator evaluator = Evaluator::defaultEvaluator();
            // Parsing and compiling happen once, outside the timing. `sameValues` has already got
            // a value from each of these texts, so the parse is expected to succeed here.
            const engine::CompiledExpression compiled(engine::parseExpression(text.ours).value(), evaluator);
            const engine::SubstitutionMap substitutions{{"x", engine::numberSubstitution(variableValue)}};
            for (auto _ : state) benchmark::DoNotOptimize(compiled.evaluate(substitutions));
        });
        // The tree walked afresh each time, for comparison with its compiled form.
        benchmark::RegisterBenchmark(("evalmany/walk/" + text.label).c_str(), [text](benchmark::State& state) {
            const Evaluator evaluator = Evaluator::defaultEvaluator();
            const engine::ExpressionPtr tree = engine::parseExpression(text.ours).value();
            const engine::SubstitutionMap substitutions{{"x", engine::numberSubstitution(variableValue)}};
            for (auto _ : state) benchmark::DoNotOptimize(evaluator.evaluate(*tree, substitutions));
        });
        benchmark::RegisterBenchmark(("evalmany/peer/" + text.label).c_str(), [text](benchmark::State& state) {
            mu::Parser parser;
            double x = variableValue;
            parser.DefineVar("x", &x);
            parser.SetExpr(text.peer);
            // muparser parses on the first `Eval`, so one call before the loop keeps that work out
            // of the timed passes.
            parser.Eval();
            for (auto _ : state) benchmark::DoNotOptimize(parser.Eval());
        });
    }
}

// Must stay powers of ten in rising order: the summary labels them by a truncated logarithm and
// compares the last with the first.
constexpr std::size_t scalingSizes[] = {1'000, 10'000, 100'000, 1'000'000};

struct ScalingSeries {
    std::string label;
    // Builds the text for a size, which counts the numbers of a sum and the levels of a nested
    // text.
    std::string (*text)(std::size_t);
};

const std::vector<ScalingSeries>& scalingSeries() {
    static const std::vector<ScalingSeries> series{{"sum", sumText}, {"nested", nestedText}};
    return series;
}

// Each size is timed after untimed runs. The largest sizes run once or twice in all, so without them they
// alone would be timed while the allocator still maps and unmaps their largest buffers afresh on every run
// (glibc raises its threshold for that only as such buffers are freed): a tree of 10⁶ terms took 2.6, 1.0,
// 0.8 and then 0.55 µs per term on its first four runs. The growth would measure that, not the algorithm.
void registerScaling() {
    for (const ScalingSeries& series : scalingSeries()) {
        for (const std::size_t size : scalingSizes) {
            const std::string name = "scaling/" + series.label + "/" + std::to_string(size);
            // The text is made at registration and kept in the lambda, so building it is not
            // timed.
            benchmark::RegisterBenchmark(name.c_str(), [text = series.text(size)](benchmark::State& state) {
                const Evaluator evaluator = Evaluator::defaultEvaluator();
                benchmark::DoNotOptimize(engine::evaluate(text, evaluator));
                for (auto _ : state) benchmark::DoNotOptimize(engine::evaluate(text, evaluator));
            })->Unit(benchmark::kMillisecond);
            // The same through the tree: parsed, then evaluated by the walk.
            benchmark::RegisterBenchmark(("scaling/tree-" + series.label + "/" + std::to_string(size)).c_str(),
                                         [text = series.text(size)](benchmark::State& state) {
                                             const Evaluator evaluator = Evaluator::defaultEvaluator();
                                             const auto parseAndWalk = [&] {
                                                 const auto tree = engine::parseExpression(text);
                                                 // The tree is local to this call, so releasing it is
                                                 // part of the time as well.
                                                 benchmark::DoNotOptimize(evaluator.evaluate(*tree.value()));
                                             };
                                             // Three runs, because the times quoted above settle
                                             // only on the fourth.
                                             for (int untimed = 0; untimed < 3; ++untimed) parseAndWalk();
                                             for (auto _ : state) parseAndWalk();
                                         })
                ->Unit(benchmark::kMillisecond);
        }
    }
}

// Pasted megabytes that must end in a value or an error quickly (at most a second each).
const std::vector<std::pair<std::string, std::string>>& hostileTexts() {
    static const std::vector<std::pair<std::string, std::string>> texts = [] {
        // Appends whole pieces until the text has at least a million bytes, so it may run slightly
        // over: the three-byte root sign ends at 1,000,002. An empty piece would never end the
        // loop.
        const auto repeated = [](std::string_view piece) {
            std::string text;
            while (text.size() < 1'000'000) text += piece;
            return text;
        };
        // The NUL text is built by count, as a view made from the literal `"\0"` would be empty.
        return std::vector<std::pair<std::string, std::string>>{{"open-parentheses", repeated("(")},
                                                                {"minus-signs", repeated("-")},
                                                                {"root-signs", repeated("\u221A")},
                                                                {"sqrt-calls", repeated("sqrt(")},
                                                                {"digits", repeated("7")},
                                                                {"invalid-utf8", repeated("\xc3\x28\xa0\xff")},
                                                                {"nul-bytes", std::string(1'000'000, '\0')},
                                                                {"combining-marks", repeated("\u0301")}};
    }();
    return texts;
}

void registerHostile() {
    for (const auto& [label, text] : hostileTexts()) {
        // Refers to the text instead of copying a megabyte; this holds because `hostileTexts`
        // keeps its texts in a static.
        benchmark::RegisterBenchmark(("hostile/" + label).c_str(), [&text = text](benchmark::State& state) {
            const Evaluator evaluator = Evaluator::defaultEvaluator();
            // An error is as good a result as a value here; only the time to reach either counts.
            for (auto _ : state) benchmark::DoNotOptimize(engine::evaluate(text, evaluator));
        })->Unit(benchmark::kMillisecond);
    }
}

// Peak heap bytes per input character of one-shot evaluation and of parsing into a tree then evaluating it.
struct MemoryUse {
    double oneShot;
    double tree;
};

double oneShotHeapPerCharacter(const std::string& text) {
    const Evaluator evaluator = Evaluator::defaultEvaluator();
    // Created after the evaluator, so that setting the evaluator up comes before the counting. The
    // text must not be empty, since the peak is divided by its length.
    const HeapCounter counter;
    benchmark::DoNotOptimize(engine::evaluate(text, evaluator));
    return static_cast<double>(counter.peakBytes()) / static_cast<double>(text.size());
}

MemoryUse memoryPerCharacter(const std::string& text) {
    const Evaluator evaluator = Evaluator::defaultEvaluator();
    MemoryUse use{};
    use.oneShot = oneShotHeapPerCharacter(text);
    {
        // Has its own counter, and the tree stays alive while it is evaluated, so the peak covers
        // both together. The one-shot figure is taken before this counter exists.
        const HeapCounter counter;
        const auto tree = engine::parseExpression(text);
        benchmark::DoNotOptimize(evaluator.evaluate(*tree.value()));
        use.tree = static_cast<double>(counter.peakBytes()) / static_cast<double>(text.size());
    }
    return use;
}

std::string ratioText(double ratio) {
    char text[32];
    // Rounded for display only. The verdicts use the full value, so a ratio of 1.004 prints as
    // 1.00 and still misses a target of at most 1.
    std::snprintf(text, sizeof text, "%.2f", ratio);
    return text;
}

// Ours against fparser on one text, timed in turns a few thousand evaluations at a time on this thread's CPU
// clock: the median of the pairs' ratios. Blocks timed seconds apart, as the benchmarks above are, take in
// whatever else the machine does meanwhile; a pair a millisecond long shares it.
double pairedRatioToFparser(const CorpusText& text) {
    // An odd number, so the median is one measured ratio, the one at index 50.
    constexpr int pairs = 101;
    constexpr int evaluations = 2000;
    const auto now = [] {
        timespec time{};
        // Counts only CPU time spent by this thread, so time in which other processes hold the CPU
        // is left out.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e9 + static_cast<double>(time.tv_nsec);
    };
    const Evaluator evaluator = Evaluator::defaultEvaluator();
    FunctionParser parser;
    std::vector<double> ratios;
    for (int pair = 0; pair < pairs; ++pair) {
        const double start = now();
        for (int i = 0; i < evaluations; ++i) benchmark::DoNotOptimize(engine::evaluate(text.ours, evaluator));
        // Ends our block and starts fparser's with a single reading, which leaves no gap between
        // the two.
        const double between = now();
        for (int i = 0; i < evaluations; ++i) {
            parser.Parse(text.peer, "");
            benchmark::DoNotOptimize(parser.Eval(nullptr));
        }
        // Below 1 means that ours was the faster of the pair.
        ratios.push_back((between - start) / (now() - between));
    }
    // Puts the median in its sorted position without sorting the rest.
    std::nth_element(ratios.begin(), ratios.begin() + pairs / 2, ratios.end());
    return ratios[pairs / 2];
}

void printSummary(const SummaryReporter& reporter) {
    std::printf("\nsummary\n");
    // The result is empty for a benchmark without a recorded time. Each use below tests for that
    // and leaves out the line or the entry, so a run of selected benchmarks still gets a summary.
    const auto time = [&](const std::string& name) { return reporter.nanoseconds(name); };
    for (const CorpusText& text : oneShotCorpus()) {
        const auto ours = time("oneshot/ours/" + text.label);
        const auto peer = time("oneshot/peer/" + text.label);
        if (!ours || !peer) continue;
        // The peer's time over ours, so larger is better: 500 ns against 50 ns gives 10 and just
        // meets the target.
        const double ratio = *peer / *ours;
        std::printf("oneshot:%s ours=%s peer=%s ratio=%s target>=10 %s\n", text.label.c_str(), timeText(*ours).c_str(),
                    timeText(*peer).c_str(), ratioText(ratio).c_str(), ratio >= 10 ? "met" : "MISSED");
    }
    // Every peer per input character, and ours against the fastest of them.
    for (const CorpusText& text : oneShotCorpus()) {
        const auto ours = time("oneshot/ours/" + text.label);
        if (!ours) continue;
        // The length of our text serves for the peers too, which works because both texts of a
        // one-shot entry are the same.
        const double characters = static_cast<double>(text.ours.size());
        std::string line = "oneshot-peers:" + text.label + " ours=" + timeText(*ours / characters) + "/char";
        std::optional<double> best;
        std::string bestName;
        for (const Peer& peer : peers()) {
            const auto theirs = time("oneshot/" + peer.name + "/" + text.label);
            if (!theirs) continue;
            line += " " + peerLabel(peer.name) + "=" + timeText(*theirs / characters) + "/char";
            // Keeps the fastest peer that has a time; one that refused the text has none and
            // cannot win.
            if (!best || *theirs < *best) {
                best = theirs;
                bestName = peerLabel(peer.name);
            }
        }
        if (!best) continue;
        // The other way round from the lines above: ours over the peer's, so smaller is better.
        const double ratio = *ours / *best;
        line +=
            " best=" + bestName + " ours/best=" + ratioText(ratio) + " target<=1 " + (ratio <= 1 ? "met" : "MISSED");
        std::printf("%s\n", line.c_str());
    }
    for (const CorpusText& text : oneShotCorpus()) {
        // fparser has no time for texts it refused, which keeps them out of the paired run. The
        // timing happens here, during the summary, and not in the benchmarks.
        if (!time("oneshot/ours/" + text.label) || !time("oneshot/fparser/" + text.label)) continue;
        const double ratio = pairedRatioToFparser(text);
        std::printf("oneshot-paired:%s ours/fparser=%s target<=1 %s\n", text.label.c_str(), ratioText(ratio).c_str(),
                    ratio <= 1 ? "met" : "MISSED");
    }
    for (const CorpusText& text : evaluateManyCorpus()) {
        const auto ours = time("evalmany/ours/" + text.label);
        const auto peer = time("evalmany/peer/" + text.label);
        if (!ours || !peer) continue;
        // Here ours may take up to three times as long as the peer: 30 ns against 10 ns gives 0.33
        // recurring, the limit itself.
        const double ratio = *peer / *ours;
        // The walk is shown for information and has no target; a dash stands for a missing time.
        const auto walk = time("evalmany/walk/" + text.label);
        std::printf("evalmany:%s ours=%s peer=%s ratio=%s target>=0.33 %s walk=%s\n", text.label.c_str(),
                    timeText(*ours).c_str(), timeText(*peer).c_str(), ratioText(ratio).c_str(),
                    ratio >= 1.0 / 3 ? "met" : "MISSED", walk ? timeText(*walk).c_str() : "-");
    }
    if (const auto ours = time("keypress/ours"), peer = time("keypress/peer"); ours && peer) {
        // Ours over the peer's again, so the target is an upper limit.
        const double ratio = *ours / *peer;
        std::printf("keypress ours=%s peer=%s ratio=%s target<=6 %s\n", timeText(*ours).c_str(),
                    timeText(*peer).c_str(), ratioText(ratio).c_str(), ratio <= 6 ? "met" : "MISSED");
    }
    for (const ScalingSeries& series : scalingSeries()) {
        // The empty prefix picks the one-shot series, and `tree-` the one that parses into a tree
        // and walks it.
        for (const std::string prefix : {"", "tree-"}) {
            std::string line = "scaling:" + prefix + series.label;
            std::optional<double> first;
            std::optional<double> last;
            for (const std::size_t size : scalingSizes) {
                const auto total = time("scaling/" + prefix + series.label + "/" + std::to_string(size));
                if (!total) continue;
                // Linear work gives about the same time per term at each size. For the nested
                // series a term is one level.
                const double perTerm = *total / static_cast<double>(size);
                // `first` stays with the smallest size that has a time, while `last` moves on to
                // the largest.
                if (!first) first = perTerm;
                last = perTerm;
                line += " 1e" + std::to_string(static_cast<int>(std::log10(static_cast<double>(size)))) + "=" +
                        timeText(perTerm) + "/term";
            }
            if (first && last) {
                // 50 ns per term at the smallest size and 70 ns at the largest give 1.40, which
                // meets the target. With a single measured size the growth is 1.
                const double growth = *last / *first;
                line += " growth=" + ratioText(growth) + " target<=1.5 " + (growth <= 1.5 ? "met" : "MISSED");
            }
            std::printf("%s\n", line.c_str());
        }
    }
    for (const auto& [label, text] : hostileTexts()) {
        if (const auto ours = time("hostile/" + label)) {
            // Takes one more evaluation, outside the benchmark, so that counting the heap does not
            // affect the time.
            const double heap = oneShotHeapPerCharacter(text);
            std::printf("hostile:%s-1MB ours=%s target<=1s %s heap=%.1fB/char target<=128 %s\n", label.c_str(),
                        timeText(*ours).c_str(), *ours <= 1e9 ? "met" : "MISSED", heap, heap <= 128 ? "met" : "MISSED");
        }
    }
    // Called whichever benchmarks were selected, as it does not depend on a recorded time.
    printPressWhileComputing();
    for (const char* size : {"10KB", "100KB"}) {
        if (const auto ours = time(std::string("calculate/") + size)) {
            std::printf("calculate:%s ours=%s\n", size, timeText(*ours).c_str());
        }
    }
}

// 1 MB texts: the sum "1+1+…" (one node per character) and the long corpus text repeated.
std::vector<std::pair<std::string, std::string>> megabyteTexts() {
    std::string mixed;
    // Copies are joined by `+`, so the text remains one valid expression of just over a million
    // characters.
    const std::string piece = alternatingText(200);
    while (mixed.size() < 1'000'000) mixed += (mixed.empty() ? "" : "+") + piece;
    // 500,000 terms make 999,999 characters.
    return {{"sum", sumText(500'000)}, {"mixed", mixed}};
}

// For a heap profiler: one evaluation of a 1 MB text, one-shot ("sum") or through the tree ("tree-sum").
int evaluateOnce(const std::string& label) {
    const Evaluator evaluator = Evaluator::defaultEvaluator();
    for (const auto& [name, text] : megabyteTexts()) {
        // The result serves as the exit status: 0 for a value, 1 for an error, and 2 below for an
        // unknown label.
        if (label == name) return engine::evaluate(text, evaluator) ? 0 : 1;
        if (label == "tree-" + name) {
            // If the parse fails, the test stops before the tree is used.
            const auto tree = engine::parseExpression(text);
            return tree && evaluator.evaluate(*tree.value()) ? 0 : 1;
        }
    }
    std::fprintf(stderr, "unknown text: %s\n", label.c_str());
    return 2;
}

// For a profiler: the one-shot evaluation of one corpus text (or of the text after "text:"), `count` times,
// and nothing else.
int evaluateRepeatedly(const std::string& label, long count, bool byFparser) {
    const Evaluator evaluator = Evaluator::defaultEvaluator();
    std::vector<CorpusText> texts = oneShotCorpus();
    // The five characters of `text:` are cut from the text but kept in the label, so the search
    // below finds this single entry.
    if (label.starts_with("text:")) texts.assign(1, CorpusText{label, label.substr(5), label.substr(5)});
    for (const CorpusText& text : texts) {
        if (text.label != label) continue;
        FunctionParser parser;
        // A count of zero or less evaluates nothing and still returns 0; `std::atol` gives 0 for
        // an argument that is not a number.
        for (long i = 0; i < count; ++i) {
            if (byFparser) {
                parser.Parse(text.peer, "");
                benchmark::DoNotOptimize(parser.Eval(nullptr));
            } else {
                benchmark::DoNotOptimize(engine::evaluate(text.ours, evaluator));
            }
        }
        return 0;
    }
    std::fprintf(stderr, "unknown text: %s\n", label.c_str());
    return 2;
}

void printMemory() {
    for (const auto& [label, text] : megabyteTexts()) {
        // Measured after all the benchmarks, on texts built for this purpose, so it needs no
        // recorded time.
        const MemoryUse use = memoryPerCharacter(text);
        std::printf("memory:%s-1MB oneshot=%.1fB/char target<=128 %s tree=%.1fB/char\n", label.c_str(), use.oneShot,
                    use.oneShot <= 128 ? "met" : "MISSED", use.tree);
    }
}

}  // namespace
}  // namespace zentaro::bench

int main(int argc, char** argv) {
    using namespace zentaro::bench;
    constexpr std::string_view memoryOnly = "--memory-only=";
    // The profiler modes come before everything else, so that neither the check of values nor the
    // benchmark library adds to the profile.
    if (argc == 2 && std::string_view(argv[1]).starts_with(memoryOnly)) {
        return evaluateOnce(std::string(std::string_view(argv[1]).substr(memoryOnly.size())));
    }
    // --oneshot-only=LABEL COUNT [fparser]: for callgrind or perf over one text of the one-shot corpus, or
    // --oneshot-only=text:TEXT COUNT [fparser] over any text.
    constexpr std::string_view oneShotOnly = "--oneshot-only=";
    if ((argc == 3 || argc == 4) && std::string_view(argv[1]).starts_with(oneShotOnly)) {
        return evaluateRepeatedly(std::string(std::string_view(argv[1]).substr(oneShotOnly.size())), std::atol(argv[2]),
                                  argc == 4 && std::string_view(argv[3]) == "fparser");
    }
    // Times are worth comparing only if both sides compute the same thing, so a difference ends
    // the program before anything is timed.
    if (!sameValues()) {
        std::fprintf(stderr, "the two engines disagree on a text of the corpus\n");
        return 1;
    }
    registerOneShot();
    registerEvaluateMany();
    registerKeyPress();
    registerScaling();
    registerHostile();
    // Takes the library's own options out of `argv`, so that whatever is left over is unknown and
    // refused on the next line.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Needs the times the reporter collected, so it has to follow the run.
    printSummary(reporter);
    printMemory();
    benchmark::Shutdown();
    return 0;
}
