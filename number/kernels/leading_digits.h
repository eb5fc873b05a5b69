#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quantivo {

// The decimal digits that lead the eight bytes at p, at most `left` of
// them, read as one 64-bit word: how many there are, and their value. The
// eight bytes must be readable whatever `left` is. A loop per character
// mispredicts the end of every run of digits, whose lengths vary from text
// to text; this has no branch.
inline unsigned LeadingDigits(const char* p, std::ptrdiff_t left, std::uint64_t& value) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);  // the first character in the low byte
    constexpr std::uint64_t kEach = 0x0101010101010101ULL;
    const std::uint64_t digits = word ^ (kEach * '0');  // a digit's own value, other bytes above 9
    // The top bit of every byte above 9; no carry crosses a byte.
    const std::uint64_t above9 = (((digits & (kEach * 0x7F)) + kEach * (0x80 - 10)) | digits) & (kEach * 0x80);
    // The first such byte's top bit is bit 8k + 7 for k leading digits; with
    // none, bit 63 stands in and 8 more make the count 8. (No test for zero,
    // which countr_zero would add without the BMI instructions.)
    unsigned count = (static_cast<unsigned>(__builtin_ctzll(above9 | (std::uint64_t{1} << 63))) + (above9 == 0 ? 8 : 0)) / 8;
    count = left < static_cast<std::ptrdiff_t>(count) ? static_cast<unsigned>(left) : count;
    // The digits moved to the last `count` of eight places, behind zeros,
    // then combined in pairs, fours and eights.
    // (In two shifts, which shift no digit at all for a count of zero.)
    const unsigned halfShift = 32 - 4 * count;
    std::uint64_t v = (digits << halfShift) << halfShift;
    v = v * 10 + (v >> 8);
    v = (((v & 0x000000FF000000FFULL) * (100 + (1'000'000ULL << 32))) +
         (((v >> 16) & 0x000000FF000000FFULL) * (1 + (10'000ULL << 32)))) >>
        32;
    value = v;
    return count;
}

}  // namespace quantivo
