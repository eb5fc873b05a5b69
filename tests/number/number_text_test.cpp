// The parts of a typed number: the whole number of its leading digits and
// the count of digits that did not fit, and the padded reading (a short
// text as one 16-byte word, a long one eight digits at a time), which must
// split every text exactly as the reading one by one does, whatever lies in
// memory right behind the text.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "number/number_text.h"
#include "testing/splitmix64.h"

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

// `behind` is repeated over the padding; by default digits, which a
// reading that ran past the end would take.
Parts PartsOf(std::string_view text, bool padded, char separator = '.', std::string_view behind = "7") {
    // The text inside a buffer of exactly its size and the padding, so that
    // a read beyond them leaves the allocation (which the sanitizer build
    // reports).
    std::vector<char> buffer(text.size() + kNumberTextPadding);
    std::copy(text.begin(), text.end(), buffer.begin());
    for (std::size_t i = 0; i < kNumberTextPadding; ++i) buffer[text.size() + i] = behind[i % behind.size()];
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

// What a reading in words looks at behind the text: each of the characters
// the grammar knows, and a NUL.
constexpr std::string_view kBehind[] = {"7", ".", ",", "e", "E", "-", "+", " ", std::string_view("\0", 1), "5e-.,"};

TEST(NumberTextTest, TextsReadInWordsSplitAsOneByOneWhateverLiesBehindThem) {
    const char* const texts[] = {
        // A separator at either end, or alone, with and without a sign.
        ".", "-.", "+.", ".5", "5.", "-5.", "-.5", "+.5", "..5", "5..", "5.5.5", ".e5", "5.e5", "-.e-5",
        // A sign, an exponent or blanks with no mantissa.
        "", " ", "   ", "-", "+", "--5", "-+5", "+-5", "e", "E5", "-e5", "e-5", " e5",
        // An 'e' without digits, with a sign, twice, or after a separator.
        "5e", "5E", "5e-", "5e+", "5E-", "5e--5", "5e-+5", "5e5e5", "5e5.5", "5e5-", "5-", "5-5", "5+5",
        // Exponent digits of every count, leading zeros included, about the
        // largest taken (4999) and the first refused.
        "1e0", "1e00", "1e000", "1e0000", "1e00000", "1e000000", "1e0000000007", "1e00000000000007",
        "1e4", "1e49", "1e499", "1e500", "1e4999", "1e5000", "1e5001", "1e9999", "1e49999", "1e04999",
        "1e05000", "1e004999", "1e-4999", "1e-5000", "1e-04999", "-1.5E-0030", "1e+4999", "1e+5000",
        // Blanks before, inside and behind.
        " 5", "5 ", " 5 ", "5 5", "- 5", " -5", "5 e5", "5e 5", "5e- 5", "5. 5", "5 .5", "  -5.5e-5  ",
        "1e4999 ", "1e5000 ", "5\t", "\t5",
        // 15, 16 and 17 bytes: the last that fit in one word and the first that do not.
        "123456789012345", "1234567890123456", "12345678901234567", "999999999999999", "9999999999999999",
        "-12345678901234", "-123456789012345", "-1234567890123456", "1234567.89012345", "123456789012345.",
        ".123456789012345", ".1234567890123456", "1.2345678901e-45", "1.23456789012e-45", "12345678901234e5",
        "0000000000000001", "0000000000000000", "-0.0000000000001", "000000000000000e0", "1e000000000000",
        // Characters outside the grammar.
        "5x", "x5", "0x10", "1,5", "1'5", "5%", "\xff" "5", "5\xff", "١٢",
        // The usual shapes.
        "0", "7", "42", "796", "-658.755014", "0.6938", "0.50", "8E-4", "9.690e3", "5.69E-23", "7.43e-18", "1E28",
        // Long texts: 19, 20 and 21 digits about the largest 64 bits take
        // a 20th digit behind (1844674407370955160), the separator before,
        // inside and behind them and at the second word's first byte; 32
        // bytes, the last read in two words, and 33.
        "1234567890123456789", "12345678901234567890", "123456789012345678901", "99999999999999999999",
        "18446744073709551609", "18446744073709551615", "18446744073709551606", "18446744073709551605.9",
        "1844674407370955160.99", "1844674407370955161.09", "-1844674407370955160.91", "184467440737095516.09",
        "1844674407370955161e-12", "18446744073709551609e4999", "18446744073709551619E-0045", "1.8446744073709551615",
        ".18446744073709551615", "18446744073709551615.", "1234567890123456.7890123", "123456789012345.67890123",
        "1234567890123456789.0123", "12345678901234567890.123", "123456789012345678901.23", "1234567890.123456789012345",
        "12345678901234567890123456789012", "1234567890123456789012345678901.", "-1234567890123456789012345678901",
        "1.234567890123456789012345678e-45", "123456789012345678901234567890123", "-12345678901234567890.1234567890",
        "12345678901234567", "1234567890123456.7", "-1234567890123456.7", "12345678901.2345e-4", "1234567.8901234e+4",
        // Leading zeros, which a long text's word reading leaves to the reading in full.
        "00000000000000000001234", "0.000000000000000000012345", "-0000000000000000000.000", "01234567890123456789",
        "0000000000000000000000000000001e5", ".0000000000000000000000000000001",
        // Long texts outside the grammar.
        "12345678901234567890x", "1234567890123456 7890", "123456789012345678e5e5", "1234567890123456789.0.1",
        "12345678901234567890e", "12345678901234567890e-", "123456789012345678901234567890e12345",
    };
    for (const char* text : texts) {
        for (const std::string_view behind : kBehind) {
            for (const char separator : {'.', ','}) {
                // The text as written, and with its full stops as commas.
                std::string spelled(text);
                for (int pass = 0; pass < 2; ++pass) {
                    EXPECT_EQ(PartsOf(spelled, true, separator, behind), PartsOf(spelled, false, separator, behind))
                        << '"' << spelled << "\" with separator '" << separator << "', behind: \"" << behind << '"';
                    for (char& c : spelled) c = c == '.' ? ',' : c;
                }
            }
        }
    }
}

// A text of the grammar's pieces, each there or not, of every length around
// the word's: blanks, a sign, digits, a separator, digits, an exponent
// with a sign and up to six digits, blanks; now and then a piece replaced by
// some other character of the grammar or outside it.
std::string GrammarText(test_support::SplitMix64& draw, char separator) {
    constexpr std::string_view kAny = "0123456789.,eE+- x";
    const auto digits = [&](std::string& out, unsigned most) {
        for (unsigned n = draw.Below(most + 1); n > 0; --n) out.push_back(static_cast<char>('0' + draw.Below(10)));
    };
    std::string text;
    if (draw.Below(8) == 0) text.append(1 + draw.Below(2), ' ');
    if (draw.Below(4) == 0) text.push_back(draw.Below(4) == 0 ? '+' : '-');
    // Now and then the leading digits of the largest number that takes a
    // 20th digit behind it, changed in its last places.
    if (draw.Below(8) == 0) text += std::string_view("1844674407370955160").substr(0, 16 + draw.Below(4));
    digits(text, draw.Below(3) == 0 ? 20 : 4);
    if (draw.Below(2) == 0) {
        text.push_back(separator);
        digits(text, draw.Below(3) == 0 ? 16 : 7);
    }
    if (draw.Below(3) == 0) {
        text.push_back(draw.Below(2) == 0 ? 'e' : 'E');
        if (draw.Below(2) == 0) text.push_back(draw.Below(4) == 0 ? '+' : '-');
        if (draw.Below(4) == 0) text.append(draw.Below(4), '0');
        digits(text, 4);
    }
    if (draw.Below(8) == 0) text.append(1 + draw.Below(2), ' ');
    if (!text.empty() && draw.Below(6) == 0) text[draw.Below(text.size())] = kAny[draw.Below(kAny.size())];
    return text;
}

TEST(NumberTextTest, GeneratedTextsSplitAsOneByOne) {
    test_support::SplitMix64 draw(20240601);
    // The usual separators, and some that the grammar's other characters
    // could be taken for.
    constexpr char kSeparators[] = {'.', ',', '.', ',', ' ', '+', '-', 'e', 'E', '5', '\0', '\''};
    constexpr std::string_view kBehindBytes = "0123456789.,eE+- \n";
    int mismatches = 0;  // enough to show a fault, not thousands of lines of it
    for (int i = 0; i < 300000 && mismatches < 20; ++i) {
        const char separator = kSeparators[draw.Below(sizeof kSeparators)];
        const std::string text = GrammarText(draw, separator);
        std::string behind;
        for (std::size_t k = 0; k < kNumberTextPadding; ++k)
            behind.push_back(kBehindBytes[draw.Below(kBehindBytes.size())]);
        const Parts padded = PartsOf(text, true, separator, behind);
        const Parts plain = PartsOf(text, false, separator, behind);
        if (padded != plain) ++mismatches;
        EXPECT_EQ(padded, plain) << '"' << text << "\" with separator '" << separator << "', behind: \"" << behind
                                 << '"';
    }
}

}  // namespace
}  // namespace quantivo
