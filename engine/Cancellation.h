// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stop_token>

namespace zentaro::engine {

// Thrown out of an evaluation whose thread's scope was asked to stop; the scope's owner catches it. Nothing
// the evaluation built outlives it, so a stopped evaluation leaves no trace.
struct EvaluationCancelled {};

// Lets another thread stop the evaluations this thread runs while the scope lives: a text of megabytes
// takes seconds, and once the text has changed its result is of no use. Scopes do not nest.
class CancellationScope {
public:
    explicit CancellationScope(std::stop_token token);
    ~CancellationScope();
    CancellationScope(const CancellationScope&) = delete;
    CancellationScope& operator=(const CancellationScope&) = delete;

private:
    std::stop_token token_;
};

namespace detail {
extern thread_local const std::stop_token* currentStop;
extern thread_local unsigned stepsUntilCheck;
void checkStop();
}  // namespace detail

// Called by the engine's long loops once per step: every few thousand steps it looks whether the thread's
// scope has been asked to stop, and throws EvaluationCancelled if so. Outside a scope it costs a load.
inline void checkCancellation() {
    if (detail::currentStop == nullptr || --detail::stepsUntilCheck != 0) return;
    detail::checkStop();
}

}  // namespace zentaro::engine
