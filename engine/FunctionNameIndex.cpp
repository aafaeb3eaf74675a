// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FunctionNameIndex.h"

namespace zentaro::engine {
namespace {

// Keeps function names in a hash table with linear probing, so that a name can be looked up in
// either letter case without building a lowercased copy. hashOf and the comparison in find fold
// letters in the same way, which makes "SIN" reach the slot stored as "sin". A null function
// pointer marks a free slot, so insert must be given a non-null function. The table size stays a
// power of two and at most half the slots are filled, which is what ends each probe.
constexpr char folded(char c, bool foldCase) {
    return (foldCase && c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::uint64_t FunctionNameIndex::hashOf(std::string_view name, bool foldCase) {
    // FNV-1a: names are short, and this needs no division.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(folded(c, foldCase));
        hash *= 1099511628211ull;
    }
    return hash;
}

void FunctionNameIndex::insert(const std::string& name, const Function* function) {
    // Counts the new entry in advance: with 256 slots, the 129th name gives 258 and doubles the
    // table first. An empty table also grows here, before the mask is computed from its size.
    if ((used_ + 1) * 2 > slots_.size()) grow();
    const std::uint64_t hash = hashOf(name, false);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.function == nullptr) {
            slot = Slot{hash, name, function};
            ++used_;
            return;
        }
        // The same name again replaces its function and leaves used_ alone.
        if (slot.hash == hash && slot.name == name) {
            slot.function = function;
            return;
        }
    }
}

const Function* FunctionNameIndex::find(std::string_view name, bool foldCase) const {
    // Without slots the mask would wrap around to all ones and the probe would read outside the
    // array.
    if (slots_.empty()) return nullptr;
    const std::uint64_t hash = hashOf(name, foldCase);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.function == nullptr) return nullptr;
        if (slot.hash != hash || slot.name.size() != name.size()) continue;
        bool same = true;
        // Only the searched name is folded. A stored name with a capital ASCII letter could
        // therefore not be found with foldCase set.
        for (std::size_t j = 0; j < name.size() && same; ++j) same = folded(name[j], foldCase) == slot.name[j];
        if (same) return slot.function;
    }
}

void FunctionNameIndex::grow() {
    std::vector<Slot> old = std::move(slots_);
    // Starting at 256 and doubling keeps the size a power of two, as hash & mask requires. Entries
    // must be inserted anew because the wider mask changes their positions; the doubled table has
    // room for them, so insert does not grow again.
    slots_.assign(old.empty() ? 256 : old.size() * 2, Slot{});
    used_ = 0;
    for (Slot& slot : old) {
        if (slot.function != nullptr) insert(slot.name, slot.function);
    }
}

}  // namespace zentaro::engine
