#include "number/number.h"

#include <cstdint>
#include <string>

#include "number/decimal_separator.h"
#include "number/errors.h"
#include "number/kernels/exact_extended.h"
#include "number/kernels/fpu_scope.h"
#include "number/number_text.h"
#include "number/kernels/powers_of_ten/power_of_ten.h"

namespace quantivo {
namespace {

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

// As TryReadNumber, into `value`; false when the text is refused.
bool ReadNumberValue(std::string_view text, ReadValue& value) {
    // Every return leaves the caller's status flags clear, a refusal by the
    // grammar and the integer steps included.
    ClearFloatingPointFlags();
    NumberText parsed;
    return ParseNumberText(text, DecimalSeparator(), parsed) && ReadNumberTextValue(parsed, value);
}

}  // namespace

bool ReadNumberTextValue(const NumberText& parsed, ReadValue& value) {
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
