#include "number/kernels/quick_product.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "number/decimal_separator.h"
#include "number/kernels/exact_extended.h"
#include "number/kernels/fpu_scope.h"
#include "number/number.h"
#include "number/kernels/extended_bits.h"
#include "number/kernels/exponent4_text.h"
#include "number/kernels/powers_of_ten/decimal_exponent.h"
#include "number/kernels/powers_of_ten/truncated_powers_of_ten.h"
#include "number/kernels/powers_of_ten/whole_powers_of_ten.h"

namespace quantivo {
namespace {

using exact_detail::U128;

constexpr std::uint64_t kTenTo14 = kWholePowersOfTen[14];
constexpr std::uint64_t kTenTo17 = kWholePowersOfTen[17];
constexpr std::uint64_t kTenTo18 = kWholePowersOfTen[18];
constexpr std::uint64_t kHalfOfFifthDigit = 5 * kWholePowersOfTen[13];

// The estimate serves a typed mantissa of at most 40 digits beyond the 19
// or 20 that fit in 64 bits, and a power of ten far inside the extended
// range: there the read value, the product and every step in between are
// normal numbers, so that the full steps neither overflow nor lose bits to
// a denormal.
constexpr long long kMostDroppedDigits = 40;
constexpr long long kLargestPower = 4000;

// How far, in units of the 18-digit integer S, the estimate may lie from the
// S of the full steps, with room to spare. Relative to the exact product of
// the typed value and the factor, the full steps differ by at most two
// roundings per dropped digit, three table entries and three roundings in
// reading, one in the product, six in the 18-digit scaling (each 2^-64),
// and half a unit of S; the estimate by the dropped digits (below 10^-18),
// three truncations (each 2^-63) and two units of S. With S below 10^18
// that is under 12 units in all.
constexpr std::uint64_t kMargin = 1024;

}  // namespace

std::size_t FormatProductQuickly(const NumberText& typed, const long double& factor, char* out) {
    const std::uint64_t whole = typed.leadingWhole;
    if (whole == 0 || typed.droppedDigits > kMostDroppedDigits) return 0;
    const long long power = typed.exponent - typed.fractionDigits + typed.droppedDigits;
    if (power < -kLargestPower || power > kLargestPower) return 0;
    const ExtendedBits bits = ExtendedBits::Of(factor);
    const std::optional<ExactExtended> k = ExactExtended::Of(bits);
    if (!k) return 0;

    // whole x k = high x 2^binary, high the top 64 bits of the product,
    // truncated.
    const int zeros = std::countl_zero(whole);
    const U128 product = U128{whole << zeros} * k->significand;
    // The product has 127 or 128 bits, about equally often: normalised by a
    // shift of 1 or 0 rather than by a branch.
    const auto unset = static_cast<unsigned>(1 - (product >> 127));
    const std::uint64_t high = static_cast<std::uint64_t>(product >> 64) << unset |
                               (static_cast<std::uint64_t>(product) >> 63 & unset);
    const int binary = k->exponent - zeros + 64 - static_cast<int>(unset);

    // 2^b <= high x 2^binary < 2^(b+1) and 10^(e-1) <= 2^b < 10^e, so
    // S = high x 2^binary x 10^(18-e) lies in [10^17, 2 x 10^18).
    const int e = FloorLog10OfTwoToThe(static_cast<long long>(binary) + 63) + 1;
    const int scale = 18 - e;
    if (scale < kLowestTruncatedPower || scale > kHighestTruncatedPower) return 0;
    const TruncatedPowerOfTen& ten = TruncatedPowerOf(scale);
    const int shift = -(binary + ten.exponent);
    if (shift < 64 || shift > 127) return 0;
    std::uint64_t s = static_cast<std::uint64_t>((U128{high} * ten.significand) >> shift);
    // From 10^18 on, S has one digit too many. That is a third of all
    // values, at random: chosen by a mask, since a branch would be
    // mispredicted.
    const std::uint64_t nineteen = s >= kTenTo18 ? 1 : 0;
    const std::uint64_t mask = 0 - nineteen;
    s = ((s / 10) & mask) | (s & ~mask);
    const long long exponent = power + e + static_cast<long long>(nineteen);
    if (s < kTenTo17) return 0;  // a hair below a power of ten

    // The four digits, rounded half up on the fifth, change where
    // S + 5 x 10^13 passes a multiple of 10^14.
    const std::uint64_t shifted = s + kHalfOfFifthDigit;
    const auto kept = static_cast<unsigned>(shifted / kTenTo14);
    const std::uint64_t past = shifted - kept * kTenTo14;
    if (past < kMargin || past > kTenTo14 - kMargin) return 0;
    return WriteExponent4Text(kept, static_cast<int>(exponent - 1), typed.negative != bits.negative, DecimalSeparator(),
                              out);
}

std::size_t FormatProductOfTextInto(const NumberText& typed, const long double& factor, char* out) {
    if (!RoundsToNearestExtended()) return 0;
    return FormatProductQuickly(typed, factor, out);
}

}  // namespace quantivo
