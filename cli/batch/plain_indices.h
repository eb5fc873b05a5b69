#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quantivo::cli {

// Reading the usual start of a batch line, CATEGORY<TAB>FROM<TAB>TO<TAB>
// in plain digits, from its first 16 bytes at once; every line in the read
// buffer has at least that many readable bytes behind its start.

namespace plain_indices_detail {

#if !defined(__SSE2__)
// Bit k set where byte k of `word` is zero, from the bytes' top bits: exact
// for every byte, with no carry from one byte into the next.
inline unsigned ZeroBytes(std::uint64_t word) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t tops = ~(((word & kLow7) + kLow7) | word | kLow7);
    return static_cast<unsigned>(((tops >> 7) * 0x0102040810204080ULL) >> 56);
}

// Bit k set where byte k of `word` is no decimal digit.
inline unsigned NonDigitBytes(std::uint64_t word) {
    constexpr std::uint64_t kEach = 0x0101010101010101ULL;
    const std::uint64_t digits = word ^ (kEach * '0');
    const std::uint64_t tops = (((digits & (kEach * 0x7F)) + kEach * (0x80 - 10)) | digits) & (kEach * 0x80);
    return static_cast<unsigned>(((tops >> 7) * 0x0102040810204080ULL) >> 56);
}
#endif

// The value of the `count` (1 or 2) digits at p, two bytes readable: the
// indices of every cell, with at most 25 categories and 15 units.
inline int ShortFieldValue(const char* p, unsigned count) {
    const int first = p[0] - '0';
    const int both = first * 10 + (p[1] - '0');
    return count == 2 ? both : first;
}

// The value of the `count` (1 to 4) digits at p, four bytes readable.
inline int FieldValue(const char* p, unsigned count) {
    std::uint32_t word;
    std::memcpy(&word, p, sizeof word);  // the first digit in the low byte
    // The digits moved to the last `count` of four places, behind zeros.
    std::uint32_t v = (word ^ 0x30303030U) << (8 * (4 - count));
    v = (v & 0x00FF00FFU) * 10 + ((v >> 8) & 0x00FF00FFU);
    return static_cast<int>((v & 0xFFFFU) * 100 + (v >> 16));
}

// Bit k set where byte k of the 16 at p is a tab.
inline unsigned TabBytes(const char* p) {
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t'))));
#else
    std::uint64_t words[2];
    std::memcpy(words, p, sizeof words);
    constexpr std::uint64_t kTabs = 0x0909090909090909ULL;
    return ZeroBytes(words[0] ^ kTabs) | ZeroBytes(words[1] ^ kTabs) << 8;
#endif
}

// For each length up to 16, the masks of that many first bytes of two words.
using StartMasks = std::array<std::uint64_t, 2>;
inline constexpr std::array<StartMasks, 17> kStartMasks = [] {
    const auto bytesMask = [](std::size_t bytes) {
        return bytes >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * bytes)) - 1;
    };
    std::array<StartMasks, 17> masks{};
    for (std::size_t length = 0; length <= 16; ++length)
        masks[length] = {bytesMask(length), length > 8 ? bytesMask(length - 8) : 0};
    return masks;
}();

}  // namespace plain_indices_detail

// A line's start up to and with its third tab, as two words with zeros
// behind it: the first of its bytes in the low byte of the first word.
struct LineStart {
    std::uint64_t words[2];
    std::size_t length;

    bool operator==(const LineStart&) const = default;
};

// The start of the line at p, from its first 16 bytes; false where they
// hold fewer than three tabs. Nothing here says that the fields are digits
// or that the third tab lies inside the line.
inline bool ReadLineStart(const char* p, LineStart& start) {
    using namespace plain_indices_detail;
    const unsigned tabs = TabBytes(p);
    const unsigned second = tabs & (tabs - 1);
    const unsigned third = second & (second - 1);
    if (third == 0) return false;
    start.length = static_cast<std::size_t>(__builtin_ctz(third)) + 1;
    std::memcpy(start.words, p, sizeof start.words);
    start.words[0] &= kStartMasks[start.length][0];
    start.words[1] &= kStartMasks[start.length][1];
    return true;
}

// The usual line: three fields of one to four plain digits, each ended by a
// tab. Sets the indices and removes them from the line; false for any
// other line, which is then read field by field. The three fields lie in
// the line's first 15 bytes, read at once as two words (the room behind
// every line in the read buffer allows it): where its first three tabs are,
// and that nothing else before the third is other than a digit.
inline bool TakePlainIndices(std::string_view& line, std::array<int, 3>& indices) {
    using namespace plain_indices_detail;
    const char* const p = line.data();
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const auto tabs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t'))));
    const __m128i values = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));  // a digit's value, other bytes above 9 unsigned
    const __m128i digits = _mm_cmpeq_epi8(_mm_min_epu8(values, _mm_set1_epi8(9)), values);
    const unsigned others = ~static_cast<unsigned>(_mm_movemask_epi8(digits)) & 0xFFFFU;
#else
    std::uint64_t words[2];
    std::memcpy(words, p, sizeof words);
    constexpr std::uint64_t kTabs = 0x0909090909090909ULL;
    const unsigned tabs = ZeroBytes(words[0] ^ kTabs) | ZeroBytes(words[1] ^ kTabs) << 8;
    const unsigned others = NonDigitBytes(words[0]) | NonDigitBytes(words[1]) << 8;
#endif
    const unsigned second = tabs & (tabs - 1);
    const unsigned third = second & (second - 1);
    if (third == 0) return false;
    const unsigned t0 = static_cast<unsigned>(__builtin_ctz(tabs));
    const unsigned t1 = static_cast<unsigned>(__builtin_ctz(second));
    const unsigned t2 = static_cast<unsigned>(__builtin_ctz(third));
    const unsigned before = (1U << t2) - 1;
    const unsigned counts[3] = {t0, t1 - t0 - 1, t2 - t1 - 1};
    // Less one, each count is at most 3 (a zero wraps far above) exactly
    // when their union is.
    const unsigned countsLessOne = (counts[0] - 1) | (counts[1] - 1) | (counts[2] - 1);
    // Each field one to four digits, the third tab inside the line, and only
    // the first two tabs among the digits.
    if (countsLessOne > 3 || t2 >= line.size() || (others & before) != (tabs & before)) return false;
    const char* const starts[3] = {p, p + t0 + 1, p + t1 + 1};
    for (std::size_t field = 0; field < 3; ++field) {
        indices[field] = countsLessOne <= 1 ? ShortFieldValue(starts[field], counts[field])
                                            : FieldValue(starts[field], counts[field]);
    }
    line.remove_prefix(t2 + 1);
    return true;
}

}  // namespace quantivo::cli
