#pragma once

namespace quantivo {

// value x 10^n with at most three roundings: by 10^j, then 10^(32k), then
// 10^(512m), where |n| = 512m + 32k + j. Negative n divides by the same
// entries in the same order; n <= -5120 gives 0. n must be below 5120.
long double ScaleByPowerOfTen(long double value, long long n);

}  // namespace quantivo
