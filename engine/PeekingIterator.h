// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <optional>
#include <utility>

namespace zentaro::engine {

// Wraps an iterator so that the next element can be looked at without taking it.
template <typename Iterator>
class PeekingIterator {
public:
    using Element = typename std::iterator_traits<Iterator>::value_type;

    PeekingIterator(Iterator begin, Iterator end) : generator_(begin), end_(end) {}

    // The next element, taken.
    std::optional<Element> next() {
        if (!peekBuffer_.empty()) {
            Element element = std::move(peekBuffer_.front());
            peekBuffer_.pop_front();
            return element;
        }
        if (generator_ == end_) return std::nullopt;
        return std::move(*generator_++);
    }

    // The next element, left in place.
    const Element* peek() {
        if (peekBuffer_.empty()) {
            if (generator_ == end_) return nullptr;
            peekBuffer_.push_back(std::move(*generator_++));
        }
        return &peekBuffer_.front();
    }

private:
    Iterator generator_;
    Iterator end_;
    std::deque<Element> peekBuffer_;
};

}  // namespace zentaro::engine
