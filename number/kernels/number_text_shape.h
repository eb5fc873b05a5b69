#pragma once

// The grammar of a number text found in the masks of its byte classes, for
// the texts read 16 or 32 bytes at a time: no loop over the characters,
// whose runs of digits have every length and would mispredict the loop's
// end.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quantivo {

enum class TextVerdict { Accepted, Refused, Undecided };

namespace text_shape {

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
inline unsigned ExponentDigits(const char* p, std::size_t count) {
    std::uint32_t word;
    std::memcpy(&word, p, sizeof word);
    std::uint32_t v = word ^ 0x30303030U;
    v <<= 8 * (4 - count);  // the digits in the last `count` of four places
    v = (v * 10 + (v >> 8)) & 0x00FF00FF;
    return (v & 0xFF) * 100 + (v >> 16);
}

}  // namespace text_shape

// Where the parts of a mantissa and its exponent lie, from the mantissa's
// first byte.
struct NumberShape {
    std::size_t mantissaEnd;  // the exponent's 'e', or the text's end
    std::size_t pointAt;      // the separator, or mantissaEnd without one
    std::size_t digitCount;   // the mantissa's digits, the separator left out
    long long exponent;
};

// Whether the separator can be told from the grammar's other characters by
// taking each of them where the reading one by one meets it: not a blank or
// a plus, which that reading takes before the mantissa (and a few others
// with them, for a test of two instructions).
inline bool TakesSeparatorInPlace(char separator) { return (separator | 0x0B) != '+'; }

// The shape of the `size` bytes at q, after any leading minus: digits with
// an optional separator, an optional exponent (e or E, an optional minus,
// up to four digits). `digit` has bit k set where the byte at q + k is a
// digit, bytes behind the text included (up to bit 63). Undecided for any
// other text (blanks, a plus, more exponent digits, no mantissa), Refused
// for an exponent above 4999; q's text must be followed by four readable
// bytes.
[[gnu::always_inline]] inline TextVerdict FindNumberShape(const char* q, std::size_t size, std::uint64_t digit,
                                                          char separator, NumberShape& shape) {
    using text_shape::FirstBit;
    using text_shape::LowestBit;
    const std::uint64_t endBit = std::uint64_t{1} << size;
    // The text's non-digits and its end, each taken away where the grammar
    // takes it, lowest first; the end must be all that is left. Bits behind
    // the end (from the bytes behind the text) can only be left over.
    std::uint64_t left = (~digit & (endBit - 1)) | endBit;
    // (A mask, not a branch: texts with and without a separator come mixed.)
    const std::uint64_t point = LowestBit(left) & (0 - static_cast<std::uint64_t>(q[FirstBit(left)] == separator));
    left ^= point;
    const std::uint64_t mantissaEndBit = LowestBit(left);
    if ((mantissaEndBit & 1) != 0) return TextVerdict::Undecided;  // no mantissa
    shape.mantissaEnd = FirstBit(mantissaEndBit);
    shape.pointAt = FirstBit(point | mantissaEndBit);
    shape.digitCount = shape.mantissaEnd - (point != 0 ? 1 : 0);
    shape.exponent = 0;
    if (left == endBit) return TextVerdict::Accepted;

    // An exponent: its letter where the mantissa ends, a minus behind it or
    // not, then digits only.
    const char* const letter = q + shape.mantissaEnd;
    if ((letter[0] | 0x20) != 'e') return TextVerdict::Undecided;
    const bool negative = letter[1] == '-';
    left ^= mantissaEndBit ^ (negative ? mantissaEndBit << 1 : 0);
    const std::size_t digitsAt = shape.mantissaEnd + 1 + (negative ? 1 : 0);
    const std::size_t count = size - digitsAt;
    if (left != endBit || count > 4) return TextVerdict::Undecided;
    const unsigned exponent = count != 0 ? text_shape::ExponentDigits(q + digitsAt, count) : 0;
    // Above 4999 the reading one by one leaves a digit over.
    if (exponent >= 5000) return TextVerdict::Refused;
    shape.exponent = negative ? -static_cast<long long>(exponent) : exponent;
    return TextVerdict::Accepted;
}

}  // namespace quantivo
