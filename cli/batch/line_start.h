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
// first 16 or 48 bytes at once.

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

// For each length up to 8 x kWords, the masks of that many first bytes of
// kWords words.
template <std::size_t kWords>
inline constexpr auto kStartMasks = [] {
    std::array<std::array<std::uint64_t, kWords>, 8 * kWords + 1> masks{};
    for (std::size_t length = 0; length <= 8 * kWords; ++length) {
        for (std::size_t word = 0; word < kWords; ++word) {
            const std::size_t bytes = length > 8 * word ? length - 8 * word : 0;
            masks[length][word] = bytes >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * bytes)) - 1;
        }
    }
    return masks;
}();

}  // namespace line_start_detail

// A line's start up to and with its third tab, in kWords words with zeros
// behind it: the first of its bytes in the low byte of the first word.
template <std::size_t kWords>
struct LineStart {
    static_assert(kWords % 2 == 0 && kWords <= 8, "read 16 bytes at a time, at most 64");
    static constexpr std::size_t kBytes = 8 * kWords;

    std::uint64_t words[kWords];
    std::size_t length;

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

// Every start in plain digits lies in 16 bytes; nearly every start by
// names in 48.
using ShortLineStart = LineStart<2>;
using LongLineStart = LineStart<6>;

// The start of the line at p, from its first kBytes bytes, which must be
// readable; false where they hold fewer than three tabs. Nothing here says
// what the fields are or that the third tab lies inside the line.
template <std::size_t kWords>
inline bool ReadLineStart(const char* p, LineStart<kWords>& start) {
    using namespace line_start_detail;
    std::uint64_t tabs = 0;
    for (std::size_t block = 0; block < kWords / 2; ++block) tabs |= std::uint64_t{TabBytes(p + 16 * block)} << (16 * block);
    const std::uint64_t second = tabs & (tabs - 1);
    const std::uint64_t third = second & (second - 1);
    if (third == 0) return false;
    start.length = static_cast<std::size_t>(__builtin_ctzll(third)) + 1;
    std::memcpy(start.words, p, sizeof start.words);
    for (std::size_t word = 0; word < kWords; ++word) start.words[word] &= kStartMasks<kWords>[start.length][word];
    return true;
}

}  // namespace quantivo::cli
