// The Convert operation without a window: the order of its checks, the
// identity cell, the temperature formulas and overflow.

#include <gtest/gtest.h>

#include <cfenv>
#include <string>
#include <string_view>

#include "units/convert.h"
#include "number/decimal_separator.h"
#include "number/errors.h"
#include "number/number_text.h"

namespace quantivo {
namespace {

using Kind = ConvertStatus;

constexpr int kLength = 11;
constexpr int kTemperature = 22;
constexpr int kCelsius = 0, kFarenheit = 1, kKelvin = 2;

class ConvertTest : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator('.'); }
    void TearDown() override { SetDecimalSeparator('.'); }
};

ConvertOutcome Converted(std::string text) { return {Kind::Converted, std::move(text)}; }
ConvertOutcome Refused(Kind kind) { return {kind, {}}; }

TEST_F(ConvertTest, EmptyTextComesFirst) {
    EXPECT_EQ(ConvertText(kLength, 1, 4, ""), Refused(Kind::EmptyText));
    EXPECT_EQ(ConvertText(-1, -1, -1, ""), Refused(Kind::EmptyText));
}

TEST_F(ConvertTest, ABadNumberIsRefusedEvenWithoutACell) {
    for (const char* text : {"   ", "abc", "1,5", "1e5000", "1e4999"}) {
        EXPECT_EQ(ConvertText(kLength, 1, 4, text), Refused(Kind::BadNumber)) << text;
        EXPECT_EQ(ConvertText(-1, 0, 1, text), Refused(Kind::BadNumber)) << text;
    }
}

TEST_F(ConvertTest, SelectionsWithoutACell) {
    const int noCell[][3] = {{-1, 0, 1}, {25, 0, 1}, {kLength, -1, 1}, {kLength, 1, -1},
                             {kLength, 15, 1}, {kTemperature, 0, 3}, {kTemperature, 3, 3}};
    for (const auto& s : noCell) {
        EXPECT_EQ(ConvertText(s[0], s[1], s[2], "5"), Refused(Kind::NoCell)) << s[0] << " " << s[1] << " " << s[2];
    }
}

TEST_F(ConvertTest, TheIdentityCellGivesBackTheTypedText) {
    EXPECT_EQ(ConvertText(kLength, 1, 1, " 2.50 "), Converted(" 2.50 "));
    EXPECT_EQ(ConvertText(kLength, 1, 1, "1e3"), Converted("1e3"));
    EXPECT_EQ(ConvertText(kLength, 1, 1, "-0"), Converted("-0"));
    EXPECT_EQ(ConvertText(kTemperature, 2, 2, "+7."), Converted("+7."));
    EXPECT_EQ(ConvertText(0, 4, 4, "1e4932"), Converted("1e4932"));  // no arithmetic, so no overflow
}

TEST_F(ConvertTest, TemperatureFormulas) {
    struct Case {
        int from, to;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {kCelsius, kFarenheit, "100", "212"},
        {kCelsius, kFarenheit, "37", "98.6"},
        {kCelsius, kFarenheit, "-40", "-40"},
        {kFarenheit, kCelsius, "0", "-17.7777777777778"},
        {kFarenheit, kCelsius, "33", "0.555555555555556"},
        {kKelvin, kFarenheit, "0", "-459.4"},  // the Kelvin offset is 273
        {kKelvin, kCelsius, "273.15", "0.15"},
        {kCelsius, kKelvin, "-273", "0"},
        {kCelsius, kFarenheit, "1e20", "1.8E20"},
        {kCelsius, kKelvin, "1e-5", "273.00001"},
        {kFarenheit, kKelvin, "32", "273"},
        {kFarenheit, kKelvin, "-459.4", "0"},
        {kKelvin, kCelsius, "-0", "-273"},
        {kCelsius, kFarenheit, "-0", "32"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConvertText(kTemperature, c.from, c.to, c.text), Converted(c.shown))
            << c.from << "->" << c.to << " " << c.text;
    }
}

TEST_F(ConvertTest, OverflowLeavesAtTheStepThatOverflows) {
    struct Case {
        int from, to;
        const char* text;
    };
    const Case cases[] = {
        {kCelsius, kFarenheit, "1e4932"},    // x * 9
        {kFarenheit, kCelsius, "1e4932"},    // (x - 32) * 5
        {kKelvin, kFarenheit, "-1e4932"},    // (x - 273) * 9
        {kFarenheit, kKelvin, "-2.4e4931"},  // (x - 32) * 5
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertText(kTemperature, c.from, c.to, c.text), Refused(Kind::Overflow)) << c.text;
    // Adding the offset to the largest values rounds back into range.
    EXPECT_EQ(ConvertText(kTemperature, kCelsius, kKelvin, "1.1e4932"), Converted("1.1E4932"));
}

TEST_F(ConvertTest, TheCommaSeparatorReadsAndWrites) {
    SetDecimalSeparator(',');
    EXPECT_EQ(ConvertText(kTemperature, kCelsius, kFarenheit, "37,5"), Converted("99,5"));
    EXPECT_EQ(ConvertText(kTemperature, kCelsius, kFarenheit, "37.5"), Refused(Kind::BadNumber));
    EXPECT_EQ(ConvertText(kTemperature, kCelsius, kFarenheit, ","), Converted("32"));
}

// A conversion reads its text, and a read leaves no status flag of the
// caller's pending, even where nothing else touches the floating-point unit.
// (Only steps with exact results here: an inexact product raises its own.)
TEST_F(ConvertTest, TheCallersPendingFlagsAreCleared) {
    char buffer[kConvertBufferSize];
    for (const char* text : {"2", "abc", "0", "-0.5e1"}) {
        std::feraiseexcept(FE_INEXACT | FE_OVERFLOW);
        ConvertTextInto(kLength, 1, 4, text, buffer);
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0) << text;
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

// The batch's form, which leaves pending flags alone and reads a text with
// digits lying behind it, converts the same.
TEST_F(ConvertTest, TheBatchFormChangesNoOutcome) {
    struct Case {
        int category, from, to;
        std::string_view text;
    };
    const Case cases[] = {
        {kLength, 1, 4, "2"},          {kLength, 1, 4, " -0.001234e0 "}, {kLength, 1, 1, " 2.50 "},
        {kLength, 1, 4, "1e-4940"},    {kLength, 1, 4, "abc"},           {-1, 0, 1, "5"},
        {0, 0, 1, "1e4931"},           {kTemperature, kCelsius, kFarenheit, "37"},
        {kLength, 1, 4, "123456789012345678901234.5"},
    };
    for (const Case& c : cases) {
        char expected[kConvertBufferSize];
        char got[kConvertBufferSize];
        const ConvertedText a = ConvertTextInto(c.category, c.from, c.to, c.text, expected);
        std::string padded(c.text);
        padded.append(kNumberTextPadding, '7');
        const ConvertedText b = ConvertTextInto(c.category, c.from, c.to,
                                                PaddedText{std::string_view(padded.data(), c.text.size())}, got,
                                                PendingFlags::Leave);
        EXPECT_EQ(a.status, b.status) << c.text;
        EXPECT_EQ(a.text, b.text) << c.text;
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
}  // namespace quantivo
