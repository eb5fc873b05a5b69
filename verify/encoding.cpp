#include "verify/encoding.h"

#include <cstdio>
#include <cstring>

namespace quantivo::verify {
namespace {

constexpr unsigned kBias = 16383;
constexpr unsigned kAllOnesExponent = 0x7FFF;
constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;
// The weight of a significand's lowest bit at biased exponent 0 and 1.
constexpr long kDenormalUnitExponent = 1 - static_cast<long>(kBias) - 63;

}  // namespace

Encoding EncodingOf(long double value) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &value, sizeof bytes);
    Encoding encoding;
    std::memcpy(&encoding.significand, bytes, 8);
    const unsigned top = bytes[8] | (static_cast<unsigned>(bytes[9]) << 8);
    encoding.negative = (top & 0x8000u) != 0;
    encoding.biasedExponent = top & 0x7FFFu;
    return encoding;
}

long double LongDoubleOf(const Encoding& encoding) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &encoding.significand, 8);
    const unsigned top = encoding.biasedExponent | (encoding.negative ? 0x8000u : 0u);
    bytes[8] = static_cast<unsigned char>(top & 0xFF);
    bytes[9] = static_cast<unsigned char>(top >> 8);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

Operand Decode(const Encoding& encoding) {
    Operand operand;
    const bool leadingBit = (encoding.significand & kLeadingBit) != 0;
    if (encoding.biasedExponent == kAllOnesExponent) {
        const bool infinity = leadingBit && (encoding.significand & ~kLeadingBit) == 0;
        operand.kind = infinity ? Operand::Kind::Infinity : Operand::Kind::NotANumber;
        if (infinity) mpfr_set_inf(operand.value.get(), encoding.negative ? -1 : 1);
        return operand;
    }
    if (encoding.biasedExponent != 0 && !leadingBit) {
        operand.kind = Operand::Kind::NotANumber;
        return operand;
    }
    const long unitExponent = encoding.biasedExponent == 0
                                  ? kDenormalUnitExponent
                                  : static_cast<long>(encoding.biasedExponent) - static_cast<long>(kBias) - 63;
    mpz_class significand;
    mpz_import(significand.get_mpz_t(), 1, 1, sizeof encoding.significand, 0, 0, &encoding.significand);
    // Exact: 64 bits fit, and the exponent lies inside the extended range.
    mpfr_set_z_2exp(operand.value.get(), significand.get_mpz_t(), unitExponent, MPFR_RNDN);
    if (encoding.negative) mpfr_neg(operand.value.get(), operand.value.get(), MPFR_RNDN);
    return operand;
}

Encoding Encode(const Extended& value) {
    Encoding encoding;
    encoding.negative = value.IsNegative();
    if (value.IsNan()) {
        encoding.negative = true;  // the x87 default NaN
        encoding.biasedExponent = kAllOnesExponent;
        encoding.significand = kLeadingBit | (kLeadingBit >> 1);
        return encoding;
    }
    if (value.IsInfinite()) {
        encoding.biasedExponent = kAllOnesExponent;
        encoding.significand = kLeadingBit;
        return encoding;
    }
    if (value.IsZero()) return encoding;
    mpz_class integer;
    long exponent = 0;
    value.Split(integer, exponent);
    integer = abs(integer);
    // Left-align the significand on 64 bits.
    const long width = static_cast<long>(mpz_sizeinbase(integer.get_mpz_t(), 2));
    integer <<= static_cast<mp_bitcnt_t>(64 - width);
    exponent -= 64 - width;
    long biased = exponent + 63 + static_cast<long>(kBias);
    if (biased < 1) {
        // A denormal: its lowest bit weighs 2^-16445, exactly so after rounding.
        integer >>= static_cast<mp_bitcnt_t>(kDenormalUnitExponent - exponent);
        biased = 0;
    }
    encoding.biasedExponent = static_cast<unsigned>(biased);
    std::uint64_t bits = 0;
    mpz_export(&bits, nullptr, 1, sizeof bits, 0, 0, integer.get_mpz_t());
    encoding.significand = bits;
    return encoding;
}

namespace {

// One step away from zero of a non-negative magnitude.
Encoding StepAwayFromZero(Encoding e) {
    if (e.significand == ~std::uint64_t{0}) {
        e.significand = kLeadingBit;
        ++e.biasedExponent;  // reaches 0x7FFF, infinity, after the largest value
    } else {
        ++e.significand;
        if (e.biasedExponent == 0 && e.significand == kLeadingBit) e.biasedExponent = 1;
    }
    return e;
}

Encoding StepTowardsZero(Encoding e) {
    if (e.biasedExponent == 1 && e.significand == kLeadingBit) {
        e.biasedExponent = 0;
        e.significand = kLeadingBit - 1;
    } else if (e.biasedExponent > 1 && e.significand == kLeadingBit) {
        e.significand = ~std::uint64_t{0};
        --e.biasedExponent;
    } else {
        --e.significand;
    }
    return e;
}

bool IsZero(const Encoding& e) { return e.biasedExponent == 0 && e.significand == 0; }

}  // namespace

Encoding NextUp(const Encoding& encoding) {
    if (IsZero(encoding)) return Encoding{false, 0, 1};
    return encoding.negative ? StepTowardsZero(encoding) : StepAwayFromZero(encoding);
}

Encoding NextDown(const Encoding& encoding) {
    if (IsZero(encoding)) return Encoding{true, 0, 1};
    return encoding.negative ? StepAwayFromZero(encoding) : StepTowardsZero(encoding);
}

std::string Describe(const Encoding& encoding) {
    char text[48];
    std::snprintf(text, sizeof text, "%c%04X:%016llX", encoding.negative ? '-' : '+', encoding.biasedExponent,
                  static_cast<unsigned long long>(encoding.significand));
    return text;
}

}  // namespace quantivo::verify
