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

// The steps' tables: each entry is the extended value nearest to the exact
// power, as the compiler rounds decimal literals correctly. These literals
// are the one source of every table below.
// T0[j] = 10^j.
inline constexpr long double T0[32] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
};

// T1[k] = 10^(32k); entry 0 is never used.
inline constexpr long double T1[16] = {
    1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
    1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L,
};

// T2[m] = 10^(512m); entry 0 is never used.
inline constexpr long double T2[10] = {
    1e0L, 1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L,
};

// The same entries as significands and exponents, with the reciprocals for
// dividing by them: made by the compiler from the literals above, so there
// is nothing to build or check at run time.
template <std::size_t N>
constexpr std::array<ExactExtended, N> ExactEntries(const long double (&table)[N]) {
    std::array<ExactExtended, N> entries{};
    for (std::size_t i = 0; i < N; ++i) entries[i] = ExactExtended::OfConstant(table[i]);
    return entries;
}

template <std::size_t N>
constexpr std::array<ExactDivisor, N> Divisors(const std::array<ExactExtended, N>& entries) {
    std::array<ExactDivisor, N> divisors{};
    for (std::size_t i = 0; i < N; ++i) divisors[i] = ExactDivisor::OfConstant(entries[i]);
    return divisors;
}

inline constexpr std::array<ExactExtended, 32> kSmallPowers = ExactEntries(T0);
inline constexpr std::array<ExactDivisor, 32> kSmallDivisors = Divisors(kSmallPowers);
inline constexpr std::array<ExactExtended, 16> kMiddlePowers = ExactEntries(T1);
inline constexpr std::array<ExactDivisor, 16> kMiddleDivisors = Divisors(kMiddlePowers);
inline constexpr std::array<ExactExtended, 10> kLargePowers = ExactEntries(T2);
inline constexpr std::array<ExactDivisor, 10> kLargeDivisors = Divisors(kLargePowers);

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
