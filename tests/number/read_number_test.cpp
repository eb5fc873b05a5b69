// Reading typed numbers: the grammar, the digit-by-digit value, the
// exponent digit rule, separators and the floating-point state left behind.

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>

#include "number/decimal_separator.h"
#include "number/errors.h"
#include "number/kernels/fpu_scope.h"
#include "number/number.h"
#include "testing/hex_float.h"

namespace quantivo {
namespace {

class ReadNumberTest : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator('.'); }
    void TearDown() override { SetDecimalSeparator('.'); }
};

struct Accepted {
    const char* text;
    long double value;
};

// Each of these reads as an exactly known value: the digits and the
// powers of ten involved are all exact in extended precision.
const Accepted kAccepted[] = {
    {" -2.5 ", -2.5L},
    {"+5", 5.0L},
    {"5.", 5.0L},
    {".5", 0.5L},
    {".", 0.0L},
    {"1e", 1.0L},         // exponent digits may be missing
    {"1e+", 1.0L},
    {"1E-", 1.0L},
    {"0000000000600", 600.0L},
    {"1e-4999", 0.0L},    // far below the denormals
    {"   7   ", 7.0L},
    {"12.5e1", 125.0L},
    {"1e0027", 1e27L},    // leading zeros in the exponent
    {"0.000", 0.0L},
};

TEST_F(ReadNumberTest, AcceptsTheGrammarWithItsValues) {
    for (const Accepted& c : kAccepted) {
        const std::optional<long double> value = TryReadNumber(c.text);
        ASSERT_TRUE(value.has_value()) << "'" << c.text << "'";
        EXPECT_EQ(HexFloat(*value), HexFloat(c.value)) << "'" << c.text << "'";
    }
}

TEST_F(ReadNumberTest, KeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(ReadNumber("-0")));
    EXPECT_TRUE(std::signbit(ReadNumber("-.")));
    EXPECT_TRUE(std::signbit(ReadNumber("-0e-4999")));
    EXPECT_FALSE(std::signbit(ReadNumber("0")));
}

TEST_F(ReadNumberTest, RefusesTextsOutsideTheGrammar) {
    const char* const refused[] = {
        "",        " ",      "- 5",  "5 e3",   "\t5",   "5\t",  "1,5",  "1 000", "0x10", "e5",
        "+",       "-",      "+-5",  "--5",    "5-",    "1e5e", "1.2.3", "1e 5", "1 e5", "1e+-5",
        "\xef\xbc\x95",  // a fullwidth digit five
        "5\xc2\xa0",     // a non-breaking space after the number
        "5\n",     "inf",    "nan",  "1e-5.",
    };
    for (const char* text : refused) EXPECT_FALSE(TryReadNumber(text).has_value()) << "'" << text << "'";
}

TEST_F(ReadNumberTest, ExponentDigitsStopOnceTheExponentReaches500) {
    EXPECT_TRUE(TryReadNumber("1e499").has_value());
    EXPECT_TRUE(TryReadNumber("1e0600").has_value());
    EXPECT_TRUE(TryReadNumber("1e4932").has_value());
    EXPECT_TRUE(TryReadNumber("1e-4999").has_value());
    EXPECT_TRUE(TryReadNumber("0e4999").has_value());  // 0 scaled stays 0
    // 500 is reached at the third digit; a fourth digit is left over.
    EXPECT_FALSE(TryReadNumber("1e5000").has_value());
    EXPECT_FALSE(TryReadNumber("1e-5000").has_value());
    EXPECT_FALSE(TryReadNumber("0e5000").has_value());
}

TEST_F(ReadNumberTest, RefusesOverflow) {
    EXPECT_FALSE(TryReadNumber("1e4999").has_value());
    EXPECT_FALSE(TryReadNumber("1.2e4932").has_value());
    // Every digit enters the whole number, so a long mantissa overflows
    // even where the separator would bring the value back into range.
    EXPECT_FALSE(TryReadNumber("0." + std::string(5000, '3')).has_value());
    EXPECT_FALSE(TryReadNumber(std::string(4934, '9') + "e-4900").has_value());
    EXPECT_TRUE(TryReadNumber(std::string(4932, '9') + "e-4900").has_value());
}

