#pragma once

#include "verify/encoding.h"
#include "verify/random_source.h"

namespace quantivo::verify {

// Any 80 bits, weighted towards the odd corners: exponent fields 0 and
// 0x7FFF, a clear leading bit (unnormals, pseudo-infinities, pseudo-NaNs,
// pseudo-denormals), sparse and dense significands.
Encoding RandomEncoding(RandomSource& random);

// A value whose 18 digits put a 5 in place P + 1 (or a run of nines before
// it), a few steps either side of the nearest extended value.
Encoding TieEncoding(RandomSource& random, int precision);

// The nearest extended value to 10^k and a few neighbours, for k across the
// whole range: where the decimal exponent changes and 18 digits carry.
Encoding NearPowerOfTenEncoding(RandomSource& random);

// A value between 10^17 and 10^18 that ends in exactly one half, so the
// 18-digit integer is a tie for its rounding to even.
Encoding IntegerTieEncoding(RandomSource& random);

// Zeros, denormals, the ends of the normal range, infinities and NaNs.
Encoding EdgeEncoding(RandomSource& random);

// Steps a few neighbours up or down, at random.
Encoding Wander(RandomSource& random, Encoding encoding, int maxSteps);

// The nearest extended value to digits x 10^exponent.
Extended NearestToDecimal(const std::string& digits, long exponent);

}  // namespace quantivo::verify
