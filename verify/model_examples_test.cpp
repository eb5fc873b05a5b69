// The MPFR model against the worked examples of the number rules, so that a
// fault shared by the model and the engine cannot hide in the differential
// check.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "verify/convert_model.h"
#include "verify/encoding.h"
#include "verify/format_model.h"
#include "verify/read_model.h"

namespace quantivo::verify {
namespace {

class ModelExamplesTest : public ::testing::Test {
protected:
    // Runs before each test, so a test picked alone by a filter also has the extended range in
    // place.
    void SetUp() override { UseExtendedRange(); }

    static Operand Read(const std::string& text, char separator = '.') {
        const std::optional<Extended> value = ModelReadNumber(text, separator);
        // A non-fatal check, because ASSERT macros cannot be used in a function that returns a
        // value. After a refusal the operand keeps its default value and the caller's loop goes on
        // to the next text.
        EXPECT_TRUE(value) << text;
        Operand operand;
        if (value) operand.value = *value;
        return operand;
    }
};

TEST_F(ModelExamplesTest, ReadsAcceptedTexts) {
    struct Case {
        const char* text;
        long double value;
    };
    // "1e-4999" underflows to +0 and is accepted, since only overflow and invalid operations
    // refuse a text. A bare separator counts as a mantissa worth 0, and an exponent sign without
    // digits means exponent 0.
    const Case cases[] = {
        {" -2.5 ", -2.5L}, {"+5", 5.0L},  {"5.", 5.0L},
        {".5", 0.5L},      {".", 0.0L},   {"1e", 1.0L},
        {"1e+", 1.0L},     {"1E-", 1.0L}, {"0000000000600", 600.0L},
        {"1e-4999", 0.0L},
    };
    // Encodings are compared rather than numbers, so a zero with the wrong sign would fail as
    // well.
    for (const Case& c : cases) EXPECT_EQ(Encode(Read(c.text).value), EncodingOf(c.value)) << c.text;
    // Leading zeros of the exponent are not digits that count (1e600 is not
    // the nearest value to 10^600: three scaling steps round).
    EXPECT_EQ(Encode(Read("1e0600").value), Encode(Read("1e600").value));
    EXPECT_EQ(Encode(Read("1e-000004940").value), Encode(Read("1e-4940").value));
    // No digit is read, so the whole stays +0 and the sign, applied last, makes it -0.
    EXPECT_TRUE(Read("-.").value.IsNegative());
    EXPECT_TRUE(Read("-.").value.IsZero());
}

TEST_F(ModelExamplesTest, RefusesTexts) {
    // "1e5000" is refused by the grammar: after 500 no further digit is taken and the last 0 is
    // left over. "1e4999" parses but overflows when scaled. The 5000 threes overflow while they
    // are accumulated, although the number itself is about a third.
    const std::string refused[] = {"- 5", "5 e3", "\t5", "1,5",    "1 000",  "0x10",     "e5",
                                   "+",   "-",    "",    "1e5000", "1e4999", "1.2e4932", "0." + std::string(5000, '3')};
    for (const std::string& text : refused) EXPECT_FALSE(ModelReadNumber(text, '.')) << text;
    EXPECT_FALSE(ModelReadNumber("1.5", ','));
    EXPECT_EQ(Encode(*ModelReadNumber("1,5", ',')), EncodingOf(1.5L));
}

TEST_F(ModelExamplesTest, ExponentFormatAtFourDigits) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // "6.5625" and "1.0625" pin rounding half up, where ties to even would give 6.562 and 1.062.
    // "1e-4940" is below the smallest normal value, about 3.36E-4932, and therefore shows as zero.
    const Case cases[] = {
        {"6.562", "6.562E+0"},      {"1", "1.000E+0"},      {"0", "0.000E+0"},      {"-0", "0.000E+0"},
        {"-0.001234", "-1.234E-3"}, {"1e28", "1.000E+28"},  {"123456", "1.235E+5"}, {"9.9996", "1.000E+1"},
        {"1e4928", "1.000E+4928"},  {"6.5625", "6.563E+0"}, {"1.0625", "1.063E+0"}, {"1e-4940", "0.000E+0"},
    };
    for (const Case& c : cases) EXPECT_EQ(ModelFormatExponent(Read(c.typed), 4, '.'), c.shown) << c.typed;
    EXPECT_EQ(ModelFormatExponent(Read("6.5625"), 4, ','), "6,563E+0");
}

TEST_F(ModelExamplesTest, GeneralFormatAtFifteenDigits) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // "1e14" fills exactly 15 places and stays plain. "999999999999999.9" carries through all 15
    // nines, which moves its exponent past the limit and turns it scientific.
    const Case cases[] = {
        {"212", "212"},
        {"0.0001", "0.0001"},
        {"0.000123", "0.000123"},
        {"0.00001", "1E-5"},
        {"1e14", "100000000000000"},
        {"999999999999999.9", "1E15"},
        {"1.8e20", "1.8E20"},
        {"123456789012345678", "1.23456789012346E17"},
        {"0", "0"},
        {"1e-4940", "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(ModelFormatGeneral(Read(c.typed), 15, '.'), c.shown) << c.typed;
}

TEST_F(ModelExamplesTest, Conversions) {
    const auto factor = [](long double k) { return ModelCell{ModelCell::Kind::Factor, 0, 0, k}; };
    // The numbers index scales: going by the cases, 0 to 1 is Celsius to Fahrenheit, and scale 2
    // lies 273, not 273.15, above scale 0.
    const auto temperature = [](int from, int to) { return ModelCell{ModelCell::Kind::Temperature, from, to, 0.0L}; };
    struct Case {
        ModelCell cell;
        const char* typed;
        const char* shown;
    };
    // Factor cells show four digits in exponent format and temperature cells use the general
    // format. Identity cells return the text untouched, blanks and "-0" included. For 0.546875 the
    // product is exactly 6.5625, again a half that rounds up.
    const Case cases[] = {
        {factor(3.281L), "2", "6.562E+0"},
        {factor(12.0L), "0.546875", "6.563E+0"},
        {factor(12.0L), "-0", "0.000E+0"},
        {factor(12.0L), ".", "0.000E+0"},
        {factor(1e28L), "1e4900", "1.000E+4928"},
        {factor(0.0001L), "1e-4930", "0.000E+0"},
        {ModelCell{ModelCell::Kind::Identity}, " 2.50 ", " 2.50 "},
        {ModelCell{ModelCell::Kind::Identity}, "-0", "-0"},
        {temperature(0, 1), "100", "212"},
        {temperature(0, 1), "37", "98.6"},
        {temperature(0, 1), "-40", "-40"},
        {temperature(1, 0), "0", "-17.7777777777778"},
        {temperature(1, 0), "33", "0.555555555555556"},
        {temperature(2, 1), "0", "-459.4"},
        {temperature(2, 0), "273.15", "0.15"},
        {temperature(0, 2), "-273", "0"},
        {temperature(0, 1), "1e20", "1.8E20"},
        {temperature(0, 2), "1e-5", "273.00001"},
    };
    for (const Case& c : cases) {
        const ModelOutcome outcome = ModelConvertText(c.cell, c.typed, '.');
        EXPECT_EQ(outcome.kind, ModelOutcome::Kind::Converted) << c.typed;
        EXPECT_EQ(outcome.text, c.shown) << c.typed;
    }
    EXPECT_EQ(ModelConvertText(factor(1e28L), "1e4931", '.').kind, ModelOutcome::Kind::Overflow);
    EXPECT_EQ(ModelConvertText(factor(2.0L), "", '.').kind, ModelOutcome::Kind::EmptyText);
    // The same empty cell gives BadNumber for "abc" and NoCell for "5", so the text is judged
    // before the cell.
    EXPECT_EQ(ModelConvertText(ModelCell{}, "abc", '.').kind, ModelOutcome::Kind::BadNumber);
    EXPECT_EQ(ModelConvertText(ModelCell{}, "5", '.').kind, ModelOutcome::Kind::NoCell);
}

TEST_F(ModelExamplesTest, OddEncodings) {
    // As the floating-point unit takes them as operands.
    const Encoding unnormal{false, 16383, std::uint64_t{1} << 62};
    const Encoding pseudoInfinity{false, 0x7FFF, 0};
    // Exponent field 0 with the top significand bit set is worth 2^-16382, the same as the
    // smallest normal value, so it still prints digits. The unnormal lacks that top bit under a
    // non-zero exponent and counts as NaN.
    const Encoding pseudoDenormal{false, 0, std::uint64_t{1} << 63};
    const Encoding infinity{true, 0x7FFF, std::uint64_t{1} << 63};
    EXPECT_EQ(ModelFormatExponent(Decode(unnormal), 4, '.'), "NAN");
    EXPECT_EQ(ModelFormatGeneral(Decode(pseudoInfinity), 15, '.'), "NAN");
    EXPECT_EQ(ModelFormatExponent(Decode(pseudoDenormal), 4, '.'), "3.362E-4932");
    EXPECT_EQ(ModelFormatGeneral(Decode(infinity), 15, '.'), "INF");
}

}  // namespace
}  // namespace quantivo::verify
