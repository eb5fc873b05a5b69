/*
 * Reads a typed number in two stages. Parse checks the grammar and splits the text into sign,
 * digits and exponent without any arithmetic; ModelReadNumber then accumulates the digits, scales
 * once by a power of ten and applies the sign. Rounding happens in every multiply, add and scaling
 * step, so the order of the steps shapes the result.
 */
#include "verify/read_model.h"

#include <string>

#include "verify/power_of_ten_model.h"

namespace quantivo::verify {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The pieces of an accepted text.
struct Parsed {
    bool negative = false;
    std::string digits;            // every mantissa digit, in order
    long long fractionDigits = 0;  // of those, how many follow the separator
    long long exponent = 0;        // with its sign
};

std::optional<Parsed> Parse(std::string_view text, char separator) {
    Parsed parsed;
    std::size_t i = 0;
    const std::size_t end = text.size();
    auto skipBlanks = [&] {
        while (i < end && text[i] == ' ') ++i;
    };
    skipBlanks();
    if (i < end && (text[i] == '+' || text[i] == '-')) parsed.negative = text[i++] == '-';
    bool mantissaSeen = false;
    while (i < end && IsDigit(text[i])) {
        parsed.digits += text[i++];
        mantissaSeen = true;
    }
    if (i < end && text[i] == separator) {
        ++i;
        mantissaSeen = true;
        while (i < end && IsDigit(text[i])) {
            parsed.digits += text[i++];
            ++parsed.fractionDigits;
        }
    }
    // Digits or a separator alone will do, so "." is accepted and "e5" is not.
    if (!mantissaSeen) return std::nullopt;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) exponentNegative = text[i++] == '-';
        long long value = 0;
        // A digit is taken only while the exponent so far is below 500.
        while (i < end && IsDigit(text[i]) && value < 500) value = value * 10 + (text[i++] - '0');
        // From 499 one more digit is taken, giving 4999; at 500 the loop stops, so in "5000" the
        // last 0 remains and the end check below refuses the text.
        parsed.exponent = exponentNegative ? -value : value;
    }
    skipBlanks();
    if (i != end) return std::nullopt;
    return parsed;
}

}  // namespace

std::optional<Extended> ModelReadNumber(std::string_view text, char separator) {
    const std::optional<Parsed> parsed = Parse(text, separator);
    if (!parsed) return std::nullopt;
    StepFlags flags;
    const Extended ten(10);
    Extended digitValues[10];
    for (unsigned long d = 0; d < 10; ++d) digitValues[d] = Extended(d);
    Extended whole;
    for (char digit : parsed->digits) {
        // Leading zeros leave the whole at 0. Digits beyond what 64 bits hold are still added and
        // rounded one at a time.
        whole = Multiply(whole, ten, flags);
        whole = Add(whole, digitValues[digit - '0'], flags);
        // Once a step has overflowed the text is refused whatever follows.
        if (flags.overflow || flags.invalid) return std::nullopt;
    }
    // "2.50" gives 250 and a step of -2. The step is at most 4999, below the 5120 at which scaling
    // throws.
    Extended value = ModelScaleByPowerOfTen(whole, parsed->exponent - parsed->fractionDigits, flags);
    if (flags.overflow || flags.invalid) return std::nullopt;
    if (parsed->negative) value = Negate(value);
    return value;
}

}  // namespace quantivo::verify
