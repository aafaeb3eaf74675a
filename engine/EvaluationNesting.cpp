// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EvaluationNesting.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zentaro::engine {
namespace {

// Keeps, per thread, a nesting count and a stack of substitutions in progress. Guards change them
// on construction and undo that on destruction, so they must be destroyed in reverse order of
// creation.
thread_local int nestingDepth = 0;

using Entry = std::pair<const SubstitutionMap*, const Substitution*>;
thread_local std::vector<Entry> substitutionsInProgress;

}  // namespace

NestingGuard::NestingGuard() : depth_(++nestingDepth) {}

NestingGuard::~NestingGuard() { --nestingDepth; }

SubstitutionGuard::SubstitutionGuard(const SubstitutionMap& map, const Substitution& substitution) {
    const Entry entry{&map, &substitution};
    cycle_ = std::find(substitutionsInProgress.begin(), substitutionsInProgress.end(), entry) !=
             substitutionsInProgress.end();
    if (!cycle_) substitutionsInProgress.push_back(entry);
}

SubstitutionGuard::~SubstitutionGuard() {
    // A guard that found a cycle pushed nothing; popping for it would remove an outer guard's
    // entry.
    if (!cycle_) substitutionsInProgress.pop_back();
}

}  // namespace zentaro::engine
