// Formatting any 80-bit pattern, odd encodings included, at any precision:
// the text is short and made of number characters only, or is one of the
// two marks, and the exponent form carries exactly the clamped number of
// digits.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "number/decimal_separator.h"
#include "number/kernels/extended_bits.h"
#include "number/number.h"
#include "fuzz/fuzz_separator.h"

namespace {

void CheckText(const std::string& text, char separator) {
    if (text.empty() || text.size() > 32) __builtin_trap();
    if (text == "INF" || text == "NAN") return;
    constexpr std::string_view kNumberCharacters = "0123456789+-E";
    for (const char c : text) {
        if (c != separator && kNumberCharacters.find(c) == std::string_view::npos) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // 10 bytes of the value (significand little-endian, then sign and
    // exponent), a precision byte, a separator byte.
    if (size < 12) return 0;
    quantivo::ExtendedBits bits{};
    std::memcpy(&bits.significand, data, 8);
    const unsigned signAndExponent = data[8] | (static_cast<unsigned>(data[9]) << 8);
    bits.negative = (signAndExponent & 0x8000u) != 0;
    bits.biasedExponent = static_cast<int>(signAndExponent & 0x7FFFu);
    const long double value = bits.ToValue();
    const int precision = static_cast<std::int8_t>(data[10]);
    const char separator = quantivo::fuzz::SeparatorFromByte(data[11]);
    quantivo::SetDecimalSeparator(separator);

    const std::string exponentForm = quantivo::FormatExponent(value, precision);
    CheckText(exponentForm, separator);
    if (exponentForm != "INF" && exponentForm != "NAN") {
        const std::size_t e = exponentForm.rfind('E');
        if (e == std::string::npos) __builtin_trap();
        const long digits = std::count_if(exponentForm.begin(), exponentForm.begin() + static_cast<long>(e),
                                          [](char c) { return c >= '0' && c <= '9'; });
        if (digits != std::clamp(precision, 2, 18)) __builtin_trap();
    }

    CheckText(quantivo::FormatGeneral(value, precision), separator);
    return 0;
}
