#pragma once

// The number library: typed text to an 80-bit extended value and back to
// text, with the decimal separator of the user's locale. Everything a
// caller needs is declared or included here; the rest of the folder is
// its inner working.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "number/decimal_separator.h"
#include "number/errors.h"
#include "number/kernels/exact_extended.h"
#include "number/kernels/fpu_scope.h"  // ClearFloatingPointFlags, for the forms that leave flags pending
#include "number/kernels/leading_digits.h"  // LeadingDigits, the digits of a padded text eight at a time
#include "number/kernels/normal_range.h"
#include "number/number_text.h"

namespace quantivo {

// ---- Reading -------------------------------------------------------------

// Reads a typed number with the current decimal separator: blanks (spaces
// only), an optional sign, digits with an optional separator, an optional
// exponent of up to 4999, blanks. Every mantissa digit is accumulated in
// extended precision and the whole is scaled by one power-of-ten step.
// Nothing when the text is refused: bad grammar, or a step that overflowed.
std::optional<long double> TryReadNumber(std::string_view text);

// As TryReadNumber, but a refusal throws EConvertError
// "'<text>' is not a valid floating point value".
long double ReadNumber(std::string_view text);

// ---- Formatting ----------------------------------------------------------

// d.ddd...E+x with exactly `precision` digits (clamped to 2..18), the
// current decimal separator, and an exponent with its sign and no leading
// zeros: 6.5625 at precision 4 is 6.563E+0. "INF" and "NAN" as such.
std::string FormatExponent(long double value, int precision);

// The shortest of plain and scientific notation: plain while the rounded
// value is below 10^precision and at least 0.0001 (212, 0.0001, -17.7777),
// else 1.8E20 / 1E-5, with no exponent sign for positive exponents.
std::string FormatGeneral(long double value, int precision);

// ---- Into a buffer, for callers that convert many texts -------------------

// The longest text of either format.
inline constexpr std::size_t kMaxFormattedLength = 32;

// The texts of FormatExponent and FormatGeneral written into `out`, which
// holds kMaxFormattedLength characters; they return the length written,
// with no terminating zero.
std::size_t FormatExponentInto(long double value, int precision, char* out);
std::size_t FormatGeneralInto(long double value, int precision, char* out);

// The number of a text that ParseNumberText accepted, as the next steps
// take it: a normal value as its sign and exact significand and exponent,
// so that they can go on in integers; anything else (a zero, a denormal)
// as the value itself.
struct ReadValue {
    bool negative = false;
    bool isNormal = false;
    ExactExtended magnitude{};  // when isNormal
    long double other = 0.0L;   // when not

    long double Value() const { return isNormal ? magnitude.ToValue(negative) : other; }
};

// The value of a text that ParseNumberText accepted, by the steps of
// TryReadNumber; false when a step overflowed. Status flags pending from
// before the call stay pending: for a caller that reads many texts in a
// row, runs no floating-point code of its own in between and clears the
// flags once at the end (ClearFloatingPointFlags). Reading the status word
// is slow on some processors, next to reading a short text.
bool ReadNumberTextValue(const NumberText& parsed, ReadValue& value);

// Whether ReadNumberTextValue surely accepts a parsed text, without its
// steps: a zero, or a value far inside the extended range. For a caller
// that needs only the verdict, as a unit converted into itself does.
inline bool ReadsSurely(const NumberText& parsed) {
    return parsed.leadingWhole == 0 || LiesFarInsideRange(parsed);
}

// x x k in the exponent format with four digits, the result of every factor
// conversion, in two steps behind which the speed kernels stay:
// - from the typed text itself, before it is read: the text where an
//   estimate leaves no doubt about the four digits, else 0 (also for a
//   zero), and the caller reads the text and takes the second step;
// - from the read value: nothing when the product overflows.
// Both leave pending status flags pending, as ReadNumberTextValue does.
// The factor is taken by reference so that its bits are read from its table.
std::size_t FormatProductOfTextInto(const NumberText& typed, const long double& factor, char* out);
std::optional<std::size_t> FormatProductInto(const ReadValue& x, const long double& factor, char* out);

}  // namespace quantivo
