// The four-digit estimate of a product against the full steps (read,
// multiply on the x87, format): where it answers it must give the same
// text, and it must leave to the full steps every result that sits near a
// point where the four digits change, and every text whose steps could
// leave the normal range; it leaves them nothing else.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "number/decimal_form.h"
#include "number/kernels/extended_bits.h"
#include "number/number.h"
#include "number/number_text.h"
#include "number/kernels/quick_product.h"

namespace quantivo {
namespace {

std::optional<std::string> Quickly(std::string_view text, long double factor) {
    NumberText typed;
    EXPECT_TRUE(ParseNumberText(text, '.', typed)) << text;
    char out[kMaxFormattedLength];
    const std::size_t length = FormatProductQuickly(typed, factor, out);
    if (length == 0) return std::nullopt;
    return std::string(out, length);
}

std::string FullSteps(std::string_view text, long double factor) {
    return FormatExponent(*TryReadNumber(text) * factor, 4);
}

struct Case {
    const char* text;
    long double factor;
};

TEST(QuickProductTest, LeavesResultsNearAFourDigitStepToTheFullSteps) {
    const Case cases[] = {
        {"1.2345", 1.0L},                // exactly on the half
        {"1.234500000000000001", 1.0L},  // beyond the 18 digits
        {"-9.9995", 1.0L},               // the half that carries into 10.00
        {"2.469", 0.5L},                 // 1.2345 again, by the factor
        {"123.45e-2", 1.0L},
    };
    for (const Case& c : cases) EXPECT_EQ(Quickly(c.text, c.factor), std::nullopt) << c.text;
}

TEST(QuickProductTest, AgreesWithTheFullStepsWhereItAnswers) {
    const Case cases[] = {
        {"1.23450000001", 1.0L},
        {"1.23449999999", 1.0L},
        {"-9.99949999", 1.0L},
        {"9.9995000001", 1.0L},
        {"0.99999999999999999999", 1.0L},  // a hair below a power of ten
        {"12.5", 0.3048L},
        {"0.000123456789", 3.280839895013123L},
        {"15968465.4186683754210821", 1e-3L},
        {"6.02E23", 1.66053906660e-24L},
        {"1e-4000", 1e30L},
        {"98765432109876543210987654321", 2.54e-2L},
        {"1.5", -2.0L},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> quick = Quickly(c.text, c.factor);
        ASSERT_TRUE(quick.has_value()) << c.text;
        EXPECT_EQ(*quick, FullSteps(c.text, c.factor)) << c.text;
    }
}

TEST(QuickProductTest, LeavesZeroAndTheRangeEdgesToTheFullSteps) {
    const Case cases[] = {
        {"0", 2.0L},
        {"-0.000", 2.0L},
        {"1e4999", 10.0L},  // the read value or the product overflows there
        {"1e-4999", 1e-30L},
        {"1.5", 0.0L},
        {"1.5", 1e-4940L},  // a denormal factor
        {"1234567890123456789012345678901234567890123456789012345678901234567890", 1.0L},
    };
    for (const Case& c : cases) EXPECT_EQ(Quickly(c.text, c.factor), std::nullopt) << c.text;
}

// ---- Generated products against the full steps ---------------------------

class QuickProductAgainstFullStepsTest : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override { SetDecimalSeparator(GetParam()); }
    void TearDown() override { SetDecimalSeparator('.'); }
};

// A point where the four digits change lies within this many units of the
// 18th digit of the full steps' result: the estimate may leave it to them.
constexpr std::uint64_t kNearAStep = 1000;

struct Compared {
    std::optional<std::string> quick;
    std::optional<std::string> full;
    bool nearAStep = false;  // or no normal value to tell
};

Compared Compare(std::string_view text, long double factor) {
    const char separator = DecimalSeparator();
    Compared compared;
    NumberText typed;
    if (!ParseNumberText(text, separator, typed)) {
        ADD_FAILURE() << "refused: " << text;
        return compared;
    }
    char out[kMaxFormattedLength];
    if (const std::size_t length = FormatProductQuickly(typed, factor, out); length != 0)
        compared.quick = std::string(out, length);

    ReadValue x;
    if (!ReadNumberTextValue(typed, x)) return compared;
    if (const std::optional<std::size_t> length = FormatProductInto(x, factor, out)) compared.full = std::string(out, *length);
    const std::optional<ExactExtended> k = ExactExtended::Of(ExtendedBits::Of(factor));
    if (!x.isNormal || !k) {
        compared.nearAStep = true;
        return compared;
    }
    // The 18 digits of the full steps, rounded half up on the fifth digit:
    // how far they lie from the next change of the four.
    constexpr std::uint64_t kFifth = 100'000'000'000'000;
    const std::uint64_t past = (ToEighteenDigits(MultiplyExactly(x.magnitude, *k)).s + kFifth / 2) % kFifth;
    compared.nearAStep = past < kNearAStep || past > kFifth - kNearAStep;
    return compared;
}

void ExpectAgreement(const std::string& text, long double factor) {
    const Compared compared = Compare(text, factor);
    if (compared.quick) {
        EXPECT_EQ(compared.quick, compared.full) << text << " x " << static_cast<double>(factor);
    } else {
        EXPECT_TRUE(compared.nearAStep) << "left to the full steps: " << text << " x " << static_cast<double>(factor)
                                        << " = " << compared.full.value_or("overflow");
    }
}

// Typed texts as people type them and as the batch sends them: 1 to 24
// digits, some leading zeros, a separator anywhere, an exponent (where
// asked for), a sign.
std::string MakeText(std::mt19937_64& random, char separator, bool exponents = true) {
    std::string text = random() % 5 == 0 ? "-" : "";
    const auto count = static_cast<int>(1 + random() % 24);
    const auto point = static_cast<int>(random() % static_cast<unsigned>(count + 1));
    for (int i = 0; i < count; ++i) {
        if (i == point && i != 0) text += separator;
        text += static_cast<char>('0' + random() % 10);
    }
    if (exponents && random() % 3 == 0) {
        text += random() % 2 == 0 ? 'e' : 'E';
        text += std::to_string(static_cast<int>(random() % 81) - 40);
    }
    return text;
}

// Factors of either sign with any 64 bits, from about 10^-99 to 10^120, so
// that every product lies in the range the estimate serves.
long double MakeFactor(std::mt19937_64& random) {
    const bool negative = random() % 10 == 0;
    const int binary = static_cast<int>(random() % 731) - 330;
    return ExtendedBits{negative, ExtendedBits::kBias + binary, random() | ExtendedBits::kLeadingBit}.ToValue();
}

TEST_P(QuickProductAgainstFullStepsTest, GeneratedTextsAndFactors) {
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 200000; ++i) ExpectAgreement(MakeText(random, GetParam()), MakeFactor(random));
}

