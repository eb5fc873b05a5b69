#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quantivo {

// The parts of a text that the reading grammar accepts, before any
// arithmetic: the whole value is leadingWhole x 10^droppedDigits plus the
// dropped digits' own value, times 10^(exponent - fractionDigits).
struct NumberText {
    bool negative = false;
    std::string_view digits;  // the mantissa, separator included
    long long fractionDigits = 0;
    long long exponent = 0;
    // The leading mantissa digits as a whole number while it fits in 64
    // bits, where every step of accumulating them is exact; where in the
    // text the first digit that did not fit is (nullptr: all did), and how
    // many digits from there on did not.
    std::uint64_t leadingWhole = 0;
    const char* rest = nullptr;
    long long droppedDigits = 0;
};

// The grammar in one pass over the text: blanks (spaces only), an optional
// sign, digits with an optional separator, an optional exponent of up to
// 4999, blanks. False when the text is refused.
bool ParseNumberText(std::string_view text, char separator, NumberText& parsed);

// How many readable bytes, of any value, a PaddedText has behind its end.
inline constexpr std::size_t kNumberTextPadding = 16;

// A text followed in memory by kNumberTextPadding readable bytes of any
// value, as a line inside a larger buffer is: a text of up to 32 bytes can
// be read in 16-byte words, a longer one's digits eight at a time.
struct PaddedText {
    std::string_view text;
};

// The same grammar for a padded text, in 16-byte words or eight digits at
// a time.
bool ParseNumberText(PaddedText text, char separator, NumberText& parsed);

}  // namespace quantivo
