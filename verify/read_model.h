#pragma once

#include <optional>
#include <string_view>

#include "verify/extended.h"

namespace quantivo::verify {

// The number rules' reading of a typed text with the given separator: the
// grammar (blanks, sign, mantissa, exponent of at most 4999 by the
// 500 digit rule, blanks), the digit-by-digit accumulation, one
// power-of-ten step and the sign. Nothing when the text is refused.
std::optional<Extended> ModelReadNumber(std::string_view text, char separator);

}  // namespace quantivo::verify
