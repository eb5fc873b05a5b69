#pragma once

// The long typed texts of the long-input benchmark, one per kind, at any
// length: what a user could paste into the input box or a script could
// feed the converter.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quantivo::bench {

struct LongTextKind {
    std::string_view name;
    bool accepted;  // by the number rules
};

inline constexpr std::array<LongTextKind, 6> kLongTextKinds = {{
    {"digits", true},      // zeros ending in 7: reads as 7
    {"blanks", false},     // nothing but blanks: no mantissa
    {"padded", true},      // blanks, 2, blanks
    {"fraction", true},    // 0. and zeros ending in 1: scales to 0
    {"bad-end", false},    // digits, then a letter as the last character
    {"overflow", false},   // nines: the whole number overflows
}};

// The text of `kind` with exactly `length` characters (length >= 3).
inline std::string LongText(std::string_view kind, std::size_t length) {
    if (kind == "digits") return std::string(length - 1, '0') + '7';
    if (kind == "blanks") return std::string(length, ' ');
    if (kind == "padded") {
        const std::size_t before = (length - 1) / 2;
        return std::string(before, ' ') + '2' + std::string(length - 1 - before, ' ');
    }
    if (kind == "fraction") return "0." + std::string(length - 3, '0') + '1';
    if (kind == "bad-end") return std::string(length - 1, '5') + 'x';
    if (kind == "overflow") return std::string(length, '9');
    return {};
}

// The lengths of the sweep: doubling from a million characters.
inline constexpr std::array<std::size_t, 4> kLongTextLengths = {1u << 20, 1u << 21, 1u << 22, 1u << 23};

}  // namespace quantivo::bench
