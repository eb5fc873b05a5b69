#pragma once

// A typed number of up to 16 bytes read as one 16-byte word: its digits
// found by one comparison, its shape in the class masks, its mantissa's
// digits combined in the vector unit.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "number/kernels/digit_vectors.h"
#include "number/kernels/number_text_shape.h"
#include "number/number_text.h"

namespace quantivo {

// ParseNumberText for a text of at most 16 bytes followed by 16 readable
// bytes, in the shapes FindNumberShape reads, with an optional leading
// minus; Undecided for the others, which the caller reads in full.
[[gnu::always_inline]] inline TextVerdict ParseShortNumberText(const char* p, std::size_t size, char separator,
                                                               NumberText& parsed) {
    namespace dv = digit_vectors;
    if (!TakesSeparatorInPlace(separator)) return TextVerdict::Undecided;
    const bool negative = p[0] == '-';
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const dv::DigitBytes digits = dv::ClassifyDigits(bytes);
    NumberShape shape;
    const TextVerdict verdict = FindNumberShape(p, size, negative, dv::Mask(digits.isDigit),
                                                dv::Mask(dv::IsByte(bytes, separator)), shape);
    if (verdict != TextVerdict::Accepted) return verdict;

    // The mantissa's digits together, the fraction's moved one place down
    // over the separator, all else zero: their value times 10^(16 - end).
    const __m128i digitValues = _mm_and_si128(digits.values, digits.isDigit);
    const __m128i together = dv::DropByteAt(digitValues, _mm_srli_si128(digitValues, 1), shape.pointAt);
    const __m128i mantissa = _mm_and_si128(together, dv::LeadingBytes(shape.digitsEnd));
    const __m128i fours = dv::FourDigitGroups(mantissa);
    const std::uint64_t placed =
        dv::SixteenDigits(static_cast<std::uint64_t>(_mm_cvtsi128_si64(dv::EightDigitGroups(fours, fours))));

    const std::size_t mantissaAt = negative ? 1 : 0;
    parsed.negative = negative;
    parsed.digits = std::string_view(p + mantissaAt, shape.mantissaEnd - mantissaAt);
    parsed.fractionDigits = static_cast<long long>(shape.digitsEnd - shape.pointAt);
    parsed.exponent = shape.exponent;
    parsed.leadingWhole = dv::DivideExactlyByPowerOfTen(placed, 16 - shape.digitsEnd);
    parsed.rest = nullptr;
    return TextVerdict::Accepted;
}

}  // namespace quantivo
