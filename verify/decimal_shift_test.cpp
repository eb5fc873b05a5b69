// Units typed with SI prefixes and as decimal units against the exact rule,
// computed by the MPFR model: a prefix on FROM moves the decimal point of
// the typed text, which the model then reads by the number rules; a prefix
// on TO moves the decimal exponent of the model's result for the
// catalogue's unit. A unit into itself with another prefix converts as by
// a factor of exactly 1.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "number/errors.h"
#include "units/catalogue.h"
#include "units/convert.h"
#include "units/names/resolution.h"
#include "verify/convert_model.h"

namespace quantivo::verify {
namespace {

// The typed text with its decimal point moved by `shift` places, as one
// would do it by hand: within its digits, with zeros in front where it
// moves past the first, and into the exponent where it moves past the
// last. The digits stay the same, so the number rules accumulate the same
// whole number and only the power of ten changes. Empty when the exponent
// would leave what the grammar takes.
std::string MovePoint(std::string_view text, int shift) {
    std::size_t p = 0;
    while (p < text.size() && text[p] == ' ') ++p;
    std::string head(text.substr(0, p));
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) head += text[p++];
    std::string whole, fraction;
    bool point = false;
    for (; p < text.size() && ((text[p] >= '0' && text[p] <= '9') || text[p] == '.'); ++p) {
        if (text[p] == '.') {
            point = true;
        } else {
            (point ? fraction : whole) += text[p];
        }
    }
    long long exponent = 0;
    bool hasExponent = false;
    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
        hasExponent = true;
        ++p;
        bool negative = false;
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
        for (; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p) exponent = exponent * 10 + (text[p] - '0');
        if (negative) exponent = -exponent;
    }
    const std::string tail(text.substr(p));  // the blanks behind
    if (shift < 0) {
        const auto left = static_cast<std::size_t>(-shift);
        if (left > whole.size()) whole.insert(0, left - whole.size(), '0');
        fraction.insert(0, whole.substr(whole.size() - left));
        whole.resize(whole.size() - left);
    } else {
        const auto right = static_cast<std::size_t>(shift);
        const std::size_t within = std::min(right, fraction.size());
        whole += fraction.substr(0, within);
        fraction.erase(0, within);
        exponent += static_cast<long long>(right - within);
        hasExponent = hasExponent || right > within;
    }
    if (exponent > 4999 || exponent < -4999) return "";
    std::string moved = head + whole + "." + fraction;
    if (hasExponent) moved += "e" + std::to_string(exponent);
    return moved + tail;
}

// An exponent-format result with its exponent lowered by `shift`; a zero
// stays as it is.
std::string MoveExponent(const std::string& result, int shift) {
    const std::size_t e = result.find('E');
    if (shift == 0 || e == std::string::npos || result[0] == '0') return result;
    const long long exponent = std::stoll(result.substr(e + 1)) - shift;
    return result.substr(0, e + 1) + (exponent < 0 ? "-" : "+") + std::to_string(exponent < 0 ? -exponent : exponent);
}

ModelOutcome Expected(const UnitReading& from, const UnitReading& to, const std::string& text) {
    const Category& category = Categories()[static_cast<std::size_t>(from.category)];
    ModelCell cell;
    if (from.unit == to.unit && from.shift == to.shift) {
        // The typed text as it is, once it reads as a number with its point moved.
        cell.kind = ModelCell::Kind::Identity;
        ModelOutcome outcome = ModelConvertText(cell, MovePoint(text, from.shift), '.');
        if (outcome.kind == ModelOutcome::Kind::Converted) outcome.text = text;
        return outcome;
    }
    cell.kind = ModelCell::Kind::Factor;
    cell.factor = from.unit == to.unit ? 1.0L : category.factors->FactorAt(from.unit, to.unit);
    ModelOutcome outcome = ModelConvertText(cell, MovePoint(text, from.shift), '.');
    if (outcome.kind == ModelOutcome::Kind::Converted) outcome.text = MoveExponent(outcome.text, to.shift);
    return outcome;
}

ModelOutcome Engine(const UnitReading& from, const UnitReading& to, const std::string& text) {
    using Kind = ConvertStatus;
    const ConvertOutcome outcome =
        ConvertText(from.category, from.unit, to.unit, DecimalShifts{from.shift, to.shift}, text);
    switch (outcome.status) {
        case Kind::EmptyText:
            return {ModelOutcome::Kind::EmptyText, {}};
        case Kind::BadNumber:
            return {ModelOutcome::Kind::BadNumber, {}};
        case Kind::NoCell:
            return {ModelOutcome::Kind::NoCell, {}};
        case Kind::Converted:
            return {ModelOutcome::Kind::Converted, outcome.text};
        case Kind::Overflow:
            break;
    }
    return {ModelOutcome::Kind::Overflow, {}};
}

class DecimalShiftTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseExtendedRange();
        SetDecimalSeparator('.');
    }
};

TEST_F(DecimalShiftTest, MovingThePointKeepsTheDigits) {
    EXPECT_EQ(MovePoint("1.5", -3), ".0015");
    EXPECT_EQ(MovePoint(" -25 ", -1), " -2.5 ");
    EXPECT_EQ(MovePoint("1.25e7", 1), "12.5e7");
    EXPECT_EQ(MovePoint("1.5", 3), "15.e2");
    EXPECT_EQ(MovePoint("2e-4998", -3), ".002e-4998");
    EXPECT_EQ(MovePoint("1e4998", 3), "");
    EXPECT_EQ(MoveExponent("-3.048E-1", -3), "-3.048E+2");
    EXPECT_EQ(MoveExponent("0.000E+0", 30), "0.000E+0");
}

// The texts each pair is tried with: halves that round up, carries, long
// mantissas, zeros and signs, the separator alone, exponents that a shift
// takes to the edges of the range (overflow, denormals).
const char* const kTexts[] = {
    "1",      "2.5",     " 7 ",  "-0.001234", "6.5625", "1.0625",   "9.9995",    "99995",
    "0.5e10", "-0",      ".",    "1e",        "5.",     "123456789012345678901234567890",
    "0.000000000000000000001234567890123456789", "1e4000", "1e-4000", "3.3e4900", "1.2e-4900",
    "1e4931", "1e4929",  "1e-4931", "4.7e-4940", "8e4932", "1.18e4932",
};

TEST_F(DecimalShiftTest, EveryPrefixedUnitAgainstTheModel) {
    std::size_t compared = 0;
    for (const PrefixedSpelling& spelling : AllPrefixedSpellings()) {
        if (!spelling.symbol) continue;  // the names give the same readings again
        const UnitReading from = spelling.reading;
        const Category& category = Categories()[static_cast<std::size_t>(from.category)];
        std::vector<UnitReading> targets;
        for (int u = 0; u < category.UnitCount(); ++u) targets.push_back({from.category, u, 0, false});
        targets.push_back(from);                                         // itself
        targets.push_back({from.category, from.unit, from.shift - 7, true});  // itself, another prefix
        for (const UnitReading& to : targets) {
            for (const char* text : kTexts) {
                const std::string typed = text;
                if (MovePoint(typed, from.shift).empty()) continue;
                const ModelOutcome expected = Expected(from, to, typed);
                const ModelOutcome engine = Engine(from, to, typed);
                EXPECT_EQ(engine.kind, expected.kind) << spelling.text << " -> " << to.unit << " e" << to.shift << ": " << typed;
                EXPECT_EQ(engine.text, expected.text) << spelling.text << " -> " << to.unit << " e" << to.shift << ": " << typed;
                ++compared;
                // Both ways: the prefixed unit as TO.
                const ModelOutcome back = Expected(to, from, typed);
                if (!MovePoint(typed, to.shift).empty()) {
                    EXPECT_EQ(Engine(to, from, typed).text, back.text) << to.unit << " -> " << spelling.text << ": " << typed;
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 100000u);
}

// Where the moved exponent leaves what the grammar takes, the value it
// stands for decides, as the power-of-ten step gives it.
TEST_F(DecimalShiftTest, ExponentsMovedBeyondTheGrammar) {
    const UnitReading metre{11, 1, 0, false};
    const UnitReading millimetre{11, 1, -3, true};
    const UnitReading kilometre{11, 1, 3, true};  // as a prefix on the Meter
    const UnitReading foot{11, 4, 0, false};
    // 1e-4998 mm is 1e-5001 m: far below the denormals, so zero.
    EXPECT_EQ(Engine(millimetre, metre, "1e-4998").text, "0.000E+0");
    // 1e4998 km is 1e5001 m: beyond the range, refused as a number.
    EXPECT_EQ(Engine(kilometre, foot, "1e4998").kind, ModelOutcome::Kind::BadNumber);
    // A zero stays zero at any exponent.
    EXPECT_EQ(Engine(kilometre, foot, "0e4999").text, "0.000E+0");
    // Digits after the point bring it back: 0.(70 zeros)1e4998 km is 1e4927
    // km, 1e4930 m, though e5001 is no exponent the grammar takes.
    EXPECT_EQ(Engine(kilometre, metre, "0." + std::string(70, '0') + "1e4998").text, "1.000E+4930");
    // The product overflows after a shift that the reading survived.
    EXPECT_EQ(Engine(kilometre, foot, "1e4929").kind, ModelOutcome::Kind::Overflow);
    // On TO, the exponent is text: it may pass the extended range.
    EXPECT_EQ(Engine(metre, {11, 1, -30, true}, "1e4932").text, "1.000E+4962");
}

}  // namespace
}  // namespace quantivo::verify
