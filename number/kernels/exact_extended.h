#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "number/kernels/extended_bits.h"

namespace quantivo {

// A positive normal extended value as significand x 2^exponent, with bit 63
// of the significand set, and the x87's multiply, divide and add worked out
// in integers: each rounds the exact result once to 64 bits, to nearest with
// ties to even, which is what the x87 does with 64-bit precision. Being
// integer code, it raises no status flag and needs no control word, which
// makes it much cheaper than guarding x87 steps.
struct ExactExtended {
    std::uint64_t significand;
    int exponent;  // of the significand's lowest bit

    static constexpr int kLowestNormalExponent = 1 - ExtendedBits::kBias - 63;
    static constexpr int kHighestNormalExponent = ExtendedBits::kMaxBiasedExponent - 1 - ExtendedBits::kBias - 63;

    // Nothing for zero, denormals, infinities and NaNs.
    static std::optional<ExactExtended> Of(const long double& value) { return Of(ExtendedBits::Of(value)); }
    static std::optional<ExactExtended> Of(const ExtendedBits& bits) {
        if (bits.biasedExponent == 0 || bits.biasedExponent == ExtendedBits::kMaxBiasedExponent ||
            (bits.significand & ExtendedBits::kLeadingBit) == 0) {
            return std::nullopt;
        }
        return ExactExtended{bits.significand, bits.biasedExponent - ExtendedBits::kBias - 63};
    }

    // The same for a constant, such as a table entry, made by the compiler;
    // the value must be positive and normal.
    static constexpr ExactExtended OfConstant(long double value) {
        const auto bytes = std::bit_cast<std::array<unsigned char, sizeof(long double)>>(value);
        std::uint64_t significand = 0;
        for (int i = 7; i >= 0; --i) significand = (significand << 8) | bytes[static_cast<std::size_t>(i)];
        const int biasedExponent = (bytes[8] | (bytes[9] << 8)) & ExtendedBits::kMaxBiasedExponent;
        return {significand, biasedExponent - ExtendedBits::kBias - 63};
    }

    // A non-zero integer, exactly.
    static constexpr ExactExtended OfInteger(std::uint64_t value) {
        const int shift = std::countl_zero(value);
        return {value << shift, -shift};
    }

    // Whether the value lies in the normal range, where ToValue is exact.
    bool IsNormal() const { return exponent >= kLowestNormalExponent && exponent <= kHighestNormalExponent; }

    long double ToValue(bool negative = false) const {
        return ExtendedBits{negative, exponent + ExtendedBits::kBias + 63, significand}.ToValue();
    }
};

namespace exact_detail {

__extension__ typedef unsigned __int128 U128;  // a GCC and Clang type

// Rounds x x 2^exponent (x non-zero) to 64 significant bits.
constexpr ExactExtended Round(U128 x, int exponent) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    const int bits = high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(x));
    if (bits <= 64) {
        const int shift = 64 - bits;
        return {static_cast<std::uint64_t>(x) << shift, exponent - shift};
    }
    const int shift = bits - 64;
    std::uint64_t significand = static_cast<std::uint64_t>(x >> shift);
    const U128 rest = x & ((U128{1} << shift) - 1);
    const U128 half = U128{1} << (shift - 1);
    exponent += shift;
    if (rest > half || (rest == half && (significand & 1) != 0)) {
        if (++significand == 0) {  // carried out of the 64 bits
            significand = ExtendedBits::kLeadingBit;
            ++exponent;
        }
    }
    return {significand, exponent};
}

}  // namespace exact_detail

