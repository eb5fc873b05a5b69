// The parts of a typed number: the whole number of its leading digits and
// the count of digits that did not fit, and the reading eight digits at a
// time, which must split every text exactly as the reading one by one does,
// even with digits lying in memory right behind the text.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "number/number_text.h"

namespace quantivo {
namespace {

struct Parts {
    bool accepted;
    bool negative;
    std::size_t digitsAt, digitsLength;
    long long fractionDigits, exponent;
    std::uint64_t leadingWhole;
    std::ptrdiff_t restAt;  // -1: every digit fitted
    long long droppedDigits;

    bool operator==(const Parts&) const = default;
};

Parts PartsOf(std::string_view text, bool padded, char separator = '.') {
    // The text inside a larger buffer, with digits behind it.
    std::string buffer(text);
    buffer.append(kNumberTextPadding, '7');
    const std::string_view inBuffer(buffer.data(), text.size());
    NumberText parsed;
    const bool accepted = padded ? ParseNumberText(PaddedText{inBuffer}, separator, parsed)
                                 : ParseNumberText(inBuffer, separator, parsed);
    if (!accepted) return {};
    return {true,
            parsed.negative,
            static_cast<std::size_t>(parsed.digits.data() - buffer.data()),
            parsed.digits.size(),
            parsed.fractionDigits,
            parsed.exponent,
            parsed.leadingWhole,
            parsed.rest == nullptr ? -1 : parsed.rest - buffer.data(),
            parsed.droppedDigits};
}

TEST(NumberTextTest, KeepsTheLeadingDigitsThatFitAndCountTheRest) {
    struct Case {
        const char* text;
        std::uint64_t leadingWhole;
        std::ptrdiff_t restAt;
        long long droppedDigits;
    };
    const Case cases[] = {
        {"18446744073709551609", 18446744073709551609ULL, -1, 0},  // twenty digits fit
        {"18446744073709551615", 1844674407370955161ULL, 19, 1},   // 2^64 - 1: the twentieth no longer
        {"99999999999999999999", 9999999999999999999ULL, 19, 1},
        {"1234567890.1234567890123", 12345678901234567890ULL, 21, 3},  // the separator is no digit
        {"123456789012345678901.5e3", 12345678901234567890ULL, 20, 2},
        {"0000000000000000000000012", 12, -1, 0},  // leading zeros take no room
        {" -0.00000000000000000000000000001234567890123456789012 ", 12345678901234567890ULL, 52, 2},
    };
    for (const Case& c : cases) {
        const Parts parts = PartsOf(c.text, false);
        ASSERT_TRUE(parts.accepted) << c.text;
        EXPECT_EQ(parts.leadingWhole, c.leadingWhole) << c.text;
        EXPECT_EQ(parts.restAt, c.restAt) << c.text;
        EXPECT_EQ(parts.droppedDigits, c.droppedDigits) << c.text;
    }
}

TEST(NumberTextTest, EightAtATimeSplitsEveryTextAsOneByOne) {
    const char* const texts[] = {
        "", " ", "-", "+.", ".", "1", "12", "1234567", "12345678", "123456789", "1234567890123456",
        "12345678901234567", "123456789012345678901234567890", "0.5", "-12.5", "12.", ".5", "1.2345678",
        "12345678.12345678", "1234567.1234567890123456789", "99999999999999999999.99999999",
        "1e5", "1E-5", "2.5e+30", "1e", "1e+", "1e499", "1e500", "1e4999", "1e5000", "1e0005", "1e0000000012",
        "1e4999 ", "1e49990", "7E123456789", "1.5e-4999", "  42  ", "4 2", "1,5", "1.5.5", "1e5.5", "--1",
        "00000000000000000000000000000001", "1x", "12345678x", "123456789012345678901234567890x",
        "0.000000000000000000000000000000000000000000000000000001",
    };
    for (const char* text : texts) {
        EXPECT_EQ(PartsOf(text, true), PartsOf(text, false)) << '"' << text << '"';
        EXPECT_EQ(PartsOf(text, true, ','), PartsOf(text, false, ',')) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace quantivo
