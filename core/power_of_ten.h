#pragma once

#include <optional>

#include "core/exact_extended.h"

namespace quantivo {

// value x 10^n with at most three roundings: by 10^j, then 10^(32k), then
// 10^(512m), where |n| = 512m + 32k + j. Negative n divides by the same
// entries in the same order; n <= -5120 gives 0. n must be below 5120.
long double ScaleByPowerOfTen(long double value, long long n);

// The same steps for a positive normal value and 0 < |n| < 5120, worked out
// in integers (see ExactExtended). Nothing when a step leaves the normal
// range: the caller then takes the floating-point steps, which give the
// overflow or denormal as the x87 does.
std::optional<ExactExtended> ScaleExactlyByPowerOfTen(ExactExtended value, long long n);

}  // namespace quantivo