// Products placed on the points that matter, and a few units of the
// factor's last bit either side: a power of ten (where the digits and the
// exponent move on, and the estimate has one digit more), 9.9995 (which
// carries to 1.000), and a half of the fourth digit; the last two also
// 2^-40 of themselves away, which is far enough to be answered. (Texts
// without an exponent keep the products in the range served.)
TEST_P(QuickProductAgainstFullStepsTest, ProductsAtTheSteps) {
    std::mt19937_64 random(20240612);
    for (int i = 0; i < 20000; ++i) {
        const std::string text = MakeText(random, GetParam(), false);
        const std::optional<long double> x = TryReadNumber(text);
        ASSERT_TRUE(x.has_value()) << text;
        if (*x == 0.0L) continue;
        const int decade = static_cast<int>(random() % 200) - 90;
        const long double power = *TryReadNumber("1e" + std::to_string(decade));
        const long double half = (1000.0L + static_cast<long double>(random() % 9000) + 0.5L) * 1e-3L;
        constexpr long double kApart = 0x1p-40L;
        const long double targets[] = {power,
                                       9.9995L * power,
                                       9.9995L * power * (1 + kApart),
                                       9.9995L * power * (1 - kApart),
                                       half * power,
                                       half * power * (1 + kApart),
                                       half * power * (1 - kApart)};
        for (const long double target : targets) {
            const ExtendedBits bits = ExtendedBits::Of(target / *x);
            for (int units = -3; units <= 3; ++units) {
                const ExtendedBits near{bits.negative, bits.biasedExponent,
                                        bits.significand + static_cast<std::uint64_t>(static_cast<std::int64_t>(units))};
                ExpectAgreement(text, near.ToValue());
            }
        }
    }
}

// From the smallest product served to the largest: the table's every entry,
// with exponents of one to three digits either way.
TEST_P(QuickProductAgainstFullStepsTest, AnswersAcrossTheServedRange) {
    for (int decade = -111; decade <= 144; ++decade) {
        const long double factor = *TryReadNumber("1e" + std::to_string(decade));
        for (std::string text : {"37", "-73", "1.5", "8.1e2"}) {
            for (char& c : text) c = c == '.' ? GetParam() : c;
            const Compared compared = Compare(text, factor);
            ASSERT_TRUE(compared.quick.has_value()) << text << " x 1e" << decade;
            EXPECT_EQ(compared.quick, compared.full) << text << " x 1e" << decade;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, QuickProductAgainstFullStepsTest, ::testing::Values('.', ','));

}  // namespace
}  // namespace quantivo
