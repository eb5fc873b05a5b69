#include "core/number_text.h"

namespace quantivo {
namespace {

// Whole numbers up to this one take one more digit without leaving 64 bits.
constexpr std::uint64_t kLargestBeforeDigit = (UINT64_MAX - 9) / 10;

// Digits from p on: accumulated into `whole` while it fits, the first one
// that does not remembered in `rest`. Returns the end of the digits.
const char* TakeDigits(const char* p, const char* end, std::uint64_t& whole, const char*& rest) {
    if (rest == nullptr) {
        for (; p != end; ++p) {
            const auto digit = static_cast<unsigned char>(*p - '0');
            if (digit > 9) return p;
            if (whole > kLargestBeforeDigit) {
                rest = p;
                break;
            }
            whole = whole * 10 + digit;
        }
    }
    while (p != end && static_cast<unsigned char>(*p - '0') <= 9) ++p;
    return p;
}

}  // namespace

bool ParseNumberText(std::string_view text, char separator, NumberText& parsed) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && *p == ' ') ++p;
    if (p != end && (*p == '+' || *p == '-')) {
        parsed.negative = *p == '-';
        ++p;
    }

    const char* const mantissa = p;
    const char* point = nullptr;
    std::uint64_t whole = 0;
    const char* rest = nullptr;
    p = TakeDigits(p, end, whole, rest);
    if (p != end && *p == separator) {
        point = p;
        const char* const fraction = ++p;
        p = TakeDigits(p, end, whole, rest);
        parsed.fractionDigits = p - fraction;
    }
    if (p == mantissa) return false;  // a sign, an exponent or blanks with no mantissa
    parsed.digits = std::string_view(mantissa, static_cast<std::size_t>(p - mantissa));
    parsed.leadingWhole = whole;
    parsed.rest = rest;
    if (rest != nullptr) parsed.droppedDigits = (p - rest) - (point != nullptr && point > rest ? 1 : 0);

    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '+' || *p == '-')) {
            negativeExponent = *p == '-';
            ++p;
        }
        // Digits are taken while the exponent so far is below 500, so the
        // largest accepted exponent is 4999; a digit left over is refused by
        // the end-of-text check below.
        long long exponent = 0;
        for (; p != end && exponent < 500; ++p) {
            const auto digit = static_cast<unsigned char>(*p - '0');
            if (digit > 9) break;
            exponent = exponent * 10 + digit;
        }
        parsed.exponent = negativeExponent ? -exponent : exponent;
    }

    while (p != end && *p == ' ') ++p;
    return p == end;
}

}  // namespace quantivo
