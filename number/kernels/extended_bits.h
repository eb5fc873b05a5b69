#pragma once

#include <cstdint>
#include <cstring>

namespace quantivo {

// The fields of an x87 extended value, straight from its 80 bits: the
// classification of odd encodings (pseudo-denormals, unnormals,
// pseudo-infinities) must not depend on what the C library makes of them.
struct ExtendedBits {
    bool negative;
    int biasedExponent;       // 0 to 0x7FFF
    std::uint64_t significand;  // with the explicit leading bit 63

    static constexpr int kBias = 16383;
    static constexpr int kMaxBiasedExponent = 0x7FFF;
    static constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

    // By reference: a value in memory is read from there, with no x87 copy.
    static ExtendedBits Of(const long double& value) {
        unsigned char bytes[sizeof(long double)];
        std::memcpy(bytes, &value, sizeof bytes);
        ExtendedBits bits{};
        std::memcpy(&bits.significand, bytes, 8);
        const unsigned signAndExponent = bytes[8] | (static_cast<unsigned>(bytes[9]) << 8);
        bits.negative = (signAndExponent & 0x8000u) != 0;
        bits.biasedExponent = static_cast<int>(signAndExponent & 0x7FFFu);
        return bits;
    }

    long double ToValue() const {
        long double value = 0.0L;
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &significand, 8);
        const unsigned signAndExponent = static_cast<unsigned>(biasedExponent) | (negative ? 0x8000u : 0u);
        bytes[8] = static_cast<unsigned char>(signAndExponent & 0xFF);
        bytes[9] = static_cast<unsigned char>(signAndExponent >> 8);
        std::memcpy(&value, bytes, sizeof bytes);
        return value;
    }
};

}  // namespace quantivo
