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
// its destination cleared first: two more instructions each time.) Written
// as tzcnt, which a processor without it runs as bsf, with the same result
// where a bit is set: bsf itself takes several steps on some (AMD's).
inline std::size_t FirstBit(std::uint64_t bits) {
    std::size_t index;
    asm("rep bsf %1, %0" : "=r"(index) : "rm"(bits) : "cc");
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

// Where the parts of a number text lie, from its first byte.
struct NumberShape {
    std::size_t mantissaEnd;  // the exponent's 'e', or the text's end
    std::size_t pointAt;      // the separator, or mantissaEnd without one
    std::size_t digitsEnd;    // mantissaEnd less the separator: where its digits end once it is dropped
    long long exponent;
};

// Whether the separator can be told from the grammar's other characters by
// taking each of them where the reading one by one meets it: not a blank or
// a plus, which that reading takes before the mantissa (and a few others
// with them, for a test of two instructions).
inline bool TakesSeparatorInPlace(char separator) { return (separator | 0x0B) != '+'; }

// The shape of the `size` bytes at p: an optional minus, digits with an
// optional separator, an optional exponent (e or E, an optional minus, up
// to four digits). Bit k of `digit` and `separator` is set where the byte at
// p + k is a digit or the separator, for the bytes behind the text too;
// `negative` where the text begins with a minus. Undecided for any
// other text (blanks, a plus, more exponent digits, no mantissa), Refused
// for an exponent above 4999. The mantissa's shape comes from the masks
// alone, so that none of its steps waits for a byte read on the way; the
// text must be followed by four readable bytes.
[[gnu::always_inline]] inline TextVerdict FindNumberShape(const char* p, std::size_t size, bool negative,
                                                          std::uint64_t digit, std::uint64_t separator,
                                                          NumberShape& shape) {
    using text_shape::FirstBit;
    using text_shape::LowestBit;
    const std::uint64_t endBit = std::uint64_t{1} << size;
    // The text's non-digits and its end, each taken away where the grammar
    // takes it, lowest first; the end must be all that is left, and is not
    // taken (a separator behind the text is none of it).
    const std::uint64_t inText = endBit - 1;
    std::uint64_t left = (~digit & inText) | endBit;
    left ^= negative ? 1 : 0;
    const std::uint64_t point = LowestBit(left) & separator & inText;
    left ^= point;
    const std::uint64_t mantissaEndBit = LowestBit(left);
    // The mantissa must not be empty: its end above the minus.
    if ((mantissaEndBit & (negative ? 3 : 1)) != 0) return TextVerdict::Undecided;
    shape.mantissaEnd = FirstBit(mantissaEndBit);
    shape.pointAt = FirstBit(point | mantissaEndBit);
    shape.digitsEnd = shape.mantissaEnd - (point != 0 ? 1 : 0);
    shape.exponent = 0;
    if (left == endBit) return TextVerdict::Accepted;

    // An exponent: its letter where the mantissa ends, a minus behind it or
    // not, then digits only.
    const char* const letter = p + shape.mantissaEnd;
    if ((letter[0] | 0x20) != 'e') return TextVerdict::Undecided;
    const bool negativeExponent = letter[1] == '-';
    // (Masks again: exponents with and without a minus come mixed.)
    left ^= mantissaEndBit ^ ((mantissaEndBit << 1) & (0 - static_cast<std::uint64_t>(negativeExponent)));
    const std::size_t digitsAt = shape.mantissaEnd + 1 + static_cast<std::size_t>(negativeExponent);
    const std::size_t count = size - digitsAt;
    if (left != endBit || count > 4) return TextVerdict::Undecided;
    const unsigned exponent = count != 0 ? text_shape::ExponentDigits(p + digitsAt, count) : 0;
    // Above 4999 the reading one by one leaves a digit over.
    if (exponent >= 5000) return TextVerdict::Refused;
    shape.exponent = negativeExponent ? -static_cast<long long>(exponent) : exponent;
    return TextVerdict::Accepted;
}

}  // namespace quantivo
