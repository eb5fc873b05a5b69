#include "core/decimal_form.h"

#include <algorithm>
#include <cstdint>

#include "core/extended_bits.h"
#include "core/power_of_ten.h"
#include "core/power_of_ten_compare.h"

namespace quantivo {
namespace {

constexpr std::uint64_t kTenTo17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000ULL;

// Rounds a non-negative value below 2^63 to an integer, ties to even,
// whatever the rounding mode: truncation and the fraction are both exact.
std::uint64_t RoundToIntegerTiesToEven(long double value) {
    const auto truncated = static_cast<std::uint64_t>(value);
    const long double fraction = value - static_cast<long double>(truncated);
    if (fraction > 0.5L || (fraction == 0.5L && (truncated & 1) != 0)) return truncated + 1;
    return truncated;
}

// The 18 significant digits of a positive normal value: the integer
// S = |value| x 10^(18 - E) for the decimal exponent E with
// 10^(E-1) <= |value| < 10^E, scaled by the power-of-ten step.
struct EighteenDigits {
    std::uint64_t s;
    int exponent;
};

EighteenDigits ScaleToEighteenDigits(long double magnitude, std::uint64_t significand, int binaryExponent) {
    // 2^(b+63) <= magnitude < 2^(b+64): a first guess at E from the binary
    // exponent, then corrected by the scaled value itself. The scaling is
    // accurate to well under one unit of S, so only an S within one unit of
    // 10^17 or 10^18 needs the exact comparison.
    const long long log2Floor = static_cast<long long>(binaryExponent) + 63;
    int exponent = static_cast<int>((log2Floor * 1292913986LL) >> 32) + 1;  // log10(2) x 2^32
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

    const EighteenDigits scaled = ScaleToEighteenDigits(magnitudeBits.ToValue(), bits.significand, binaryExponent);
    char all[18];
    std::uint64_t s = scaled.s;
    for (int i = 17; i >= 0; --i) {
        all[i] = static_cast<char>('0' + s % 10);
        s /= 10;
    }

    form.negative = bits.negative;
    form.exponent = scaled.exponent;
    std::copy(all, all + precision, form.digits);
    int count = precision;
    if (precision < 18 && all[precision] >= '5') {
        int i = precision - 1;
        while (i >= 0 && form.digits[i] == '9') --i;
        if (i < 0) {  // every kept digit was 9
            form.digits[0] = '1';
            count = 1;
            ++form.exponent;
        } else {
            ++form.digits[i];
            count = i + 1;
        }
    }
    while (count > 0 && form.digits[count - 1] == '0') --count;
    form.digitCount = count;
    return form;
}

}  // namespace quantivo
