#include "number/decimal_form.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "number/kernels/powers_of_ten/decimal_exponent.h"
#include "number/kernels/digit_pairs.h"
#include "number/kernels/exact_extended.h"
#include "number/kernels/extended_bits.h"
#include "number/kernels/powers_of_ten/power_of_ten.h"
#include "number/kernels/powers_of_ten/power_of_ten_compare.h"
#include "number/kernels/powers_of_ten/whole_powers_of_ten.h"

namespace quantivo {
namespace {

constexpr std::uint64_t kTenTo17 = kWholePowersOfTen[17];
constexpr std::uint64_t kTenTo18 = kWholePowersOfTen[18];

// Rounds a non-negative value below 2^63 to an integer, ties to even,
// whatever the rounding mode: truncation and the fraction are both exact.
std::uint64_t RoundToIntegerTiesToEven(long double value) {
    const auto truncated = static_cast<std::uint64_t>(value);
    const long double fraction = value - static_cast<long double>(truncated);
    if (fraction > 0.5L || (fraction == 0.5L && (truncated & 1) != 0)) return truncated + 1;
    return truncated;
}

EighteenDigits ScaleToEighteenDigits(long double magnitude, std::uint64_t significand, int binaryExponent) {
    // 2^(b+63) <= magnitude < 2^(b+64): a first guess at E from the binary
    // exponent, then corrected by the scaled value itself. The scaling is
    // accurate to well under one unit of S, so only an S within one unit of
    // 10^17 or 10^18 needs the exact comparison.
    int exponent = FloorLog10OfTwoToThe(static_cast<long long>(binaryExponent) + 63) + 1;
    long double scaled = 0.0L;
    for (int attempt = 0; attempt < 4; ++attempt) {
        scaled = ScaleByPowerOfTen(magnitude, 18 - exponent);
        if (scaled < static_cast<long double>(kTenTo17) - 1.0L) {
            --exponent;
        } else if (scaled >= static_cast<long double>(kTenTo18) + 1.0L) {
            ++exponent;
        } else {
            break;
        }
    }
    if (scaled < static_cast<long double>(kTenTo17) + 1.0L) {
        if (IsBelowPowerOfTen(significand, binaryExponent, exponent - 1)) {
            --exponent;
            scaled = ScaleByPowerOfTen(magnitude, 18 - exponent);
        }
    } else if (scaled >= static_cast<long double>(kTenTo18) - 1.0L) {
        if (!IsBelowPowerOfTen(significand, binaryExponent, exponent)) {
            ++exponent;
            scaled = ScaleByPowerOfTen(magnitude, 18 - exponent);
        }
    }

    std::uint64_t s = RoundToIntegerTiesToEven(scaled);
    if (s >= kTenTo18) {  // the rounding carried into a 19th digit
        s = kTenTo17;
        ++exponent;
    }
    return {s, exponent};
}

// Rounds a value of at least 1 and below 2^64 to an integer, ties to even.
std::uint64_t RoundToIntegerTiesToEven(ExactExtended value) {
    if (value.exponent >= 0) return value.significand;  // already whole
    const int shift = -value.exponent;
    const std::uint64_t truncated = value.significand >> shift;
    const std::uint64_t rest = value.significand & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (truncated & 1) != 0)) return truncated + 1;
    return truncated;
}

// The same S and E with the exact decimal exponent up front and the scaling
// in integers: one scaling instead of trying exponents. Nothing when a
// scaling step would leave the normal range.
std::optional<EighteenDigits> ScaleToEighteenDigitsExactly(ExactExtended magnitude) {
    int exponent = DecimalExponent(magnitude);
    const std::optional<ExactExtended> scaled =
        exponent == 18 ? magnitude : ScaleExactlyByPowerOfTen(magnitude, 18 - exponent);
    if (!scaled) return std::nullopt;
    // 10^17 <= magnitude x 10^(18-E) < 10^18 exactly, and at most three
    // roundings keep the scaled value within 10^-2 of that range.
    std::uint64_t s = RoundToIntegerTiesToEven(*scaled);
    if (s >= kTenTo18) {
        s = kTenTo17;
        ++exponent;
    }
    return EighteenDigits{s, exponent};
}

