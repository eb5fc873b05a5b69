#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "number/kernels/digit_pairs.h"

namespace quantivo {
namespace exponent4_detail {

// The text is put together in words, its first character in the lowest byte.
static_assert(std::endian::native == std::endian::little);

inline constexpr int kLargestShortExponent = 99;

// The text's tables, in one object so that one address reaches them all.
struct Exponent4Tables {
    // The first six characters of d.dddE for the first two digits (10 to
    // 99): both digits and the E, with the separator and the last two
    // digits to be written over their bytes.
    std::array<std::uint64_t, 100> leads;
    // "00" to "99" as the two bytes of a word.
    std::array<std::uint16_t, 100> pairs;
    // For the exponents -99 to 99, at exponent + 99: the sign and one or two
    // digits, and in the fourth byte the length of the whole text but for a
    // minus sign in front.
    std::array<std::uint32_t, 2 * kLargestShortExponent + 1> shortExponents;
};

inline constexpr Exponent4Tables kExponent4Tables = [] {
    Exponent4Tables tables{};
    for (unsigned first = 10; first < 100; ++first) {
        tables.leads[first] = ('0' + first / 10) | std::uint64_t{'0' + first % 10} << 16 | std::uint64_t{'E'} << 40;
    }
    for (unsigned pair = 0; pair < 100; ++pair) {
        tables.pairs[pair] = static_cast<std::uint16_t>(('0' + pair / 10) | ('0' + pair % 10) << 8);
    }
    for (int exponent = -kLargestShortExponent; exponent <= kLargestShortExponent; ++exponent) {
        const auto magnitude = static_cast<std::uint32_t>(exponent < 0 ? -exponent : exponent);
        std::uint32_t text = exponent < 0 ? '-' : '+';
        if (magnitude < 10) {
            text |= ('0' + magnitude) << 8 | 8u << 24;
        } else {
            text |= ('0' + magnitude / 10) << 8 | ('0' + magnitude % 10) << 16 | 9u << 24;
        }
        tables.shortExponents[static_cast<std::size_t>(exponent + kLargestShortExponent)] = text;
    }
    return tables;
}();

// The sign and three or four digits of an exponent from 100 on, either
// way; returns how many characters that is.
inline std::size_t WriteLongExponent(int exponent, char* out) {
    out[0] = exponent < 0 ? '-' : '+';
    const auto magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    const unsigned high = magnitude / 100;
    const unsigned low = 2 * (magnitude % 100);
    char* p = out + 1;
    if (high >= 10) *p++ = kDigitPairs[2 * high];
    *p++ = kDigitPairs[2 * high + 1];
    *p++ = kDigitPairs[low];
    *p++ = kDigitPairs[low + 1];
    return static_cast<std::size_t>(p - out);
}

}  // namespace exponent4_detail

// Writes d.ddd E±x for the four digits `kept` (1000 to 9999) and the
// exponent of the first digit (below 5000 either way). Every factor
// conversion ends here, with digits that no branch predictor can guess: the
// first six characters are a word from a table with the separator and the
// last two digits written over it, the exponent of up to two digits
// another word, written over the first one's end. `out` must hold 12
// characters; it may be written beyond the text's end.
[[gnu::always_inline]] inline std::size_t WriteUncarriedExponent4Text(unsigned kept, long long exponent, bool negative,
                                                                      char separator, char* out) {
    using namespace exponent4_detail;
    out[0] = '-';
    char* p = out + (negative ? 1 : 0);
    const std::size_t first = std::size_t{kept} / 100;
    const Exponent4Tables& tables = kExponent4Tables;
    std::memcpy(p, &tables.leads[first], 8);
    p[1] = separator;
    std::memcpy(p + 3, &tables.pairs[kept - 100 * first], 2);
    const auto signs = static_cast<std::size_t>(p - out);
    const auto shortIndex = static_cast<std::size_t>(exponent + kLargestShortExponent);
    if (shortIndex < tables.shortExponents.size()) [[likely]] {
        const std::uint32_t text = tables.shortExponents[shortIndex];
        std::memcpy(p + 6, &text, sizeof text);
        return signs + (text >> 24);
    }
    return signs + 6 + WriteLongExponent(static_cast<int>(exponent), p + 6);
}

// The same for four digits that may have carried: 10000 is 9.9995 and up
// rounded, 1.000 one place higher.
[[gnu::always_inline]] inline std::size_t WriteExponent4Text(unsigned kept, long long exponent, bool negative,
                                                             char separator, char* out) {
    if (kept == 10000) {
        kept = 1000;
        ++exponent;
    }
    return WriteUncarriedExponent4Text(kept, exponent, negative, separator, out);
}

}  // namespace quantivo
