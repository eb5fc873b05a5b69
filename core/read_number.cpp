#include "core/read_number.h"

#include <cstdint>
#include <string>

#include "core/decimal_separator.h"
#include "core/errors.h"
#include "core/exact_extended.h"
#include "core/fpu_scope.h"
#include "core/power_of_ten.h"

namespace quantivo {
namespace {

// The parts of an accepted text, before any arithmetic.
struct NumberText {
    bool negative = false;
    std::string_view digits;   // the mantissa, separator included
    long long fractionDigits = 0;
    long long exponent = 0;
    // The leading mantissa digits as a whole number while it fits in 64
    // bits, where every step of accumulating them is exact; and where in the
    // text the first digit that did not fit is (nullptr: all did).
    std::uint64_t leadingWhole = 0;
    const char* rest = nullptr;
};

// Whole numbers up to this one take one more digit without leaving 64 bits.
constexpr std::uint64_t kLargestBeforeDigit = (UINT64_MAX - 9) / 10;

// Digits from p on: accumulated into `whole` while it fits, the first one
// that does not remembered in `rest`. Returns the end of the digits.
const char* TakeDigits(const char* p, const char* end, std::uint64_t& whole, const char*& rest) {
    if (rest == nullptr) {
        for (; p != end; ++p) {
            const auto digit = static_cast<unsigned char>(*p - '0');
            if (digit > 9) return p;
            if (whole > kLargestBeforeDigit) {
                rest = p;
                break;
            }
            whole = whole * 10 + digit;
        }
    }
    while (p != end && static_cast<unsigned char>(*p - '0') <= 9) ++p;
    return p;
}

// The grammar in one pass over the text. False when the text is refused.
bool Parse(std::string_view text, char separator, NumberText& parsed) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && *p == ' ') ++p;
    if (p != end && (*p == '+' || *p == '-')) {
        parsed.negative = *p == '-';
        ++p;
    }

    const char* const mantissa = p;
    std::uint64_t whole = 0;
    const char* rest = nullptr;
    p = TakeDigits(p, end, whole, rest);
    if (p != end && *p == separator) {
        const char* const fraction = ++p;
        p = TakeDigits(p, end, whole, rest);
        parsed.fractionDigits = p - fraction;
    }
    if (p == mantissa) return false;  // a sign, an exponent or blanks with no mantissa
    parsed.digits = std::string_view(mantissa, static_cast<std::size_t>(p - mantissa));
    parsed.leadingWhole = whole;
    parsed.rest = rest;

    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '+' || *p == '-')) {
            negativeExponent = *p == '-';
            ++p;
        }
        // Digits are taken while the exponent so far is below 500, so the
        // largest accepted exponent is 4999; a digit left over is refused by
        // the end-of-text check below.
        long long exponent = 0;
        for (; p != end && exponent < 500; ++p) {
            const auto digit = static_cast<unsigned char>(*p - '0');
            if (digit > 9) break;
            exponent = exponent * 10 + digit;
        }
        parsed.exponent = negativeExponent ? -exponent : exponent;
    }

    while (p != end && *p == ' ') ++p;
    return p == end;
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

// The value by the same steps as the x87 would take (N x 10 + digit per
// digit, then the power-of-ten step), each rounded exactly as there, in
// integers. False when a step leaves the normal range: overflows and
// denormals are left to the floating-point steps.
bool ValueExactly(const NumberText& parsed, ReadValue& out) {
    const long long n = parsed.exponent - parsed.fractionDigits;
    out.negative = parsed.negative;
    // All digits 0 (a first non-zero digit always fits): 0 x 10^n.
    if (parsed.leadingWhole == 0) {
        out.isNormal = false;
        out.other = parsed.negative ? -0.0L : 0.0L;
        return true;
    }
    ExactExtended value = ExactExtended::OfInteger(parsed.leadingWhole);
    if (parsed.rest != nullptr) {
        const ExactExtended ten = ExactExtended::OfInteger(10);
        const char* const end = parsed.digits.data() + parsed.digits.size();
        for (const char* q = parsed.rest; q != end; ++q) {
            const auto digit = static_cast<unsigned char>(*q - '0');
            if (digit > 9) continue;  // the separator
            value = AddDigitExactly(MultiplyExactly(value, ten), digit);
            if (!value.IsNormal()) return false;
        }
    }
    if (n <= -5120) {
        out.isNormal = false;
        out.other = parsed.negative ? -0.0L : 0.0L;
        return true;
    }
    if (n != 0) {
        const std::optional<ExactExtended> scaled = ScaleExactlyByPowerOfTen(value, n);
        if (!scaled) return false;
        value = *scaled;
    }
    out.isNormal = true;
    out.magnitude = value;
    return true;
}

}  // namespace

bool ReadNumberValue(std::string_view text, ReadValue& value) {
    // Every return leaves the caller's status flags clear, a refusal by the
    // grammar and the integer steps included.
    ClearFloatingPointFlags();
    return ReadNumberValueLeavingFlags(text, value);
}

bool ReadNumberValueLeavingFlags(std::string_view text, ReadValue& value) {
    NumberText parsed;
    if (!Parse(text, DecimalSeparator(), parsed)) return false;
    if (ValueExactly(parsed, value)) return true;

    const FpuScope scope;
    const long double whole = Accumulate(parsed.digits, DecimalSeparator());
    const long double scaled = ScaleByPowerOfTen(whole, parsed.exponent - parsed.fractionDigits);
    if (scope.OverflowOrInvalid(scaled)) return false;
    value.negative = parsed.negative;
    value.isNormal = false;
    value.other = parsed.negative ? -scaled : scaled;
    return true;
}

std::optional<long double> TryReadNumber(std::string_view text) {
    ReadValue value;
    if (!ReadNumberValue(text, value)) return std::nullopt;
    return value.Value();
}

long double ReadNumber(std::string_view text) {
    if (const std::optional<long double> value = TryReadNumber(text)) return *value;
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

}  // namespace quantivo
