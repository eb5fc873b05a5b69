#pragma once

#include <gmpxx.h>
#include <mpfr.h>

namespace quantivo::verify {

// An x87 extended real held in MPFR: a 64-bit significand, the exponent
// range of the 80-bit format and its denormals. MPFR writes a value as
// m x 2^e with 0.5 <= m < 1, so the largest finite value lies just below
// 2^16384 and the smallest denormal, 2^-16445, is 0.5 x 2^-16444.
inline constexpr mpfr_prec_t kSignificandBits = 64;
inline constexpr mpfr_exp_t kMaxExponent = 16384;
inline constexpr mpfr_exp_t kMinDenormalExponent = -16444;
inline constexpr mpfr_exp_t kMinNormalExponent = -16381;  // 2^-16382

// Sets MPFR's exponent range to the extended one for the calling thread;
// every step below relies on it.
void UseExtendedRange();

class Extended {
public:
    Extended();                              // +0
    explicit Extended(unsigned long whole);  // exact for the small integers used
    Extended(const Extended& other);
    Extended& operator=(const Extended& other);
    ~Extended();

    mpfr_ptr get() { return value_; }
    mpfr_srcptr get() const { return value_; }

    bool IsZero() const { return mpfr_zero_p(value_) != 0; }
    bool IsInfinite() const { return mpfr_inf_p(value_) != 0; }
    bool IsNan() const { return mpfr_nan_p(value_) != 0; }
    bool IsNegative() const { return mpfr_signbit(value_) != 0; }

    // The exact value as integer x 2^exponent; finite, non-zero only.
    void Split(mpz_class& integer, long& exponent) const;

private:
    mpfr_t value_;
};

// What went wrong in a run of steps: a result beyond the largest finite
// value, or an invalid operation.
struct StepFlags {
    bool overflow = false;
    bool invalid = false;
};

// One arithmetic step each: the exact result rounded once to the nearest
// extended value, ties to even, denormals included.
Extended Multiply(const Extended& a, const Extended& b, StepFlags& flags);
Extended Divide(const Extended& a, const Extended& b, StepFlags& flags);
Extended Add(const Extended& a, const Extended& b, StepFlags& flags);
Extended Subtract(const Extended& a, const Extended& b, StepFlags& flags);
Extended Negate(const Extended& a);
Extended Abs(const Extended& a);

// The extended values nearest to p/q and to 10^k.
Extended NearestToQuotient(unsigned long p, unsigned long q);
Extended NearestToPowerOfTen(long k);

}  // namespace quantivo::verify
