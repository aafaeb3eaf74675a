// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/MathParserError.h"

#include <utility>
#include <variant>

namespace zentaro::engine {

// A value or an error: how every stage hands on its result without exceptions.
template <typename Value, typename Error = MathParserError>
class Either {
public:
    Either(Value value) : content_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit by design
    Either(Error error) : content_(std::in_place_index<1>, std::move(error)) {}  // NOLINT: implicit by design

    bool hasValue() const { return content_.index() == 0; }
    explicit operator bool() const { return hasValue(); }

    Value& value() & { return std::get<0>(content_); }
    const Value& value() const& { return std::get<0>(content_); }
    Value&& value() && { return std::get<0>(std::move(content_)); }
    const Error& error() const { return std::get<1>(content_); }

private:
    std::variant<Value, Error> content_;
};

}  // namespace zentaro::engine
