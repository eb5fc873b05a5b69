#pragma once

// The usual number texts, up to 16 bytes, read as one 16-byte word: the
// digits found by one comparison, the few other characters taken lowest
// first, and the mantissa's digits combined in the vector unit. Their runs
// of digits have every length, which a loop per character mispredicts.

#if defined(__SSE2__)

#include <emmintrin.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "number/number_text.h"

namespace quantivo {

enum class ShortTextVerdict { Accepted, Refused, Undecided };

namespace short_text {

// Row k: its first k bytes all ones, the rest zero.
struct alignas(16) ByteRow {
    unsigned char bytes[16];
};
inline constexpr std::array<ByteRow, 17> kLeadingBytes = [] {
    std::array<ByteRow, 17> rows{};
    for (unsigned k = 0; k < rows.size(); ++k) {
        for (unsigned i = 0; i < 16; ++i) rows[k].bytes[i] = i < k ? 0xFF : 0x00;
    }
    return rows;
}();

inline __m128i LeadingBytes(unsigned count) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(kLeadingBytes[count].bytes));
}

// 5^-k modulo 2^64 (5 is odd, so it has an inverse): a multiple of 10^k is
// divided by it exactly by a shift by k and a product with this.
inline constexpr std::array<std::uint64_t, 17> kInverseFives = [] {
    std::array<std::uint64_t, 17> inverses{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : inverses) {
        // 5^k is 1 modulo 4, so x = 1 has two correct low bits; Newton's
        // steps x(2 - p x) double them: 4, 8, ... 64.
        std::uint64_t x = 1;
        for (int step = 0; step < 5; ++step) x *= 2 - power * x;
        entry = x;
        power *= 5;
    }
    return inverses;
}();
static_assert([] {
    std::uint64_t power = 1;
    for (const std::uint64_t inverse : kInverseFives) {
        if (power * inverse != 1) return false;
        power *= 5;
    }
    return true;
}());

inline std::uint64_t LowestBit(std::uint64_t bits) { return bits & (0 - bits); }

// The index of the lowest set bit of `bits`, which is not 0. (The builtin
// would be widened from an int and, for the tzcnt it is compiled to, have
// its destination cleared first: two more instructions each time.)
inline std::size_t FirstBit(std::uint64_t bits) {
    std::size_t index;
    asm("bsf %1, %0" : "=r"(index) : "rm"(bits) : "cc");
    return index;
}

// The value of 1 to 4 exponent digits at p, as LeadingDigits reads eight.
inline unsigned ExponentDigits(const char* p, unsigned count) {
    std::uint32_t word;
    std::memcpy(&word, p, sizeof word);
    std::uint32_t v = word ^ 0x30303030U;
    v <<= 8 * (4 - count);  // the digits in the last `count` of four places
    v = (v * 10 + (v >> 8)) & 0x00FF00FF;
    return (v & 0xFF) * 100 + (v >> 16);
}

}  // namespace short_text

