#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "number/kernels/exact_extended.h"

namespace quantivo {

// value x 10^n with at most three roundings: by 10^j, then 10^(32k), then
// 10^(512m), where |n| = 512m + 32k + j. Negative n divides by the same
// entries in the same order; n <= -5120 gives 0. n must be below 5120.
long double ScaleByPowerOfTen(long double value, long long n);

namespace power_of_ten_detail {

// 10^0 to 10^31 rounded to 64 bits, ties to even (the same values as the
// literals 1e0L to 1e31L), and their reciprocals: made by the compiler, so
// the usual one-step scaling reads them with no start-up check.
constexpr std::array<ExactExtended, 32> SmallPowers() {
    std::array<ExactExtended, 32> powers{};
    exact_detail::U128 power = 1;
    for (ExactExtended& entry : powers) {
        entry = exact_detail::Round(power, 0);
        power *= 10;
    }
    return powers;
}

constexpr std::array<ExactDivisor, 32> SmallDivisors(const std::array<ExactExtended, 32>& powers) {
    std::array<ExactDivisor, 32> divisors{};
    for (std::size_t j = 0; j < powers.size(); ++j) divisors[j] = ExactDivisor::OfConstant(powers[j]);
    return divisors;
}

inline constexpr std::array<ExactExtended, 32> kSmallPowers = SmallPowers();
inline constexpr std::array<ExactDivisor, 32> kSmallDivisors = SmallDivisors(kSmallPowers);

// The steps for 32 <= |n| < 5120.
std::optional<ExactExtended> ScaleExactlyByLargePowerOfTen(ExactExtended value, long long n);

}  // namespace power_of_ten_detail

// The same steps for a positive normal value and |n| < 5120, worked out in
// integers (see ExactExtended). Nothing when a step leaves the normal range:
// the caller then takes the floating-point steps, which give the overflow or
// denormal as the x87 does.
inline std::optional<ExactExtended> ScaleExactlyByPowerOfTen(ExactExtended value, long long n) {
    using namespace power_of_ten_detail;
    if (n > -32 && n < 32) {  // the usual case: one step by 10^|n|
        value = n < 0 ? DivideExactly(value, kSmallDivisors[static_cast<std::size_t>(-n)])
                      : MultiplyExactly(value, kSmallPowers[static_cast<std::size_t>(n)]);
        if (!value.IsNormal()) return std::nullopt;
        return value;
    }
    return ScaleExactlyByLargePowerOfTen(value, n);
}

}  // namespace quantivo
