// The integer stand-ins for x87 steps against the x87 itself: multiply,
// divide and digit add must round exactly as the unit does with 64-bit
// precision, ties to even included; and the decimal exponent must be exact
// right at the powers of ten, where a floating-point comparison fails.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "number/kernels/powers_of_ten/decimal_exponent.h"
#include "number/kernels/exact_extended.h"
#include "number/kernels/powers_of_ten/power_of_ten.h"
#include "number/kernels/powers_of_ten/power_of_ten_compare.h"
#include "testing/hex_float.h"
#include "testing/splitmix64.h"

namespace quantivo {
namespace {

// A fixed set of operands on every run.
class Operands : public test_support::SplitMix64 {
public:
    Operands() : SplitMix64(20240601) {}

    // Significands with long runs of ones or zeros now and then: those make
    // the rounding ties and the carries out of 64 bits.
    ExactExtended Value(int exponentSpread) {
        std::uint64_t significand = Next() | ExtendedBits::kLeadingBit;
        switch (Next() % 4) {
            case 0:
                significand |= ~std::uint64_t{0} >> (Next() % 64);
                break;
            case 1:
                significand &= ~std::uint64_t{0} << (Next() % 64);
                significand |= ExtendedBits::kLeadingBit;
                break;
            default:
                break;
        }
        const int exponent = static_cast<int>(Next() % static_cast<std::uint64_t>(2 * exponentSpread)) - exponentSpread - 63;
        return {significand, exponent};
    }
};

constexpr int kCases = 200000;

TEST(ExactExtendedTest, MultiplyRoundsAsTheX87) {
    Operands operands;
    for (int i = 0; i < kCases; ++i) {
        const ExactExtended a = operands.Value(2000);
        const ExactExtended b = operands.Value(2000);
        const long double expected = a.ToValue() * b.ToValue();
        ASSERT_EQ(HexFloat(MultiplyExactly(a, b).ToValue()), HexFloat(expected))
            << HexFloat(a.ToValue()) << " x " << HexFloat(b.ToValue());
    }
}

TEST(ExactExtendedTest, DivideRoundsAsTheX87) {
    Operands operands;
    for (int i = 0; i < kCases; ++i) {
        const ExactExtended a = operands.Value(2000);
        const ExactExtended b = operands.Value(2000);
        const long double expected = a.ToValue() / b.ToValue();
        ASSERT_EQ(HexFloat(DivideExactly(a, ExactDivisor::Of(b)).ToValue()), HexFloat(expected))
            << HexFloat(a.ToValue()) << " / " << HexFloat(b.ToValue());
    }
}

TEST(ExactExtendedTest, DigitAddRoundsAsTheX87) {
    Operands operands;
    for (int i = 0; i < kCases; ++i) {
        // Integers from 2^63 to 2^75: the digit falls on, between and below
        // the last places, with every kind of tie.
        ExactExtended a = operands.Value(1);
        a.exponent = static_cast<int>(operands.Next() % 13);
        const auto digit = static_cast<unsigned>(operands.Next() % 10);
        const long double expected = a.ToValue() + static_cast<long double>(digit);
        ASSERT_EQ(HexFloat(AddDigitExactly(a, digit).ToValue()), HexFloat(expected))
            << HexFloat(a.ToValue()) << " + " << digit;
    }
}

TEST(ExactExtendedTest, DecimalExponentIsExactAroundPowersOfTen) {
    // For each power of ten, the nearest extended values on both sides and
    // the nearest one itself, which may lie above or below the power.
    for (int k = -4930; k <= 4932; k += (k > -200 && k < 200) ? 1 : 7) {
        const long double nearest = std::pow(10.0L, static_cast<long double>(k));
        const long double around[] = {
            std::nextafter(nearest, 0.0L), nearest, std::nextafter(nearest, std::numeric_limits<long double>::infinity())};
        for (const long double v : around) {
            const ExactExtended value = *ExactExtended::Of(v);
            const int e = DecimalExponent(value);
            EXPECT_FALSE(IsBelowPowerOfTen(value.significand, value.exponent, e - 1)) << HexFloat(v) << " near 1e" << k;
            EXPECT_TRUE(IsBelowPowerOfTen(value.significand, value.exponent, e)) << HexFloat(v) << " near 1e" << k;
        }
    }
}

// The compiler-made powers 10^0 to 10^31 and their reciprocals, against the
// compiler's own rounding of the literals and the divide instruction.
TEST(ExactExtendedTest, SmallPowersOfTenAreTheNearestExtendedValues) {
    constexpr long double kLiterals[32] = {
        1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
        1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
    };
    for (std::size_t j = 0; j < 32; ++j) {
        const ExactExtended& entry = power_of_ten_detail::kSmallPowers[j];
        EXPECT_EQ(HexFloat(entry.ToValue()), HexFloat(kLiterals[j])) << "1e" << j;
        EXPECT_EQ(power_of_ten_detail::kSmallDivisors[j].reciprocal, ExactDivisor::Of(entry).reciprocal) << "1e" << j;
    }
}

// The larger steps' entries, read from their literals by the compiler, and
// their reciprocals, against the value's own bits and the divide instruction.
TEST(ExactExtendedTest, LargerStepsHoldTheirLiteralsAndReciprocals) {
    using namespace power_of_ten_detail;
    for (std::size_t k = 1; k < std::size(T1); ++k) {
        EXPECT_EQ(HexFloat(kMiddlePowers[k].ToValue()), HexFloat(T1[k])) << "1e" << 32 * k;
        EXPECT_EQ(kMiddleDivisors[k].reciprocal, ExactDivisor::Of(kMiddlePowers[k]).reciprocal) << "1e" << 32 * k;
    }
    for (std::size_t m = 1; m < std::size(T2); ++m) {
        EXPECT_EQ(HexFloat(kLargePowers[m].ToValue()), HexFloat(T2[m])) << "1e" << 512 * m;
        EXPECT_EQ(kLargeDivisors[m].reciprocal, ExactDivisor::Of(kLargePowers[m]).reciprocal) << "1e" << 512 * m;
    }
}

// The one-multiply floor(b log10 2) for every binary exponent it serves,
// against floor(b x L / 2^64) for L = 5553023288523357132 and L + 1, which
// bracket log10 2 x 2^64: where both agree, that is the floor.
TEST(ExactExtendedTest, FloorLog10OfTwoHoldsForEveryBinaryExponent) {
    __extension__ typedef __int128 I128;
    constexpr I128 kBelow = 5553023288523357132LL;
    for (long long b = -16500; b <= 16500; ++b) {
        const auto floorOf = [b](I128 bound) {
            const I128 product = b * bound;  // floor division by 2^64
            return static_cast<long long>(product >= 0 ? product >> 64 : -((-product + ((I128{1} << 64) - 1)) >> 64));
        };
        const long long low = floorOf(kBelow);
        ASSERT_EQ(low, floorOf(kBelow + 1)) << "b = " << b << ": the bound is too loose here";
        EXPECT_EQ(FloorLog10OfTwoToThe(b), low) << "b = " << b;
    }
}

}  // namespace
}  // namespace quantivo
