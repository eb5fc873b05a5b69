#pragma once

#include <string>

#include "verify/encoding.h"

namespace quantivo::verify {

// A value as sign, 0 to 18 digits and E, worth 0.d1d2...dk x 10^E.
struct ModelDecimalForm {
    Operand::Kind kind = Operand::Kind::Finite;
    bool negative = false;
    std::string digits;
    long exponent = 0;
};

// The number rules' decimal form at precision P (clamped to 2..18): the
// exact decimal exponent, the 18-digit integer by one power-of-ten step and
// rounding ties to even, then P digits rounded half up on those 18 digits.
ModelDecimalForm ModelToDecimalForm(const Operand& value, int precision);

// d.ddd...E+x with exactly P digits; "INF", "NAN".
std::string ModelFormatExponent(const Operand& value, int precision, char separator);

// Plain while 1 <= ... <= P digits before the separator and E >= -3, else
// scientific with no "+" in the exponent; "INF", "NAN".
std::string ModelFormatGeneral(const Operand& value, int precision, char separator);

}  // namespace quantivo::verify
