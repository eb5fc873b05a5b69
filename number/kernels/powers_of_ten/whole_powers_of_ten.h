#pragma once

#include <array>
#include <cstdint>

namespace quantivo {

// 10^0 to 10^19: every power of ten that fits in 64 bits, exactly.
inline constexpr std::array<std::uint64_t, 20> kWholePowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;  // wraps after the last entry, unused
    }
    return powers;
}();

}  // namespace quantivo
