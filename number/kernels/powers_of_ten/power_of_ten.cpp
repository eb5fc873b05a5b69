/*
 * Scales a value by a power of ten in up to three table steps, once in floating point and once in
 * integers. Both versions split the exponent alike and apply the small, middle and large entries
 * in that order, so they round at the same points; changing the order in one alone could make
 * their last bits differ. The integer version gives up as soon as a step leaves the normal range.
 */
#include "number/kernels/powers_of_ten/power_of_ten.h"

#include <array>
#include <limits>

namespace quantivo {
using power_of_ten_detail::T0;
using power_of_ten_detail::T1;
using power_of_ten_detail::T2;

// The literals against the exact powers where these fit in 128 bits: a
// mistyped entry fails the build.
static_assert([] {
    exact_detail::U128 power = 1;
    for (const ExactExtended& entry : power_of_ten_detail::kSmallPowers) {
        const ExactExtended exact = exact_detail::Round(power, 0);
        if (entry.significand != exact.significand || entry.exponent != exact.exponent) return false;
        // The last pass leaves 10^32, still below 2^128 (about 3.4 x 10^38), so the product never
        // wraps.
        power *= 10;
    }
    return true;
}());

long double ScaleByPowerOfTen(long double value, long long n) {
    if (n == 0) return value;
    if (n <= -5120) return 0.0L;
    const bool down = n < 0;
    const long long magnitude = down ? -n : n;
    // For n = 1000: j = 8, k = 31 % 16 = 15 and m = 1, as 8 + 32 x 15 + 512 = 1000.
    const int j = static_cast<int>(magnitude % 32);
    const int k = static_cast<int>(magnitude / 32 % 16);
    const long long m = magnitude / 512;
    if (m > 9) return down ? value * 0.0L : value * std::numeric_limits<long double>::infinity();
    if (down) {
        value /= T0[j];
        if (k > 0) value /= T1[k];
        if (m > 0) value /= T2[m];
    } else {
        value *= T0[j];
        if (k > 0) value *= T1[k];
        if (m > 0) value *= T2[m];
    }
    return value;
}

std::optional<ExactExtended> power_of_ten_detail::ScaleExactlyByLargePowerOfTen(ExactExtended value, long long n) {
    const bool down = n < 0;
    const long long magnitude = down ? -n : n;
    using namespace power_of_ten_detail;
    const int j = static_cast<int>(magnitude % 32);
    const int k = static_cast<int>(magnitude / 32 % 16);
    const auto m = static_cast<int>(magnitude / 512);
    if (m > 9) return std::nullopt;
    const auto step = [down, &value](const ExactExtended& entry, const ExactDivisor& divisor) {
        value = down ? DivideExactly(value, divisor) : MultiplyExactly(value, entry);
        return value.IsNormal();
    };
    // T0[0] is 1: a step by it is exact, as on the x87.
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    // All steps go the same way, so a value that has left the normal range could not come back in
    // a later one.
    if (j > 0 && !step(kSmallPowers[at(j)], kSmallDivisors[at(j)])) return std::nullopt;
    if (k > 0 && !step(kMiddlePowers[at(k)], kMiddleDivisors[at(k)])) return std::nullopt;
    if (m > 0 && !step(kLargePowers[at(m)], kLargeDivisors[at(m)])) return std::nullopt;
    return value;
}

}  // namespace quantivo
