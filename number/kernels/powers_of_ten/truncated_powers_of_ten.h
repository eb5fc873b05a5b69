#pragma once

#include <cstdint>

namespace quantivo {

// 10^k as its first 64 bits, truncated, and the exponent of their lowest
// bit: significand x 2^exponent <= 10^k, within one unit of the last bit.
// 10^0 to 10^27 are exact in 64 bits.
struct TruncatedPowerOfTen {
    std::uint64_t significand;
    int exponent;
};

// Down to 10^-142 for the four-digit estimate of a product (quick_product.cpp).
inline constexpr int kLowestTruncatedPower = -142;
inline constexpr int kHighestTruncatedPower = 128;
inline constexpr int kHighestExactPower = 27;

inline constexpr TruncatedPowerOfTen kTruncatedPowersOfTen[] = {
#include "number/kernels/powers_of_ten/power_of_ten_bounds.inc"
};
static_assert(sizeof kTruncatedPowersOfTen / sizeof kTruncatedPowersOfTen[0] ==
              kHighestTruncatedPower - kLowestTruncatedPower + 1);

// For kLowestTruncatedPower <= k <= kHighestTruncatedPower.
constexpr const TruncatedPowerOfTen& TruncatedPowerOf(int k) {
    return kTruncatedPowersOfTen[k - kLowestTruncatedPower];
}

}  // namespace quantivo
