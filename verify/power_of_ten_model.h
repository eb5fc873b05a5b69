#pragma once

#include "verify/extended.h"

namespace quantivo::verify {

// v x 10^n by the number rules' scaling: |n| = 512m + 32k + j, then
// multiply (n > 0) or divide (n < 0) by 10^j, 10^(32k) if k > 0 and
// 10^(512m) if m > 0, each entry the nearest extended value to its power and
// each step rounded; n <= -5120 gives +0. n must be below 5120.
Extended ModelScaleByPowerOfTen(const Extended& v, long long n, StepFlags& flags);

}  // namespace quantivo::verify