inline ExactExtended MultiplyExactly(ExactExtended a, ExactExtended b) {
    // The product of two 64-bit significands has 127 or 128 bits: the high
    // half, shifted by one place for 127, is the result before rounding.
    const exact_detail::U128 product = exact_detail::U128{a.significand} * b.significand;
    auto high = static_cast<std::uint64_t>(product >> 64);
    auto low = static_cast<std::uint64_t>(product);
    int exponent = a.exponent + b.exponent + 64;
    if ((high & ExtendedBits::kLeadingBit) == 0) {
        high = (high << 1) | (low >> 63);
        low <<= 1;
        --exponent;
    }
    constexpr std::uint64_t kHalf = ExtendedBits::kLeadingBit;
    if (low > kHalf || (low == kHalf && (high & 1) != 0)) {
        if (++high == 0) {
            high = ExtendedBits::kLeadingBit;
            ++exponent;
        }
    }
    return {high, exponent};
}

// A divisor with its reciprocal floor((2^128 - 1) / d) - 2^64, which turns
// each division by it into two multiplications (Moeller and Granlund,
// "Improved division by invariant integers", 2011, algorithm 4): the same
// quotient and remainder as the divide instruction, at a fraction of its
// latency.
struct ExactDivisor {
    ExactExtended value;
    std::uint64_t reciprocal;

    // The same reciprocal by a 128-bit division, for tables made by the compiler.
    static constexpr ExactDivisor OfConstant(ExactExtended d) {
        const exact_detail::U128 numerator = (exact_detail::U128{~d.significand} << 64) | ~std::uint64_t{0};
        return {d, static_cast<std::uint64_t>(numerator / d.significand)};
    }

    static ExactDivisor Of(ExactExtended d) {
        // (2^128 - 1) / d - 2^64 is (2^64 - 1 - d):(2^64 - 1) / d, whose
        // high half is below d, so the quotient fits in 64 bits.
        std::uint64_t quotient;
        std::uint64_t remainder;
        asm("divq %4" : "=a"(quotient), "=d"(remainder) : "a"(~std::uint64_t{0}), "d"(~d.significand), "rm"(d.significand) : "cc");
        return {d, quotient};
    }

    // high:low = quotient x d + remainder, for high < d.
    void Divide(std::uint64_t high, std::uint64_t low, std::uint64_t& quotient, std::uint64_t& remainder) const {
        const std::uint64_t d = value.significand;
        exact_detail::U128 q = exact_detail::U128{reciprocal} * high;
        q += (exact_detail::U128{high} << 64) | low;
        std::uint64_t q1 = static_cast<std::uint64_t>(q >> 64) + 1;
        const auto q0 = static_cast<std::uint64_t>(q);
        std::uint64_t r = low - q1 * d;
        if (r > q0) {
            --q1;
            r += d;
        }
        if (r >= d) {
            ++q1;
            r -= d;
        }
        quotient = q1;
        remainder = r;
    }
};

inline ExactExtended DivideExactly(ExactExtended a, const ExactDivisor& divisor) {
    const ExactExtended& b = divisor.value;
    // Numerator high:low over b gives a quotient of exactly 64 bits: for
    // a >= b the numerator is a x 2^63, else a x 2^64, and high < b.
    std::uint64_t high = a.significand;
    std::uint64_t low = 0;
    int exponent = a.exponent - b.exponent - 64;
    if (a.significand >= b.significand) {
        low = a.significand << 63;
        high = a.significand >> 1;
        ++exponent;
    }
    std::uint64_t quotient;
    std::uint64_t remainder;
    divisor.Divide(high, low, quotient, remainder);
    const std::uint64_t rest = b.significand - remainder;  // remainder < b
    if (remainder > rest || (remainder == rest && (quotient & 1) != 0)) {
        if (++quotient == 0) {
            quotient = ExtendedBits::kLeadingBit;
            ++exponent;
        }
    }
    return {quotient, exponent};
}

// a + digit for an integer a of at least 2^63, the step of accumulating a
// mantissa digit.
inline ExactExtended AddDigitExactly(ExactExtended a, unsigned digit) {
    // From a unit of 32 in the last place on, a digit is below half of it.
    if (digit == 0 || a.exponent >= 5) return a;
    return exact_detail::Round((exact_detail::U128{a.significand} << a.exponent) + digit, 0);
}

}  // namespace quantivo
