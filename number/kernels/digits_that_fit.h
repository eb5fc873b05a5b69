#pragma once

#include <cstdint>

namespace quantivo {

// Whole numbers up to this one take one more digit without leaving 64 bits.
inline constexpr std::uint64_t kLargestBeforeDigit = (UINT64_MAX - 9) / 10;

}  // namespace quantivo
