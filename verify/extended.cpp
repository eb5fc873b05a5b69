#include "verify/extended.h"

namespace quantivo::verify {

void UseExtendedRange() {
    mpfr_set_emin(kMinDenormalExponent);
    mpfr_set_emax(kMaxExponent);
}

Extended::Extended() {
    mpfr_init2(value_, kSignificandBits);
    mpfr_set_zero(value_, 1);
}

Extended::Extended(unsigned long whole) {
    mpfr_init2(value_, kSignificandBits);
    mpfr_set_ui(value_, whole, MPFR_RNDN);
}

Extended::Extended(const Extended& other) {
    mpfr_init2(value_, kSignificandBits);
    mpfr_set(value_, other.value_, MPFR_RNDN);
}

Extended& Extended::operator=(const Extended& other) {
    if (this != &other) mpfr_set(value_, other.value_, MPFR_RNDN);
    return *this;
}

Extended::~Extended() { mpfr_clear(value_); }

void Extended::Split(mpz_class& integer, long& exponent) const {
    exponent = static_cast<long>(mpfr_get_z_2exp(integer.get_mpz_t(), value_));
}

namespace {

// Rounds to 64 bits with an unbounded exponent, then again onto the
// denormal grid; mpfr_subnormalize uses the first rounding's direction so
// the two together round once.
template <typename Operation>
Extended Step(Operation operation, StepFlags& flags) {
    Extended result;
    mpfr_clear_flags();
    const int direction = operation(result.get());
    mpfr_subnormalize(result.get(), direction, MPFR_RNDN);
    if (mpfr_overflow_p() || result.IsInfinite()) flags.overflow = true;
    if (mpfr_nanflag_p() || result.IsNan()) flags.invalid = true;
    return result;
}

}  // namespace

Extended Multiply(const Extended& a, const Extended& b, StepFlags& flags) {
    return Step([&](mpfr_ptr r) { return mpfr_mul(r, a.get(), b.get(), MPFR_RNDN); }, flags);
}

Extended Divide(const Extended& a, const Extended& b, StepFlags& flags) {
    return Step([&](mpfr_ptr r) { return mpfr_div(r, a.get(), b.get(), MPFR_RNDN); }, flags);
}

Extended Add(const Extended& a, const Extended& b, StepFlags& flags) {
    return Step([&](mpfr_ptr r) { return mpfr_add(r, a.get(), b.get(), MPFR_RNDN); }, flags);
}

Extended Subtract(const Extended& a, const Extended& b, StepFlags& flags) {
    return Step([&](mpfr_ptr r) { return mpfr_sub(r, a.get(), b.get(), MPFR_RNDN); }, flags);
}

Extended Negate(const Extended& a) {
    Extended result;
    mpfr_neg(result.get(), a.get(), MPFR_RNDN);
    return result;
}

Extended Abs(const Extended& a) {
    Extended result;
    mpfr_abs(result.get(), a.get(), MPFR_RNDN);
    return result;
}

Extended NearestToQuotient(unsigned long p, unsigned long q) {
    StepFlags ignored;
    return Divide(Extended(p), Extended(q), ignored);
}

Extended NearestToPowerOfTen(long k) {
    StepFlags ignored;
    Extended exponent;
    mpfr_set_si(exponent.get(), k, MPFR_RNDN);
    return Step([&](mpfr_ptr r) { return mpfr_exp10(r, exponent.get(), MPFR_RNDN); }, ignored);
}

}  // namespace quantivo::verify