// Writes the `count` decimal digits of value, which is below 10^count.
void WriteDigits(std::uint64_t value, int count, char* out) {
    int i = count;
    while (i >= 2) {
        const auto pair = static_cast<std::size_t>(value % 100) * 2;
        value /= 100;
        out[--i] = kDigitPairs[pair + 1];
        out[--i] = kDigitPairs[pair];
    }
    if (i == 1) out[0] = static_cast<char>('0' + value);
}

}  // namespace

std::uint64_t KeptDigits(std::uint64_t s, int precision) {
    switch (precision) {
        case 4:
            return KeptDigits<4>(s);  // the factor conversions
        case 15:
            return KeptDigits<15>(s);  // the temperature formulas
        case 18:
            return s;
        default:
            return RoundHalfUpOnNextDigit(s / kWholePowersOfTen[17 - precision]);
    }
}

namespace {

// Rounds the 18 digits to `precision` (2 to 18) digits.
DecimalForm FormOf(const EighteenDigits& scaled, bool negative, int precision) {
    DecimalForm form;
    form.negative = negative;
    form.exponent = scaled.exponent;
    std::uint64_t kept = KeptDigits(scaled.s, precision);
    int count = precision;
    if (kept == kWholePowersOfTen[precision]) {  // the single digit 1, one place higher
        kept = 1;
        count = 1;
        ++form.exponent;
    }
    WriteDigits(kept, count, form.digits);
    while (count > 0 && form.digits[count - 1] == '0') --count;
    form.digitCount = count;
    return form;
}

}  // namespace

DecimalForm ToDecimalForm(long double value, int precision) {
    precision = std::clamp(precision, kMinPrecision, kMaxPrecision);
    DecimalForm form;
    ExtendedBits bits = ExtendedBits::Of(value);

    if (bits.biasedExponent == ExtendedBits::kMaxBiasedExponent) {
        const bool infinity = bits.significand == ExtendedBits::kLeadingBit;
        form.kind = infinity ? DecimalForm::Kind::Infinity : DecimalForm::Kind::NotANumber;
        return form;
    }
    if ((bits.significand & ExtendedBits::kLeadingBit) == 0) {
        // Zero and denormals are shown as zero; an unnormal is no valid
        // operand for the x87, which makes it an invalid number.
        if (bits.biasedExponent != 0) form.kind = DecimalForm::Kind::NotANumber;
        return form;
    }
    // A pseudo-denormal has the value of the same significand at exponent 1.
    if (bits.biasedExponent == 0) bits.biasedExponent = 1;
    const int binaryExponent = bits.biasedExponent - ExtendedBits::kBias - 63;
    const ExtendedBits magnitudeBits{false, bits.biasedExponent, bits.significand};

    std::optional<EighteenDigits> scaled = ScaleToEighteenDigitsExactly({bits.significand, binaryExponent});
    if (!scaled) scaled = ScaleToEighteenDigits(magnitudeBits.ToValue(), bits.significand, binaryExponent);
    return FormOf(*scaled, bits.negative, precision);
}

EighteenDigits ToEighteenDigits(ExactExtended magnitude) {
    if (const std::optional<EighteenDigits> scaled = ScaleToEighteenDigitsExactly(magnitude)) return *scaled;
    return ScaleToEighteenDigits(magnitude.ToValue(), magnitude.significand, magnitude.exponent);
}

DecimalForm ToDecimalForm(ExactExtended magnitude, bool negative, int precision) {
    precision = std::clamp(precision, kMinPrecision, kMaxPrecision);
    return FormOf(ToEighteenDigits(magnitude), negative, precision);
}

}  // namespace quantivo
