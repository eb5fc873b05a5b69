#pragma once

#include "number/kernels/exact_extended.h"

namespace quantivo {

// The decimal exponent E of a positive normal value v, the whole number with
// 10^(E-1) <= v < 10^E, decided exactly.
int DecimalExponent(ExactExtended value);

}  // namespace quantivo
