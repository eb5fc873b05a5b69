#include "number/kernels/quick_product.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "number/decimal_separator.h"
#include "number/kernels/exact_extended.h"
#include "number/kernels/exponent4_text.h"
#include "number/kernels/extended_bits.h"
#include "number/kernels/fpu_scope.h"
#include "number/kernels/normal_range.h"
#include "number/kernels/powers_of_ten/decimal_exponent.h"
#include "number/kernels/powers_of_ten/truncated_powers_of_ten.h"
#include "number/number.h"

namespace quantivo {
namespace {

using exact_detail::U128;

// The estimate is the product in units of its fourth digit, 1000 <= Y <
// 10000, in fixed point: Y x 2^48 is an integer, and so is the 10 x Y that
// comes first for a third of the values, since 20000 x 2^48 < 2^63.
constexpr int kFractionBits = 48;
constexpr std::uint64_t kUnit = std::uint64_t{1} << kFractionBits;

// How far, in units of 2^-48 of the fourth digit, the estimate must lie from
// every point where the four digits change (a half of the fourth digit).
// Relative to the exact product of the typed value and the factor, the full
// steps differ by at most two roundings per dropped digit, three table
// entries and three roundings in reading, one in the product, six in the
// 18-digit scaling (each 2^-64), and half a unit of the 18th digit; the
// estimate by the dropped digits (below 10^-18), two truncations of 64-bit
// factors (2^-62 and 2^-63) and two of a unit. With Y below 10^4 that is
// under 25 units in all: 2^11 leaves an eightyfold room.
constexpr std::uint64_t kMargin = std::uint64_t{1} << 11;

// Where the estimate's tenth is taken instead (see below).
constexpr std::uint64_t kTenthFrom = 9999 * kUnit + kUnit / 2 + kMargin;

// The decimal exponents d, 10^d <= 2^b < 10^(d+1) for 2^b the leading bit
// of whole x factor, that the estimate serves: whole x factor from 10^-111
// to below 2 x 10^146, a range in which every step stays normal for any
// power within kLargestPowerInRange.
constexpr int kLowestLead = -111;
constexpr int kHighestLead = 145;

// For each d, 10^(3-d) truncated to 64 bits, and how far the product of its
// significand and the high word of whole x factor must be shifted right to
// give Y x 2^48 (or 10 Y x 2^48), less 64 for the high word, for e = 0
// (see below); less e for any other.
constexpr std::size_t kLeadCount = kHighestLead - kLowestLead + 1;
struct Scalings {
    std::array<std::uint64_t, kLeadCount> significands;
    std::array<int, kLeadCount> shifts;
};

constexpr Scalings kScalings = [] {
    Scalings scalings{};
    for (int lead = kLowestLead; lead <= kHighestLead; ++lead) {
        const TruncatedPowerOfTen& ten = TruncatedPowerOf(3 - lead);
        const auto i = static_cast<std::size_t>(lead - kLowestLead);
        scalings.significands[i] = ten.significand;
        scalings.shifts[i] = 64 + (ExtendedBits::kBias - 1) - (ten.exponent + kFractionBits) - 64;
    }
    return scalings;
}();

// The right shift of the high word lies in 0 to 5 for every lead and either
// place of high's top bit (see below): 10^(3-d) and 2^b, for the b that
// give d, agree within a factor of 2^4.
constexpr bool ShiftsStayWithinTheHighWord() {
    for (long long b = -400; b <= 500; ++b) {
        const long long lead = FloorLog10OfTwoToThe(b);
        if (lead < kLowestLead || lead > kHighestLead) continue;
        for (const long long top : {62, 63}) {
            const long long e = b - top + 64 + (ExtendedBits::kBias - 1);
            const long long shift = kScalings.shifts[static_cast<std::size_t>(lead - kLowestLead)] - e;
            if (shift < 0 || shift > 5) return false;
        }
    }
    return true;
}
static_assert(ShiftsStayWithinTheHighWord());

// `above` where value >= limit, else value, by a conditional move, and
// whether it was chosen: the compiler, left to itself, branches on a
// choice that it takes for a costly one, even where the branch goes either
// way at random.
inline std::uint64_t ChooseAtLeast(std::uint64_t value, std::uint64_t limit, std::uint64_t above, bool& atLeast) {
    std::uint64_t chosen = value;
    asm("cmpq %[limit], %[value]\n\tcmovaeq %[above], %[chosen]"
        : [chosen] "+r"(chosen), "=@ccae"(atLeast)
        : [value] "r"(value), [limit] "r"(limit), [above] "r"(above));
    return chosen;
}

}  // namespace

std::size_t FormatProductQuickly(const NumberText& typed, const long double& factor, char* out) {
    const std::uint64_t whole = typed.leadingWhole;
    // Served where the read value, the product and every step in between
    // are normal numbers, so that the full steps neither overflow nor lose
    // bits to a denormal.
    if (whole == 0 || !LiesFarInsideRange(typed)) return 0;
    const long long power = PowerOfLeadingWhole(typed);
    const ExtendedBits bits = ExtendedBits::Of(factor);
    // An unnormal, zero or denormal has bit 63 clear. A denormal, an
    // infinity or a NaN has an exponent far outside the leads served,
    // which turns it away below.
    if ((bits.significand & ExtendedBits::kLeadingBit) == 0) return 0;

    // whole x factor = high x 2^(e - 64 - (kBias - 1)), high the top 64
    // bits of the product of the two significands (truncated), of which
    // 2^62 <= high < 2^64, e the factor's biased exponent less the zeros
    // of `whole`, plus 64: never negative, so widened for free.
    const int zeros = __builtin_clzll(whole);  // whole is not 0
    const U128 product = U128{whole << zeros} * bits.significand;
    const auto high = static_cast<std::uint64_t>(product >> 64);
    const unsigned e = static_cast<unsigned>(bits.biasedExponent) + 64 - static_cast<unsigned>(zeros);
    const long long top = 62 + static_cast<long long>(high >> 63);  // the place of high's top bit
    const long long lead = FloorLog10OfTwoToThe(static_cast<long long>(e) - 64 - (ExtendedBits::kBias - 1) + top);
    if (lead < kLowestLead || lead > kHighestLead) return 0;
    const auto index = static_cast<std::size_t>(lead - kLowestLead);

    // whole x factor lies in [10^lead, 2 x 10^(lead+1)), so the estimate,
    // scaled by 10^(3-lead), in [1000, 20000): the high word of the
    // product, shifted by 0 to 5.
    const auto shift = static_cast<unsigned>(kScalings.shifts[index]) - e;
    const auto scaled = static_cast<std::uint64_t>((U128{high} * kScalings.significands[index]) >> 64) >> shift;
    // From 10000 on, the estimate has one digit too many. That is a third
    // of all values, at random: the tenth is worked out either way and
    // chosen by a conditional move, since a branch would be mispredicted.
    // The tenth is taken from kMargin above 9999.5 on already, where it
    // rounds to 1000 one place higher just as 10000 would carry: so the
    // four digits never reach 10000.
    bool fiveDigits;
    const std::uint64_t estimate = ChooseAtLeast(scaled, kTenthFrom, scaled / 10, fiveDigits);

    // The four digits, rounded half up on the fifth, change where the
    // estimate passes a half of the fourth digit. With the margin taken off
    // ahead, the sum's fraction lies within 2 x kMargin below a whole unit
    // exactly where the estimate lies within kMargin of such a point;
    // rotated to the top, the fraction is compared with one constant, and
    // the four digits are the low 16 bits.
    const std::uint64_t rotated = std::rotl(estimate + (kUnit / 2 - kMargin), 64 - kFractionBits);
    if (rotated >= (kUnit - 2 * kMargin) << (64 - kFractionBits)) return 0;
    const auto kept = static_cast<unsigned>(rotated & 0xFFFF);
    const long long exponent = power + lead + (fiveDigits ? 1 : 0);
    return WriteUncarriedExponent4Text(kept, exponent, typed.negative != bits.negative, DecimalSeparator(), out);
}

std::size_t FormatProductOfTextInto(const NumberText& typed, const long double& factor, char* out) {
    if (!RoundsToNearestExtended()) return 0;
    return FormatProductQuickly(typed, factor, out);
}

}  // namespace quantivo
