#pragma once

#include "number/number_text.h"

namespace quantivo {

// A parsed text of at most this many digits beyond the 19 or 20 that fit
// in 64 bits, scaled by a power of ten no further out than this, has a
// value far inside the extended range: reading it, and multiplying it by a
// factor of the tables, takes only normal numbers at every step.
inline constexpr long long kMostDroppedDigitsInRange = 40;
inline constexpr long long kLargestPowerInRange = 4000;

// The power of ten that scales the leading whole number of a parsed text.
inline long long PowerOfLeadingWhole(const NumberText& typed) {
    return typed.exponent - typed.fractionDigits + typed.droppedDigits;
}

// Whether the value of a non-zero parsed text lies that far inside.
inline bool LiesFarInsideRange(const NumberText& typed) {
    const long long power = PowerOfLeadingWhole(typed);
    return typed.droppedDigits <= kMostDroppedDigitsInRange && power >= -kLargestPowerInRange &&
           power <= kLargestPowerInRange;
}

}  // namespace quantivo
