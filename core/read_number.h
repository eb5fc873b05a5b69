#pragma once

#include <optional>
#include <string_view>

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

}  // namespace quantivo
