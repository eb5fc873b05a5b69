#pragma once

#include <cmath>

#include "number/errors.h"

namespace quantivo {

// The number library's steps for formulas of other libraries (the
// temperatures'): a public header beside number.h.
//
// Every operand of a conversion is finite, so a step whose rounded result is
// infinite has overflowed; it fails right there, before anything is shown.
inline long double CheckFinite(long double value) {
    if (std::isinf(value)) throw EOverflow();
    return value;
}

inline long double CheckedMultiply(long double a, long double b) { return CheckFinite(a * b); }
inline long double CheckedAdd(long double a, long double b) { return CheckFinite(a + b); }
inline long double CheckedSubtract(long double a, long double b) { return CheckFinite(a - b); }

}  // namespace quantivo
