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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The parts of an accepted text, before any arithmetic.
struct NumberText {
    bool negative = false;
    std::string_view digits;   // the mantissa, separator included
    long long fractionDigits = 0;
    long long exponent = 0;
    // The leading mantissa digits as a whole number while it fits in 64
    // bits, where every step of accumulating them is exact; and the index in
    // `digits` of the first digit that did not fit (its size when all did).
    std::uint64_t leadingWhole = 0;
    std::size_t restStart = 0;
};

// Accumulates mantissa digits while the whole number stays below 2^64.
class LeadingWhole {
public:
    void Take(char digit, std::size_t index) {
        if (fits_ && whole_ <= kLargestBeforeDigit) {
            whole_ = whole_ * 10 + static_cast<unsigned>(digit - '0');
        } else if (fits_) {
            fits_ = false;
            restStart_ = index;
        }
    }
    bool Fits() const { return fits_; }
    std::uint64_t Whole() const { return whole_; }
    std::size_t RestStart() const { return restStart_; }

private:
    static constexpr std::uint64_t kLargestBeforeDigit = (UINT64_MAX - 9) / 10;
    std::uint64_t whole_ = 0;
    bool fits_ = true;
    std::size_t restStart_ = 0;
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
    LeadingWhole whole;
    for (; i < end && IsDigit(text[i]); ++i) whole.Take(text[i], i - mantissaStart);
    if (i < end && text[i] == separator) {
        ++i;
        const std::size_t fractionStart = i;
        for (; i < end && IsDigit(text[i]); ++i) whole.Take(text[i], i - mantissaStart);
        parsed.fractionDigits = static_cast<long long>(i - fractionStart);
    }
    if (i == mantissaStart) return std::nullopt;  // a sign, an exponent or blanks with no mantissa
    parsed.digits = text.substr(mantissaStart, i - mantissaStart);
    parsed.leadingWhole = whole.Whole();
    parsed.restStart = whole.Fits() ? parsed.digits.size() : whole.RestStart();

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

// The value by the same steps as the x87 would take (N x 10 + digit per
// digit, then the power-of-ten step), each rounded exactly as there, in
// integers. Nothing when a step leaves the normal range: overflows and
// denormals are left to the floating-point steps.
std::optional<ReadValue> ValueExactly(const NumberText& parsed, char separator) {
    const long long n = parsed.exponent - parsed.fractionDigits;
    const auto zero = [&parsed] { return ReadValue{parsed.negative, false, {}, parsed.negative ? -0.0L : 0.0L}; };
    // All digits 0 (a first non-zero digit always fits): 0 x 10^n.
    if (parsed.leadingWhole == 0) return zero();
    ExactExtended value = ExactExtended::OfInteger(parsed.leadingWhole);
    static const ExactExtended kTen = ExactExtended::OfInteger(10);
    for (std::size_t i = parsed.restStart; i < parsed.digits.size(); ++i) {
        const char c = parsed.digits[i];
        if (c == separator) continue;
        value = AddDigitExactly(MultiplyExactly(value, kTen), static_cast<unsigned>(c - '0'));
        if (!value.IsNormal()) return std::nullopt;
    }
    if (n <= -5120) return zero();
    if (n != 0) {
        const std::optional<ExactExtended> scaled = ScaleExactlyByPowerOfTen(value, n);
        if (!scaled) return std::nullopt;
        value = *scaled;
    }
    return ReadValue{parsed.negative, true, value, 0.0L};
}

}  // namespace

std::optional<ReadValue> TryReadNumberValue(std::string_view text) {
    const char separator = DecimalSeparator();
    const std::optional<NumberText> parsed = Parse(text, separator);
    if (!parsed) {
        // A refusal by the grammar also returns with the caller's status
        // flags clear.
        ClearFloatingPointFlags();
        return std::nullopt;
    }

    if (const std::optional<ReadValue> value = ValueExactly(*parsed, separator)) {
        // No floating-point step was taken; the flags are still left clear.
        ClearFloatingPointFlags();
        return value;
    }
    const FpuScope scope;
    const long double whole = Accumulate(parsed->digits, separator);
    const long double value = ScaleByPowerOfTen(whole, parsed->exponent - parsed->fractionDigits);
    if (scope.OverflowOrInvalid(value)) return std::nullopt;
    return ReadValue{parsed->negative, false, {}, parsed->negative ? -value : value};
}

std::optional<long double> TryReadNumber(std::string_view text) {
    if (const std::optional<ReadValue> value = TryReadNumberValue(text)) return value->Value();
    return std::nullopt;
}

long double ReadNumber(std::string_view text) {
    if (const std::optional<long double> value = TryReadNumber(text)) return *value;
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

}  // namespace quantivo
