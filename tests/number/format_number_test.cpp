// Writing numbers: the 18-digit decimal form, half-up rounding on those
// digits, and the two formats' layouts.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "number/decimal_separator.h"
#include "number/kernels/extended_bits.h"
#include "number/number.h"
#include "testing/hex_float.h"

namespace quantivo {
namespace {

class FormatNumberTest : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator('.'); }
    void TearDown() override { SetDecimalSeparator('.'); }
};

struct Formatted {
    long double value;
    const char* text;
};

TEST_F(FormatNumberTest, ExponentFormAtFourDigits) {
    const Formatted cases[] = {
        {6.562L, "6.562E+0"},
        {1.0L, "1.000E+0"},
        {0.0L, "0.000E+0"},
        {-0.0L, "0.000E+0"},  // no sign on zero
        {-0.001234L, "-1.234E-3"},
        {1e28L, "1.000E+28"},
        {123456.0L, "1.235E+5"},
        {9.9996L, "1.000E+1"},  // all kept digits 9: carries to 1, exponent up
        {1e4928L, "1.000E+4928"},
        {6.5625L, "6.563E+0"},  // an exact half goes up
        {1.0625L, "1.063E+0"},
        {-6.5625L, "-6.563E+0"},  // away from zero
        {1000.0L, "1.000E+3"},    // an exact power of ten
        {0.001L, "1.000E-3"},     // just above 10^-3
        {999.95L, "1.000E+3"},
        {1e-4940L, "0.000E+0"},   // denormals show as zero
        {std::numeric_limits<long double>::max(), "1.190E+4932"},
        {std::numeric_limits<long double>::min(), "3.362E-4932"},
    };
    for (const Formatted& c : cases) EXPECT_EQ(FormatExponent(c.value, 4), c.text) << HexFloat(c.value);
}

TEST_F(FormatNumberTest, GeneralFormAtFifteenDigits) {
    const Formatted cases[] = {
        {212.0L, "212"},
        {-160.0L / 9.0L, "-17.7777777777778"},
        {5.0L / 9.0L, "0.555555555555556"},
        {0.0001L, "0.0001"},
        {0.000123L, "0.000123"},
        {0.00001L, "1E-5"},
        {1e14L, "100000000000000"},
        {999999999999999.9L, "1E15"},  // rounds up to 10^15, which no longer fits
        {1.8e20L, "1.8E20"},
        {123456789012345678.0L, "1.23456789012346E17"},
        {0.0L, "0"},
        {-0.0L, "0"},
        {1e-4940L, "0"},
        {-40.0L, "-40"},
        {273.00001L, "273.00001"},
        {0.15L, "0.15"},
        {1e15L, "1E15"},
        {-1.5e-7L, "-1.5E-7"},
    };
    for (const Formatted& c : cases) EXPECT_EQ(FormatGeneral(c.value, 15), c.text) << HexFloat(c.value);
}

TEST_F(FormatNumberTest, HalvesAreDecidedOnTheEighteenDigits) {
    // Whichever side of 2.675 its extended value lies, its 18 digits read
    // 267500000000000000, a half, which goes up.
    EXPECT_EQ(FormatExponent(2.675L, 3), "2.68E+0");
    EXPECT_EQ(FormatExponent(1.0005L, 4), "1.001E+0");
    EXPECT_EQ(FormatExponent(1.00049999999999L, 4), "1.000E+0");
}

TEST_F(FormatNumberTest, ClampsThePrecision) {
    EXPECT_EQ(FormatExponent(1.25L, 0), "1.3E+0");
    EXPECT_EQ(FormatExponent(1.25L, -7), "1.3E+0");
    EXPECT_EQ(FormatExponent(1.0L / 3.0L, 99), "3.33333333333333333E-1");
    EXPECT_EQ(FormatGeneral(1.0L / 3.0L, 40), "0.333333333333333333");
}

TEST_F(FormatNumberTest, InfinityAndNotANumber) {
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    constexpr long double nan = std::numeric_limits<long double>::quiet_NaN();
    for (const long double v : {inf, -inf}) {
        EXPECT_EQ(FormatExponent(v, 4), "INF");
        EXPECT_EQ(FormatGeneral(v, 15), "INF");
    }
    EXPECT_EQ(FormatExponent(nan, 4), "NAN");
    EXPECT_EQ(FormatGeneral(-nan, 15), "NAN");
}

TEST_F(FormatNumberTest, OddEncodingsAreClassifiedByTheirBits) {
    // An unnormal (exponent set, leading bit clear) is an invalid operand.
    const long double unnormal = ExtendedBits{false, 16383, 0x4000000000000000ULL}.ToValue();
    EXPECT_EQ(FormatExponent(unnormal, 4), "NAN");
    // A pseudo-infinity (leading bit clear) likewise.
    const long double pseudoInfinity = ExtendedBits{false, 0x7FFF, 0}.ToValue();
    EXPECT_EQ(FormatGeneral(pseudoInfinity, 15), "NAN");
    // A pseudo-denormal has the value of the smallest normal exponent.
    const long double pseudoDenormal = ExtendedBits{false, 0, ExtendedBits::kLeadingBit}.ToValue();
    EXPECT_EQ(FormatExponent(pseudoDenormal, 4), "3.362E-4932");
}

TEST_F(FormatNumberTest, WritesTheCurrentSeparator) {
    SetDecimalSeparator(',');
    EXPECT_EQ(FormatExponent(6.5625L, 4), "6,563E+0");
    EXPECT_EQ(FormatGeneral(98.6L, 15), "98,6");
    EXPECT_EQ(FormatGeneral(1.8e20L, 15), "1,8E20");
}

TEST_F(FormatNumberTest, ValuesNextToPowersOfTen) {
    // Just below and at 10^k, where the decimal exponent changes: the
    // nearest extended value to 10^k lies above or below it.
    for (int k = -40; k <= 40; ++k) {
        const long double power = std::pow(10.0L, static_cast<long double>(k));
        const long double below = std::nextafter(power, 0.0L);
        EXPECT_EQ(FormatExponent(power, 4), "1.000E" + std::string(k < 0 ? "-" : "+") + std::to_string(std::abs(k)))
            << HexFloat(power);
        EXPECT_EQ(FormatExponent(below, 4), "1.000E" + std::string(k < 0 ? "-" : "+") + std::to_string(std::abs(k)))
            << HexFloat(below);
    }
}

}  // namespace
}  // namespace quantivo