TEST_F(ReadNumberTest, ReadsLargeAndTinyValuesCloseToTheirDecimal) {
    // Not bit-exact expectations: up to three roundings are allowed here.
    EXPECT_NEAR(static_cast<double>(ReadNumber("1e4932") / 1e4932L), 1.0, 1e-17);
    EXPECT_NEAR(static_cast<double>(ReadNumber("1e600") / 1e600L), 1.0, 1e-17);
    EXPECT_NEAR(static_cast<double>(ReadNumber("3.5e-4930") / 3.5e-4930L), 1.0, 1e-17);
    const long double denormal = ReadNumber("1e-4940");
    EXPECT_GT(denormal, 0.0L);
    EXPECT_LT(denormal, 3.3621e-4932L);
}

TEST_F(ReadNumberTest, TheRefusalNamesTheText) {
    try {
        ReadNumber("12a");
        FAIL() << "no refusal";
    } catch (const EConvertError& refusal) {
        EXPECT_STREQ(refusal.what(), "'12a' is not a valid floating point value");
    }
}

TEST_F(ReadNumberTest, TheCommaSeparatorReplacesTheFullStop) {
    SetDecimalSeparator(',');
    EXPECT_EQ(ReadNumber("1,5"), 1.5L);
    EXPECT_EQ(ReadNumber(",25"), 0.25L);
    EXPECT_FALSE(TryReadNumber("1.5").has_value());
}

TEST_F(ReadNumberTest, LongTextsAreReadWhole) {
    // A million zeros before a 1, and a million blanks around it.
    EXPECT_EQ(ReadNumber(std::string(1'000'000, '0') + "1"), 1.0L);
    EXPECT_EQ(ReadNumber(std::string(1'000'000, ' ') + "2" + std::string(1'000'000, ' ')), 2.0L);
    EXPECT_EQ(ReadNumber("0." + std::string(6000, '0') + "1"), 0.0L);  // 10^-6001 scales to 0
}

TEST_F(ReadNumberTest, LongTextsAreRefusedWhole) {
    // A fault at the very end of a million characters still refuses the
    // text, and a million digits overflow rather than saturate.
    EXPECT_FALSE(TryReadNumber(std::string(1'000'000, '5') + "x").has_value());
    EXPECT_FALSE(TryReadNumber(std::string(1'000'000, ' ')).has_value());
    EXPECT_FALSE(TryReadNumber(std::string(1'000'000, ' ') + "- 5").has_value());
    EXPECT_FALSE(TryReadNumber(std::string(1'000'000, '9')).has_value());
    EXPECT_FALSE(TryReadNumber("1." + std::string(1'000'000, '0')).has_value());  // N = 10^1000000
}

// The x87 control word and status flags around a read.
TEST_F(ReadNumberTest, RestoresTheCallersControlWordAndClearsTheFlags) {
    const unsigned short original = X87ControlWord();
    // Round upward with a 53-bit significand: a read must still round to
    // nearest with 64 bits, and give this setting back.
    constexpr unsigned short kUpward53Bit = 0x0A7F;
    LoadX87ControlWord(kUpward53Bit);
    std::feraiseexcept(FE_INEXACT | FE_UNDERFLOW);
    const long double tenth = ReadNumber("0.1");
    const unsigned short after = X87ControlWord();
    const int flags = std::fetestexcept(FE_ALL_EXCEPT);
    LoadX87ControlWord(original);
    EXPECT_EQ(after, kUpward53Bit);
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(HexFloat(tenth), HexFloat(0.1L));  // 1 / 10, rounded to nearest

    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_FALSE(TryReadNumber("1e4999").has_value());
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0) << "an overflow flag was left set";
}

TEST_F(ReadNumberTest, ARefusalByTheGrammarAlsoClearsTheFlags) {
    // Refused before any arithmetic: the caller's pending flags must not
    // survive the call either.
    for (const char* text : {"abc", "- 5", "1e5000", "1,5"}) {
        std::feraiseexcept(FE_INEXACT | FE_UNDERFLOW);
        EXPECT_FALSE(TryReadNumber(text).has_value()) << text;
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0) << text;
    }
}

}  // namespace
}  // namespace quantivo
