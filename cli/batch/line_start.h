#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quantivo::cli {

// The start of a batch line, CATEGORY<TAB>FROM<TAB>TO<TAB>, found in its
// first 16 bytes at once; every line in the read buffer has at least that
// many readable bytes behind its start.

namespace line_start_detail {

#if !defined(__SSE2__)
// Bit k set where byte k of `word` is zero, from the bytes' top bits: exact
// for every byte, with no carry from one byte into the next.
inline unsigned ZeroBytes(std::uint64_t word) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t tops = ~(((word & kLow7) + kLow7) | word | kLow7);
    return static_cast<unsigned>(((tops >> 7) * 0x0102040810204080ULL) >> 56);
}
#endif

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

}  // namespace line_start_detail

// A line's start up to and with its third tab, as two words with zeros
// behind it: the first of its bytes in the low byte of the first word.
struct LineStart {
    std::uint64_t words[2];
    std::size_t length;

    bool operator==(const LineStart&) const = default;

    // Whether a line end or a zero byte is among its bytes: what follows
    // every line in the read buffer.
    bool HoldsLineEndOrZero() const {
        for (std::size_t i = 0; i < length; ++i) {
            const auto byte = static_cast<unsigned char>(words[i / 8] >> (8 * (i % 8)));
            if (byte == '\n' || byte == '\r' || byte == 0) return true;
        }
        return false;
    }
};

// The start of the line at p, from its first 16 bytes; false where they
// hold fewer than three tabs. Nothing here says what the fields are or
// that the third tab lies inside the line.
inline bool ReadLineStart(const char* p, LineStart& start) {
    using namespace line_start_detail;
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

}  // namespace quantivo::cli
