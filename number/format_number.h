#pragma once

#include <cstddef>
#include <string>

#include "number/kernels/exact_extended.h"

namespace quantivo {

// d.ddd...E+x with exactly `precision` digits (clamped to 2..18), the
// current decimal separator, and an exponent with its sign and no leading
// zeros: 6.5625 at precision 4 is 6.563E+0. "INF" and "NAN" as such.
std::string FormatExponent(long double value, int precision);

// The shortest of plain and scientific notation: plain while the rounded
// value is below 10^precision and at least 0.0001 (212, 0.0001, -17.7777),
// else 1.8E20 / 1E-5, with no exponent sign for positive exponents.
std::string FormatGeneral(long double value, int precision);

// The longest text of either format.
inline constexpr std::size_t kMaxFormattedLength = 32;

// The same texts written into `out`, which holds kMaxFormattedLength
// characters; they return the length written, with no terminating zero.
std::size_t FormatExponentInto(long double value, int precision, char* out);
std::size_t FormatGeneralInto(long double value, int precision, char* out);

// The exponent format of a normal value given as its sign and exact magnitude.
std::size_t FormatExponentInto(ExactExtended magnitude, bool negative, int precision, char* out);

}  // namespace quantivo
