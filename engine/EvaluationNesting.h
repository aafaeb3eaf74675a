// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace zentaro::engine {

class Substitution;
class SubstitutionMap;

// Counts how deeply evaluations, simplifications and substitutions run inside one another on this thread.
// Ordinary trees nest only through lazy functions, hooks and substitutions, never through their depth, so a
// bound far beyond any real expression keeps the call stack safe.
class NestingGuard {
public:
    static constexpr int limit = 1000;

    NestingGuard();
    ~NestingGuard();
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

    // Nesting level of this guard, from 1.
    int depth() const { return depth_; }
    bool exceeded() const { return depth_ > limit; }

private:
    int depth_;
};

// Marks a substitution as being computed for a map, so that a variable whose value leads back to itself is
// recognised instead of recursing without end.
class SubstitutionGuard {
public:
    SubstitutionGuard(const SubstitutionMap& map, const Substitution& substitution);
    ~SubstitutionGuard();
    SubstitutionGuard(const SubstitutionGuard&) = delete;
    SubstitutionGuard& operator=(const SubstitutionGuard&) = delete;

    // The same substitution of the same map was already being computed further out.
    bool isCycle() const { return cycle_; }

private:
    bool cycle_;
};

}  // namespace zentaro::engine
