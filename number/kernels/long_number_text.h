#pragma once

// A typed number of 17 to 32 bytes read as two 16-byte words: as a short
// one (behind its minus, which it reads first: these texts are rarer), and
// with the leading digits that fit in 64 bits taken from the first 20 of
// its mantissa, the rest counted.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "number/kernels/digit_vectors.h"
#include "number/kernels/digits_that_fit.h"
#include "number/kernels/number_text_shape.h"
#include "number/kernels/powers_of_ten/whole_powers_of_ten.h"
#include "number/number_text.h"

namespace quantivo {

namespace long_text {

// From a leading digit other than 0, the first 19 digits always fit (the
// 18 before the last make less than kLargestBeforeDigit), the 20th behind
// some of them, the 21st never (20 make at least 10^19).
constexpr std::size_t kDigitsThatFit = 19;
static_assert(kWholePowersOfTen[kDigitsThatFit - 1] - 1 <= kLargestBeforeDigit);
static_assert(kWholePowersOfTen[kDigitsThatFit] > kLargestBeforeDigit);

}  // namespace long_text

// ParseNumberText for a text of 17 to 32 bytes followed by 16 readable
// bytes, in the shapes FindNumberShape reads, with an optional leading
// minus and a leading mantissa digit other than 0 (so that the digits that
// fit are the first 19 or 20); Undecided for the others, which the caller
// reads in full.
[[gnu::always_inline]] inline TextVerdict ParseLongNumberText(const char* p, std::size_t size, char separator,
                                                              NumberText& parsed) {
    namespace dv = digit_vectors;
    using long_text::kDigitsThatFit;
    if (!TakesSeparatorInPlace(separator)) return TextVerdict::Undecided;
    const bool negative = p[0] == '-';
    const char* const q = p + (negative ? 1 : 0);
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 16));
    const dv::DigitBytes lowDigits = dv::ClassifyDigits(low);
    const dv::DigitBytes highDigits = dv::ClassifyDigits(high);
    const auto both = [](__m128i lowMatches, __m128i highMatches) {
        return dv::Mask(lowMatches) | dv::Mask(highMatches) << 16;
    };
    NumberShape shape;
    const TextVerdict verdict =
        FindNumberShape(q, size - (negative ? 1 : 0), false, both(lowDigits.isDigit, highDigits.isDigit),
                        both(dv::IsByte(low, separator), dv::IsByte(high, separator)), shape);
    if (verdict != TextVerdict::Accepted) return verdict;

    // The mantissa's digits together, the fraction's moved one place down
    // over the separator: digit i at byte i of the two words.
    const __m128i lowFollowing =
        _mm_or_si128(_mm_srli_si128(lowDigits.values, 1), _mm_slli_si128(highDigits.values, 15));
    const std::size_t lowWhole = shape.pointAt < 16 ? shape.pointAt : 16;
    const std::size_t highWhole = shape.pointAt - lowWhole;
    const __m128i lowMoved = dv::DropByteAt(lowDigits.values, lowFollowing, lowWhole);
    const __m128i highMoved = dv::DropByteAt(highDigits.values, _mm_srli_si128(highDigits.values, 1), highWhole);
    if ((_mm_cvtsi128_si32(lowMoved) & 0xFF) == 0) return TextVerdict::Undecided;  // leading zeros

    // The first (up to) 19, in 64 bits: 16 from the low word, the rest from
    // the high one, each as groups of eight digits followed by zeros. (All
    // 19, the usual case of a long text, with fewer steps.)
    const std::size_t count = shape.digitsEnd;
    std::uint64_t first;
    if (count >= kDigitsThatFit) {
        constexpr std::size_t kHighCount = kDigitsThatFit - 16;
        const __m128i groups = dv::EightDigitGroups(
            dv::FourDigitGroups(lowMoved), dv::FourDigitGroups(_mm_and_si128(highMoved, dv::LeadingBytes(kHighCount))));
        const auto highPlaced = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(groups, groups)));
        first = dv::SixteenDigits(static_cast<std::uint64_t>(_mm_cvtsi128_si64(groups))) * kWholePowersOfTen[kHighCount] +
                dv::DivideExactlyByPowerOfTen(highPlaced, 8 - kHighCount);
    } else {
        const std::size_t lowCount = count < 16 ? count : 16;
        const std::size_t highCount = count - lowCount;
        const __m128i groups =
            dv::EightDigitGroups(dv::FourDigitGroups(_mm_and_si128(lowMoved, dv::LeadingBytes(lowCount))),
                                 dv::FourDigitGroups(_mm_and_si128(highMoved, dv::LeadingBytes(highCount))));
        const auto highPlaced = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(groups, groups)));
        first = dv::DivideExactlyByPowerOfTen(dv::SixteenDigits(static_cast<std::uint64_t>(_mm_cvtsi128_si64(groups))),
                                              16 - lowCount) *
                    kWholePowersOfTen[highCount] +
                dv::DivideExactlyByPowerOfTen(highPlaced, 8 - highCount);
    }

    std::uint64_t whole = first;
    const char* rest = nullptr;
    long long dropped = 0;
    if (count > kDigitsThatFit) {
        const bool twentieth = first <= kLargestBeforeDigit;
        const auto twentiethDigit = static_cast<unsigned>(_mm_cvtsi128_si32(highMoved)) >> 24;  // byte 3
        whole = twentieth ? first * 10 + twentiethDigit : first;
        const std::size_t taken = kDigitsThatFit + (twentieth ? 1 : 0);
        if (taken < count) {
            rest = q + taken + (taken >= shape.pointAt ? 1 : 0);
            dropped = static_cast<long long>(count - taken);
        }
    }

    parsed.negative = negative;
    parsed.digits = std::string_view(q, shape.mantissaEnd);
    parsed.fractionDigits = static_cast<long long>(count - shape.pointAt);
    parsed.exponent = shape.exponent;
    parsed.leadingWhole = whole;
    parsed.rest = rest;
    parsed.droppedDigits = dropped;
    return TextVerdict::Accepted;
}

}  // namespace quantivo
