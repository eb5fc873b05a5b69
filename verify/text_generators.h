#pragma once

#include <optional>
#include <string>
#include <vector>

#include "verify/extended.h"
#include "verify/random_source.h"

namespace quantivo::verify {

// A digit string and a power of ten: the value digits x 10^exponent.
struct Decimal {
    std::string digits;
    long exponent = 0;
};

// `count` random digits, the first of them not 0 when `firstNonZero`.
std::string RandomDigits(RandomSource& random, std::size_t count, bool firstNonZero);

// The first `count` significant digits of a value (count 1 to 60), rounded
// to nearest; finite non-zero values of any precision.
Decimal DecimalOf(const Extended& value, int count);
Decimal DecimalOf(mpfr_srcptr value, int count);

// The exact decimal of the midpoint between a finite positive value and the
// next extended value up.
Decimal MidpointAfter(const Extended& value);

// A text that the grammar accepts for digits x 10^exponent (unless the
// exponent cannot be written within 4999), in a random layout: separator
// placement, leading and trailing zeros, e or E, exponent sign and leading
// zeros, blanks and a sign (random, or minus exactly when `negative`).
std::string LayOut(RandomSource& random, const Decimal& decimal, char separator,
                   std::optional<bool> negative = std::nullopt);

// Valid number texts of every size, from 0 to beyond the extended range.
std::string NumberText(RandomSource& random, char separator);

// Mantissas of hundreds to thousands of digits, leading and trailing zeros.
std::string LongMantissaText(RandomSource& random, char separator);

// Exponent digits around the 500 rule and 4999/5000, values near the largest
// finite value, the smallest normal and denormal values and half of it.
std::string ExponentEdgeText(RandomSource& random, char separator);

// Decimals on, just below and just above the midpoint of two neighbouring
// extended values, where the accumulation's roundings decide.
std::string HalfwayText(RandomSource& random, char separator);

// A text with one to three random edits: inserted, deleted or replaced
// characters from an alphabet of near misses (tab, NUL, bytes above 127,
// both separators, signs, letters, blanks).
std::string Mutate(RandomSource& random, std::string text, char separator);

// Texts that the number rules single out, written with `separator`.
std::vector<std::string> EdgeTexts(char separator);

}  // namespace quantivo::verify
