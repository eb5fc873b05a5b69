// The four-digit exponent text, written in words from tables, against a
// plain one written a character at a time: every four digits and every
// exponent, both signs and two separators, and nothing written from the
// twelfth character on.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "number/kernels/exponent4_text.h"

namespace quantivo {
namespace {

std::string PlainText(unsigned kept, int exponent, bool negative, char separator) {
    if (kept == 10000) {  // 9.9995 and up: 1.000 one place higher
        kept = 1000;
        ++exponent;
    }
    const std::string digits = std::to_string(kept);
    std::string text = negative ? "-" : "";
    text += digits[0];
    text += separator;
    text += digits.substr(1);
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    text += std::to_string(exponent < 0 ? -exponent : exponent);
    return text;
}

constexpr char kUntouched = '\x7F';
constexpr std::size_t kBuffer = 32;
constexpr std::size_t kWrittenAtMost = 12;

// The text, or a note of the first byte written past the twelfth.
std::string Written(unsigned kept, int exponent, bool negative, char separator) {
    char out[kBuffer];
    std::memset(out, kUntouched, sizeof out);
    const std::size_t length = WriteExponent4Text(kept, exponent, negative, separator, out);
    for (std::size_t i = kWrittenAtMost; i < kBuffer; ++i) {
        if (out[i] != kUntouched) return "wrote byte " + std::to_string(i);
    }
    return std::string(out, length);
}

struct Form {
    bool negative;
    char separator;
};
constexpr Form kForms[] = {{false, '.'}, {true, '.'}, {false, ','}, {true, ','}};

TEST(Exponent4TextTest, EveryFourDigitsAtTheExponentsWhereTheTextChangesLength) {
    const int exponents[] = {-4999, -1000, -999, -100, -99, -10, -9, -1, 0, 1, 9, 10, 99, 100, 999, 1000, 4998};
    for (const Form form : kForms) {
        for (const int exponent : exponents) {
            for (unsigned kept = 1000; kept <= 10000; ++kept) {
                ASSERT_EQ(Written(kept, exponent, form.negative, form.separator),
                          PlainText(kept, exponent, form.negative, form.separator))
                    << kept << " E" << exponent;
            }
        }
    }
}

TEST(Exponent4TextTest, EveryExponentWithDigitsAndTheirCarry) {
    const unsigned keptValues[] = {1000, 1001, 4321, 9990, 9999, 10000};
    for (const Form form : kForms) {
        for (const unsigned kept : keptValues) {
            for (int exponent = -4999; exponent <= 4999; ++exponent) {
                ASSERT_EQ(Written(kept, exponent, form.negative, form.separator),
                          PlainText(kept, exponent, form.negative, form.separator))
                    << kept << " E" << exponent;
            }
        }
    }
}

}  // namespace
}  // namespace quantivo
