// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::engine {

class Function;

// Finds a function by its stored (normalized) name on every evaluation of a function node: open addressing
// over one array, with ASCII names hashed and compared while they are lowercased, so a lookup copies nothing.
class FunctionNameIndex {
public:
    // `name` as stored: already normalized.
    void insert(const std::string& name, const Function* function);

    // The function stored under `name`, lowercasing ASCII letters on the way when `foldCase` is set.
    // Only for ASCII names; others must be normalized by the caller and looked up with foldCase false.
    const Function* find(std::string_view name, bool foldCase) const;

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::string name;
        const Function* function = nullptr;
    };

    static std::uint64_t hashOf(std::string_view name, bool foldCase);
    void grow();

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

}  // namespace zentaro::engine