// ParseNumberText for a text of at most 16 bytes whose 16 bytes from its
// start are readable, for the shapes that numbers are usually typed in: an
// optional minus, digits with an optional separator, an optional exponent
// of up to four digits with an optional minus. Undecided for any other
// text (blanks, a plus, more exponent digits, a refusal), which the caller
// reads in full; also for a separator that the full reading would take as
// a blank or a sign before it.
[[gnu::always_inline]] inline ShortTextVerdict ParseShortNumberText(const char* p, unsigned size, char separator,
                                                                    NumberText& parsed) {
    using short_text::LowestBit;
    if ((separator | 0x0B) == '+') return ShortTextVerdict::Undecided;  // ' ' and '+', and a few others
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i values = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(values, _mm_set1_epi8(9)), values);
    const auto mask = [](__m128i matches) { return static_cast<std::uint64_t>(_mm_movemask_epi8(matches)); };
    const std::uint64_t inText = ~(~std::uint64_t{0} << size);
    const std::uint64_t endBit = inText + 1;
    const std::uint64_t minus = mask(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('-')));
    const std::uint64_t e = mask(_mm_cmpeq_epi8(_mm_or_si128(bytes, _mm_set1_epi8(0x20)), _mm_set1_epi8('e')));

    // The text's non-digits and its end, each taken away where the grammar
    // takes it, lowest first; the end must be all that is left. Bits behind
    // the end (from the bytes behind the text) can only be left over.
    std::uint64_t left = (~mask(isDigit) & inText) | endBit;
    const std::uint64_t negative = minus & 1;
    left ^= negative;
    // (A mask, not a branch: texts with and without a separator come mixed.)
    const std::uint64_t point =
        LowestBit(left) & (0 - static_cast<std::uint64_t>(p[short_text::FirstBit(left)] == separator));
    left ^= point;
    const std::uint64_t mantissaEndBit = LowestBit(left);
    const std::uint64_t exponentBit = mantissaEndBit & e;
    left ^= exponentBit;
    const std::uint64_t exponentMinus = (exponentBit << 1) & minus;
    left ^= exponentMinus;
    // The mantissa must be more than the minus: its end above bit `negative`.
    if (((left ^ endBit) | (mantissaEndBit & (2 * negative + 1))) != 0) return ShortTextVerdict::Undecided;

    const std::size_t mantissaEnd = short_text::FirstBit(mantissaEndBit);
    const std::size_t pointAt = short_text::FirstBit(point | mantissaEndBit);
    unsigned exponent = 0;
    if (exponentBit != 0) {
        const std::size_t digitsAt = mantissaEnd + 1 + (exponentMinus != 0 ? 1 : 0);
        const auto count = static_cast<unsigned>(size - digitsAt);
        if (count > 4) return ShortTextVerdict::Undecided;
        if (count != 0) exponent = short_text::ExponentDigits(p + digitsAt, count);
        // Above 4999 the full reading leaves a digit over.
        if (exponent >= 5000) return ShortTextVerdict::Refused;
    }

    // The fraction's digits moved one place down over the separator, so
    // that the mantissa's digits lie together, ending at digitsEnd; all else
    // zero.
    const std::size_t digitsEnd = mantissaEnd - (point != 0 ? 1 : 0);
    const __m128i digitValues = _mm_and_si128(values, isDigit);
    const __m128i whole = short_text::LeadingBytes(pointAt);
    const __m128i together =
        _mm_or_si128(_mm_and_si128(whole, digitValues), _mm_andnot_si128(whole, _mm_srli_si128(digitValues, 1)));
    const __m128i digits = _mm_and_si128(together, short_text::LeadingBytes(digitsEnd));
    // Byte 0 is the leading digit: pairs (10 a + b, in the high byte of
    // a x 0x0A01), fours, eights. (The factor is kept from the compiler,
    // which would take two shifts and two additions for the product.)
    __m128i pairFactor = _mm_set1_epi16(0x0A01);
    asm("" : "+x"(pairFactor));
    const __m128i pairs = _mm_srli_epi16(_mm_mullo_epi16(digits, pairFactor), 8);
    const __m128i fours = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00010064));
    const __m128i eights = _mm_madd_epi16(_mm_packs_epi32(fours, fours), _mm_set1_epi32(0x00012710));
    const auto both = static_cast<std::uint64_t>(_mm_cvtsi128_si64(eights));
    // Sixteen places: the digits' value times 10^(16 - digitsEnd).
    const std::uint64_t placed = (both & 0xFFFFFFFF) * 100'000'000 + (both >> 32);
    const std::size_t scale = 16 - digitsEnd;

    parsed.negative = static_cast<bool>(negative);
    parsed.digits = std::string_view(p + negative, mantissaEnd - negative);
    parsed.fractionDigits = digitsEnd - pointAt;
    parsed.exponent = exponentMinus != 0 ? -static_cast<long long>(exponent) : exponent;
    parsed.leadingWhole = (placed >> scale) * short_text::kInverseFives[scale];
    parsed.rest = nullptr;
    return ShortTextVerdict::Accepted;
}

}  // namespace quantivo

#endif
