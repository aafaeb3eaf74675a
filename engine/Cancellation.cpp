// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Cancellation.h"

namespace zentaro::engine {
namespace detail {

// Often enough to stop within a few milliseconds, rarely enough that the atomic load costs nothing.
constexpr unsigned stepsPerCheck = 4096;

thread_local const std::stop_token* currentStop = nullptr;
thread_local unsigned stepsUntilCheck = stepsPerCheck;

void checkStop() {
    stepsUntilCheck = stepsPerCheck;
    if (currentStop->stop_requested()) throw EvaluationCancelled();
}

}  // namespace detail

CancellationScope::CancellationScope(std::stop_token token) : token_(std::move(token)) {
    detail::currentStop = &token_;
    detail::stepsUntilCheck = detail::stepsPerCheck;
}

CancellationScope::~CancellationScope() { detail::currentStop = nullptr; }

}  // namespace zentaro::engine
