/*
 * Draws random test values as 80-bit extended encodings, concentrated where conversion to and from
 * decimal is hardest. Some functions assemble the sign, exponent and significand fields directly.
 * Those aimed at decimal ties and powers of ten instead compute the nearest extended value, encode
 * it, and may let Wander shift it by a few neighbours before the sign is drawn last. The
 * RandomSource is the shared state: each draw advances it, so adding or reordering draws changes
 * what later calls receive.
 */
#include "verify/value_generators.h"

#include <string>

#include "verify/text_generators.h"

namespace quantivo::verify {
namespace {

// The explicit integer bit of the x87 significand: stored rather than implied, and set in every
// normal number.
constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

}  // namespace

Extended NearestToDecimal(const std::string& digits, long exponent) {
    const std::string text = digits + "e" + std::to_string(exponent);
    Extended value;
    const int direction = mpfr_strtofr(value.get(), text.c_str(), nullptr, 10, MPFR_RNDN);
    // Denormals hold fewer significant bits, so the result may be rounded a second time here.
    // Passing on the direction of the first rounding keeps the pair equal to a single rounding of
    // the decimal.
    mpfr_subnormalize(value.get(), direction, MPFR_RNDN);
    return value;
}

Encoding Wander(RandomSource& random, Encoding encoding, int maxSteps) {
    const long long steps = random.Between(-maxSteps, maxSteps);
    for (long long i = 0; i < (steps < 0 ? -steps : steps); ++i) {
        // Infinities and NaNs have no further neighbour to visit, so a walk that reaches one ends
        // there.
        if (encoding.biasedExponent == 0x7FFF) break;
        encoding = steps < 0 ? NextDown(encoding) : NextUp(encoding);
    }
    return encoding;
}

Encoding RandomEncoding(RandomSource& random) {
    Encoding e;
    e.negative = random.Chance(0.5);
    const long long field = random.Between(0, 19);
    e.biasedExponent = field == 0   ? 0u
                       : field == 1 ? 0x7FFFu
                       : field == 2 ? static_cast<unsigned>(random.Between(1, 4))
                       : field == 3 ? static_cast<unsigned>(random.Between(0x7FFA, 0x7FFE))
                                    : static_cast<unsigned>(random.Between(1, 0x7FFE));
    switch (random.Between(0, 9)) {
        case 0: e.significand = kLeadingBit; break;
        case 1: e.significand = ~std::uint64_t{0}; break;
        // Each bit survives both ANDs with probability 1/8, which leaves about eight bits set.
        case 2: e.significand = random.Bits() & (random.Bits() & random.Bits()); break;
        case 3: e.significand = random.Bits() >> random.Between(0, 63); break;
        default: e.significand = random.Bits();
    }
    // Mostly a well-formed leading bit; otherwise it is cleared half the time and left as the
    // pattern above made it the other half.
    if (random.Chance(0.85)) {
        e.significand |= kLeadingBit;
    } else if (random.Chance(0.5)) {
        e.significand &= ~kLeadingBit;
    }
    return e;
}

Encoding TieEncoding(RandomSource& random, int precision) {
    std::string digits = random.Chance(0.1) ? std::string(static_cast<std::size_t>(precision), '9')
                                            : RandomDigits(random, static_cast<std::size_t>(precision), true);
    digits += '5';
    // With precision 3 and digits 1235, the cases give 1235 itself, just above it (1235001), just
    // below it (1234999), or 1235 with random digits appended.
    switch (random.Between(0, 3)) {
        case 0: break;
        case 1:
            digits +=
                std::string(static_cast<std::size_t>(random.Between(0, 12 - (precision > 12 ? 12 : precision))), '0') +
                "1";
            break;
        case 2: digits.back() = '4', digits += std::string(static_cast<std::size_t>(random.Between(1, 14)), '9'); break;
        default: digits += RandomDigits(random, static_cast<std::size_t>(random.Between(1, 3)), false);
    }
    // Subtracting the digit count puts the decimal point before the first digit, so the value
    // stays below 10^magnitude: 1235 with magnitude 2 becomes 1235e-2, or 12.35.
    const long magnitude = random.Chance(0.4) ? random.Between(-20, 20) : random.Between(-4931, 4932);
    Encoding e = Encode(NearestToDecimal(digits, magnitude - static_cast<long>(digits.size())));
    if (e.biasedExponent == 0x7FFF) e = Encoding{false, 0x7FFE, ~std::uint64_t{0}};
    e = Wander(random, e, 2);
    e.negative = random.Chance(0.3);
    return e;
}

Encoding NearPowerOfTenEncoding(RandomSource& random) {
    const long k = random.Chance(0.3) ? random.Between(-25, 25) : random.Between(-4951, 4932);
    Encoding e = Encode(NearestToPowerOfTen(k));
    // 10^-4951 is under half the smallest denormal, about 3.6 x 10^-4951, so it rounds to zero;
    // the smallest denormal stands in for it.
    if (e.biasedExponent == 0 && e.significand == 0) e.significand = 1;
    e = Wander(random, e, 4);
    e.negative = random.Chance(0.3);
    return e;
}

Encoding IntegerTieEncoding(RandomSource& random) {
    // 10^17 <= whole < 10^18 < 2^60, so whole + 1/2 is exact in 64 bits.
    const std::uint64_t whole = 100000000000000000ULL + random.Bits() % 900000000000000000ULL;
    Extended value(1);
    mpfr_set_ui_2exp(value.get(), 1, -1, MPFR_RNDN);
    mpfr_add_ui(value.get(), value.get(), static_cast<unsigned long>(whole), MPFR_RNDN);
    Encoding e = Encode(value);
    // Neighbours here lie 1/128 to 1/16 apart, so one step leaves the value just off the tie.
    if (random.Chance(0.3)) e = Wander(random, e, 1);
    e.negative = random.Chance(0.3);
    return e;
}

Encoding EdgeEncoding(RandomSource& random) {
    Encoding e;
    switch (random.Between(0, 9)) {
        case 0: break;                                                                       // zero
        case 1: e = Encoding{false, 0, random.Bits() >> random.Between(1, 63)}; break;       // denormal
        case 2: e = Encoding{false, 0, random.Bits() | kLeadingBit}; break;                  // pseudo-denormal
        case 3: e = Wander(random, Encoding{false, 1, kLeadingBit}, 3); break;               // smallest normal
        case 4: e = Wander(random, Encoding{false, 0x7FFE, ~std::uint64_t{0}}, 3); break;    // largest finite
        case 5: e = Encoding{false, 0x7FFF, kLeadingBit}; break;                             // infinity
        // The final 1 keeps the fraction non-zero, since a zero fraction would encode infinity.
        case 6: e = Encoding{false, 0x7FFF, kLeadingBit | (random.Bits() >> 1) | 1}; break;  // NaNs
        case 7: e = Encoding{false, 0x7FFF, random.Bits() >> 1}; break;  // pseudo-infinity and pseudo-NaNs
        case 8:
            // Shifting by at least one clears the leading bit, which a non-zero exponent field
            // requires to be set in a normal number.
            e = Encoding{false, static_cast<unsigned>(random.Between(1, 0x7FFE)),
                         random.Bits() >> random.Between(1, 63)};
            break;                                  // unnormals, pseudo-zero
        default: e = Encoding{false, 0, 1}; break;  // smallest denormal
    }
    e.negative = random.Chance(0.5);
    return e;
}

}  // namespace quantivo::verify
