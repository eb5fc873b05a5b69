#pragma once

#include <optional>
#include <string_view>

#include "number/kernels/exact_extended.h"
#include "number/number_text.h"

namespace quantivo {

// Reads a typed number with the current decimal separator: blanks (spaces
// only), an optional sign, digits with an optional separator, an optional
// exponent of up to 4999, blanks. Every mantissa digit is accumulated in
// extended precision and the whole is scaled by one power-of-ten step.
// Nothing when the text is refused: bad grammar, or a step that overflowed.
std::optional<long double> TryReadNumber(std::string_view text);

// As TryReadNumber, but a refusal throws EConvertError
// "'<text>' is not a valid floating point value".
long double ReadNumber(std::string_view text);

// The number of an accepted text as the engine passes it on: a normal value
// as its sign and exact significand and exponent, so that the next steps can
// go on in integers; anything else (a zero, a denormal) as the value itself.
struct ReadValue {
    bool negative = false;
    bool isNormal = false;
    ExactExtended magnitude{};  // when isNormal
    long double other = 0.0L;   // when not

    long double Value() const { return isNormal ? magnitude.ToValue(negative) : other; }
};

// As TryReadNumber, into `value` in that form, for the callers that read
// many texts; false when the text is refused (`value` is then unspecified).
bool ReadNumberValue(std::string_view text, ReadValue& value);

// The value of a text that ParseNumberText accepted, by the same steps as
// ReadNumberValue; false when a step overflowed. Status flags pending from
// before the call stay pending: for a caller that reads many texts in a
// row, runs no floating-point code of its own in between and clears the
// flags once at the end (ClearFloatingPointFlags). Reading the status word
// is slow on some processors, next to reading a short text.
bool ReadNumberTextValue(const NumberText& parsed, ReadValue& value);

}  // namespace quantivo
