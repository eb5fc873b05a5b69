#include "number/number_text.h"

#include <cstddef>

#include "number/kernels/digits_that_fit.h"
#include "number/kernels/leading_digits.h"
#include "number/kernels/powers_of_ten/whole_powers_of_ten.h"

// The readings in 16-byte words take SSE2 (the amd64 baseline) and 64-bit
// registers; elsewhere every padded text is read eight digits at a time.
#if defined(__SSE2__) && defined(__x86_64__)
#include "number/kernels/long_number_text.h"
#include "number/kernels/short_number_text.h"
#define QUANTIVO_WORD_READING 1
#endif

namespace quantivo {
namespace {

// Digits from p on, one by one, accumulated into `whole` while it has room;
// the first one without room is remembered in `rest`. Returns where it
// stopped: at the first character that is no digit, or at `rest`.
const char* TakeDigitsThatFit(const char* p, const char* end, std::uint64_t& whole, const char*& rest) {
    for (; p != end; ++p) {
        const auto digit = static_cast<unsigned char>(*p - '0');
        if (digit > 9) return p;
        if (whole > kLargestBeforeDigit) {
            rest = p;
            return p;
        }
        whole = whole * 10 + digit;
    }
    return p;
}

// Digits from p on: accumulated into `whole` while it fits, the first one
// that does not remembered in `rest`. Returns the end of the digits.
const char* TakeDigits(const char* p, const char* end, std::uint64_t& whole, const char*& rest) {
    if (rest == nullptr) {
        p = TakeDigitsThatFit(p, end, whole, rest);
        if (rest == nullptr) return p;
    }
    while (p != end && static_cast<unsigned char>(*p - '0') <= 9) ++p;
    return p;
}

// Whole numbers below this one take eight more digits.
constexpr std::uint64_t kRoomForEightDigits = 100'000'000'000ULL;

// As TakeDigits, eight digits at a time, for a text with eight readable
// bytes behind its end. Inlined, as the short runs of the usual texts need
// it to be: a call costs more than the reading.
[[gnu::always_inline]] inline const char* TakeDigitsEightAtATime(const char* p, const char* end, std::uint64_t& whole,
                                                                 const char*& rest) {
    std::uint64_t value;
    if (rest == nullptr) {
        while (whole < kRoomForEightDigits) {
            const unsigned count = LeadingDigits(p, end - p, value);
            whole = whole * kWholePowersOfTen[count] + value;
            p += count;
            if (count < 8) return p;
        }
        p = TakeDigitsThatFit(p, end, whole, rest);  // the last few that fit
        if (rest == nullptr) return p;
    }
    for (;;) {
        const unsigned count = LeadingDigits(p, end - p, value);
        p += count;
        if (count < 8) return p;
    }
}

// The exponent's digits: taken while the exponent so far is below 500, so
// the largest accepted exponent is 4999; a digit left over is refused by the
// end-of-text check.
const char* TakeExponent(const char* p, const char* end, long long& exponent) {
    for (; p != end && exponent < 500; ++p) {
        const auto digit = static_cast<unsigned char>(*p - '0');
        if (digit > 9) break;
        exponent = exponent * 10 + digit;
    }
    return p;
}

const char* TakeExponentEightAtATime(const char* p, const char* end, long long& exponent) {
    std::uint64_t value;
    const unsigned count = LeadingDigits(p, end - p, value);
    // Up to three digits are all taken (two make at most 99).
    if (count > 3) return TakeExponent(p, end, exponent);
    exponent = static_cast<long long>(value);
    return p + count;
}

template <bool kPadded>
bool Parse(std::string_view text, char separator, NumberText& parsed) {
    const auto takeDigits = [](const char* from, const char* to, std::uint64_t& whole, const char*& rest) {
        if constexpr (kPadded) return TakeDigitsEightAtATime(from, to, whole, rest);
        return TakeDigits(from, to, whole, rest);
    };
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
    p = takeDigits(p, end, whole, rest);
    if (p != end && *p == separator) {
        point = p;
        const char* const fraction = ++p;
        p = takeDigits(p, end, whole, rest);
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
        long long exponent = 0;
        p = kPadded ? TakeExponentEightAtATime(p, end, exponent) : TakeExponent(p, end, exponent);
        parsed.exponent = negativeExponent ? -exponent : exponent;
    }

    while (p != end && *p == ' ') ++p;
    return p == end;
}

}  // namespace

bool ParseNumberText(std::string_view text, char separator, NumberText& parsed) {
    return Parse<false>(text, separator, parsed);
}

bool ParseNumberText(PaddedText text, char separator, NumberText& parsed) {
#ifdef QUANTIVO_WORD_READING
    // Texts of 1 to 32 bytes in words; the texts they leave undecided, and
    // the rest, as before.
    static_assert(kNumberTextPadding >= 16);
    const std::size_t size = text.text.size();
    if (size - 1 < 32) {
        const TextVerdict verdict = size <= 16 ? ParseShortNumberText(text.text.data(), size, separator, parsed)
                                               : ParseLongNumberText(text.text.data(), size, separator, parsed);
        if (verdict != TextVerdict::Undecided) return verdict == TextVerdict::Accepted;
    }
#endif
    return Parse<true>(text.text, separator, parsed);
}

}  // namespace quantivo
