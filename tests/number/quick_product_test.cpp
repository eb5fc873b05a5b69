// The four-digit estimate of a product against the full steps (read,
// multiply on the x87, format): where it answers it must give the same
// text, and it must leave to the full steps every result that sits near a
// point where the four digits change, and every text whose steps could
// leave the normal range.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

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

}  // namespace
}  // namespace quantivo
