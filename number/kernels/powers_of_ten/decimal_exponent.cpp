#include "number/kernels/powers_of_ten/decimal_exponent.h"

#include <cstdint>
#include <optional>

#include "number/kernels/powers_of_ten/power_of_ten.h"
#include "number/kernels/powers_of_ten/power_of_ten_compare.h"
#include "number/kernels/powers_of_ten/truncated_powers_of_ten.h"

namespace quantivo {
namespace {

// Beyond the table: 10^k by the power-of-ten steps is at most three
// roundings and three rounded table entries from the exact power, so within
// 6 x 2^-64 of it, relatively; the margin below is 16 x 2^-64 or more. Only a
// value that close needs the exact comparison of big integers, which costs
// tens of microseconds at such exponents.
bool IsAtLeastFarPowerOfTen(ExactExtended value, int k) {
    const std::optional<ExactExtended> near = ScaleExactlyByPowerOfTen(ExactExtended::OfInteger(1), k);
    if (near) {
        const int apart = value.exponent - near->exponent;
        if (apart >= 2) return true;   // value >= 2^(e+65) > 2 x near
        if (apart <= -2) return false;  // value < 2^(e+62) < near / 2
        using exact_detail::U128;
        // Both sides doubled, so that a binade apart is still a left shift.
        const U128 scaledValue = U128{value.significand} << (apart + 1);
        const U128 scaledNear = U128{near->significand} << 1;
        const U128 margin = scaledNear >> 60;
        if (scaledValue >= scaledNear + margin) return true;
        if (scaledValue + margin < scaledNear) return false;
    }
    return !IsBelowPowerOfTen(value.significand, value.exponent, k);
}

bool IsAtLeastPowerOfTen(ExactExtended value, int k) {
    if (k < kLowestTruncatedPower || k > kHighestTruncatedPower) return IsAtLeastFarPowerOfTen(value, k);
    const TruncatedPowerOfTen& bound = TruncatedPowerOf(k);
    // Both significands have bit 63 set, so exponent, then significand,
    // orders the values: one 128-bit comparison, with no branch to guess.
    // Equal to the truncated power: at least it only when nothing was cut off.
    using U128 = exact_detail::U128;
    const auto key = [](int exponent, std::uint64_t significand) {
        return (static_cast<U128>(static_cast<std::uint32_t>(exponent) ^ 0x80000000u) << 64) | significand;
    };
    const U128 v = key(value.exponent, value.significand);
    const U128 b = key(bound.exponent, bound.significand);
    return v > b || (v == b && k >= 0 && k <= kHighestExactPower);
}

}  // namespace

int DecimalExponent(ExactExtended value) {
    // 2^b <= value < 2^(b+1), and E0 = floor(b log10 2) + 1 gives
    // 10^(E0-1) <= 2^b < 10^E0, so 10^(E0+1) > 10 x 2^b > value: E is E0,
    // or E0 + 1 when value >= 10^E0.
    const int e0 = FloorLog10OfTwoToThe(static_cast<long long>(value.exponent) + 63) + 1;
    return IsAtLeastPowerOfTen(value, e0) ? e0 + 1 : e0;
}

}  // namespace quantivo
