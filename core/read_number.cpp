#include "core/read_number.h"

#include <string>

#include "core/decimal_separator.h"
#include "core/errors.h"
#include "core/fpu_scope.h"
#include "core/power_of_ten.h"

namespace quantivo {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The parts of an accepted text, before any arithmetic.
struct NumberText {
    bool negative = false;
    std::string_view digits;   // the mantissa, separator included
    long long fractionDigits = 0;
    long long exponent = 0;
};

std::optional<NumberText> Parse(std::string_view text, char separator) {
    NumberText parsed;
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == ' ') ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        parsed.negative = text[i] == '-';
        ++i;
    }

    const std::size_t mantissaStart = i;
    while (i < end && IsDigit(text[i])) ++i;
    if (i < end && text[i] == separator) {
        ++i;
        const std::size_t fractionStart = i;
        while (i < end && IsDigit(text[i])) ++i;
        parsed.fractionDigits = static_cast<long long>(i - fractionStart);
    }
    if (i == mantissaStart) return std::nullopt;  // a sign, an exponent or blanks with no mantissa
    parsed.digits = text.substr(mantissaStart, i - mantissaStart);

    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        // Digits are taken while the exponent so far is below 500, so the
        // largest accepted exponent is 4999; a digit left over is refused by
        // the end-of-text check below.
        long long exponent = 0;
        while (i < end && IsDigit(text[i]) && exponent < 500) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        parsed.exponent = negativeExponent ? -exponent : exponent;
    }

    while (i < end && text[i] == ' ') ++i;
    if (i != end) return std::nullopt;
    return parsed;
}

long double Accumulate(std::string_view digits, char separator) {
    long double whole = 0.0L;
    for (const char c : digits) {
        if (c == separator) continue;
        whole = whole * 10.0L;
        whole = whole + static_cast<long double>(c - '0');
    }
    return whole;
}

}  // namespace

std::optional<long double> TryReadNumber(std::string_view text) {
    // Before parsing: a refusal by the grammar also returns with the
    // caller's status flags clear.
    const FpuScope scope;
    const char separator = DecimalSeparator();
    const std::optional<NumberText> parsed = Parse(text, separator);
    if (!parsed) return std::nullopt;

    const long double whole = Accumulate(parsed->digits, separator);
    const long double value = ScaleByPowerOfTen(whole, parsed->exponent - parsed->fractionDigits);
    if (scope.OverflowOrInvalid(value)) return std::nullopt;
    return parsed->negative ? -value : value;
}

long double ReadNumber(std::string_view text) {
    if (const std::optional<long double> value = TryReadNumber(text)) return *value;
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

}  // namespace quantivo
