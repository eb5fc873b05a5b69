#pragma once

#include <cstdint>

#include "number/kernels/exact_extended.h"
#include "number/kernels/powers_of_ten/whole_powers_of_ten.h"

namespace quantivo {

// A value as 0.d1d2...dk x 10^exponent, with at most `precision` digits,
// no trailing zeros and a first digit other than 0. Zero (also a negative
// zero, and any value below the normal range) has no digits, exponent 0 and
// no sign.
struct DecimalForm {
    enum class Kind { Finite, Infinity, NotANumber };

    Kind kind = Kind::Finite;
    bool negative = false;
    int digitCount = 0;
    int exponent = 0;
    char digits[18] = {};  // '0' to '9'
};

inline constexpr int kMinPrecision = 2;
inline constexpr int kMaxPrecision = 18;

// Rounds the value to 18 digits (ties to even), then to `precision` digits
// half up on those 18 digits. The precision is clamped to 2..18.
DecimalForm ToDecimalForm(long double value, int precision);

// The 18 significant digits of a positive normal value: the integer
// S = value x 10^(18 - E), scaled by the power-of-ten step and rounded ties
// to even, for the decimal exponent E with 10^(E-1) <= value < 10^E; a
// rounding up to 10^18 gives 10^17 and E + 1.
struct EighteenDigits {
    std::uint64_t s;
    int exponent;
};

EighteenDigits ToEighteenDigits(ExactExtended magnitude);

// Digits with the one after them (`withNext`) rounded half up on that one:
// the rounding from the 18 digits to fewer, written once.
constexpr std::uint64_t RoundHalfUpOnNextDigit(std::uint64_t withNext) {
    return withNext / 10 + (withNext % 10 >= 5 ? 1 : 0);
}

// The first `precision` (2 to 18) of the 18 digits S, rounded half up on the
// digit after them. A carry through all nines gives 10^precision.
std::uint64_t KeptDigits(std::uint64_t s, int precision);

// The same for a precision known at compile time: the divisor is then a
// constant, which the compiler turns into a multiplication.
template <int kPrecision>
constexpr std::uint64_t KeptDigits(std::uint64_t s) {
    static_assert(kPrecision >= kMinPrecision && kPrecision < kMaxPrecision);
    return RoundHalfUpOnNextDigit(s / kWholePowersOfTen[17 - kPrecision]);
}

// The same for a normal value given as its sign and exact magnitude.
DecimalForm ToDecimalForm(ExactExtended magnitude, bool negative, int precision);

}  // namespace quantivo
