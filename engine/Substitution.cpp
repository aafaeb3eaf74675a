// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Substitution.h"

#include "engine/UnicodeText.h"

namespace zentaro::engine {

// Keeps substitutions under the canonical composition of their names and supplies the simple
// number kinds, with the shorter overloads passing an empty map.
Either<double> Substitution::substitutionValue(const Evaluator& evaluator) const {
    return substitutionValue(evaluator, SubstitutionMap::none());
}

SubstitutionPtr Substitution::simplified(const Evaluator& evaluator) const {
    return simplified(evaluator, SubstitutionMap::none());
}

SubstitutionMap::SubstitutionMap(std::initializer_list<std::pair<std::string_view, SubstitutionPtr>> entries) {
    // A name listed twice ends up with its last substitution.
    for (const auto& [name, substitution] : entries) set(name, substitution);
}

void SubstitutionMap::set(std::string_view name, SubstitutionPtr substitution) {
    // An accented letter written as one code point or as letter plus combining mark yields the
    // same key.
    entries_.insert_or_assign(nfc(name), std::move(substitution));
}

const Substitution* SubstitutionMap::find(std::string_view name) const {
    if (entries_.empty()) return nullptr;
    // ASCII is its own canonical composition: look it up without a copy; a few entries are compared directly.
    if (isAscii(name)) {
        // Up to four entries are scanned without hashing the name.
        if (entries_.size() <= 4) {
            for (const auto& [key, substitution] : entries_) {
                if (key == name) return substitution.get();
            }
            return nullptr;
        }
        const auto found = entries_.find(name);
        return found == entries_.end() ? nullptr : found->second.get();
    }
    // Must normalize just as set does, or equivalent spellings would miss their entry.
    const auto found = entries_.find(nfc(name));
    return found == entries_.end() ? nullptr : found->second.get();
}

const SubstitutionMap& SubstitutionMap::none() {
    static const SubstitutionMap empty;
    return empty;
}

SubstitutionPtr NumberSubstitution::simplified(const Evaluator&, const SubstitutionMap&) const {
    return std::make_shared<NumberSubstitution>(value_);
}

SubstitutionPtr IntegerSubstitution::simplified(const Evaluator&, const SubstitutionMap&) const {
    // Integers beyond 2^53 may lose their last digits: 9007199254740993 becomes 9007199254740992.
    return std::make_shared<NumberSubstitution>(static_cast<double>(value_));
}

SubstitutionPtr numberSubstitution(double value) { return std::make_shared<NumberSubstitution>(value); }

SubstitutionPtr integerSubstitution(std::int64_t value) { return std::make_shared<IntegerSubstitution>(value); }

}  // namespace zentaro::engine
