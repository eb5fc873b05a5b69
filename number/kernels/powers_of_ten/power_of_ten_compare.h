#pragma once

#include <cstdint>

namespace quantivo {

// Exactly whether significand x 2^binaryExponent < 10^decimalExponent,
// by integer arithmetic: the nearest extended value to a power of ten may lie
// on either side of it, so a floating-point comparison can't decide.
bool IsBelowPowerOfTen(std::uint64_t significand, int binaryExponent, int decimalExponent);

}  // namespace quantivo
