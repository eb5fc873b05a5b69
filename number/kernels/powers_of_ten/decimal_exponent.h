#pragma once

#include "number/kernels/exact_extended.h"

namespace quantivo {

// floor(b log10 2), for every binary exponent b that an extended value, a
// product of two or their scaling can have (|b| <= 16500), in one multiply:
// 1292913986 is floor(log10 2 x 2^32), and log10 2 x 2^32 exceeds it by
// less than 0.5, so b x 1292913986 / 2^32 lies within 16500 x 0.5 / 2^32 <
// 2 x 10^-6 of b log10 2. For 0 < |b| <= 16500 the fraction of b log10 2 is
// never that close to a whole number (nearest: 2.7 x 10^-5 away), and for
// b = 0 both are 0, so the floors agree. (Checked for every such b by the
// tests against a 64-bit bound of log10 2.) The shift rounds towards minus
// infinity, a floor for negative b too.
constexpr int FloorLog10OfTwoToThe(long long b) { return static_cast<int>((b * 1292913986LL) >> 32); }

// The decimal exponent E of a positive normal value v, the whole number with
// 10^(E-1) <= v < 10^E, decided exactly.
int DecimalExponent(ExactExtended value);

}  // namespace quantivo
