// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/BuiltInSupport.h"

#include <cstdint>
#include <optional>

namespace zentaro::engine::builtin {
namespace {

// v truncated toward zero, when that fits a signed 64-bit integer; NaN and infinities never do.
std::optional<std::int64_t> truncatedInteger(double v) {
    if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0)) return std::nullopt;
    return static_cast<std::int64_t>(v);
}

std::int64_t shiftedLeft(std::int64_t v, std::int64_t n) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(v) << n);
}

// Shifts by n bits toward the high bits; a negative n shifts arithmetically toward the low bits.
std::int64_t leftShift(std::int64_t v, std::int64_t n) {
    if (n >= 64) return 0;
    if (n >= 0) return shiftedLeft(v, n);
    if (n > -64) return v >> -n;
    return v < 0 ? -1 : 0;
}

// Shifts arithmetically by n bits toward the low bits; a negative n shifts toward the high bits.
std::int64_t rightShift(std::int64_t v, std::int64_t n) {
    if (n >= 64) return v < 0 ? -1 : 0;
    if (n >= 0) return v >> n;
    if (n > -64) return shiftedLeft(v, -n);
    return 0;
}

template <typename Compute>
FunctionPtr integerBinaryRow(std::string name, Compute compute) {
    return binaryRow({std::move(name)}, [compute](const EvaluationState& state, double a, double b) -> Either<double> {
        const auto left = truncatedInteger(a);
        const auto right = truncatedInteger(b);
        if (!left || !right) return invalidArguments(state);
        return static_cast<double>(compute(*left, *right));
    });
}

}  // namespace

std::vector<FunctionPtr> integerFunctions() {
    using I = std::int64_t;
    return {
        integerBinaryRow("and", [](I a, I b) { return a & b; }),
        integerBinaryRow("or", [](I a, I b) { return a | b; }),
        unaryRow({"not"},
                 [](const EvaluationState& state, double x) -> Either<double> {
                     const auto v = truncatedInteger(x);
                     if (!v) return invalidArguments(state);
                     return static_cast<double>(~*v);
                 }),
        integerBinaryRow("xor", [](I a, I b) { return a ^ b; }),
        integerBinaryRow("lshift", leftShift),
        integerBinaryRow("rshift", rightShift),
    };
}

}  // namespace zentaro::engine::builtin
