#pragma once

// Decimal digits 16 to a vector (SSE2): their classes, their move over a
// separator and their values in groups of eight.

#include <emmintrin.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace quantivo::digit_vectors {

// Row k: its first k bytes all ones, the rest zero.
struct alignas(16) ByteRow {
    unsigned char bytes[16];
};
inline constexpr std::array<ByteRow, 17> kLeadingBytes = [] {
    std::array<ByteRow, 17> rows{};
    for (unsigned k = 0; k < rows.size(); ++k) {
        for (unsigned i = 0; i < 16; ++i) rows[k].bytes[i] = i < k ? 0xFF : 0x00;
    }
    return rows;
}();

// The first `count` (0 to 16) bytes all ones.
inline __m128i LeadingBytes(std::size_t count) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(kLeadingBytes[count].bytes));
}

// 5^-k modulo 2^64 (5 is odd, so it has an inverse).
inline constexpr std::array<std::uint64_t, 17> kInverseFives = [] {
    std::array<std::uint64_t, 17> inverses{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : inverses) {
        // 5^k is 1 modulo 4, so x = 1 has two correct low bits; Newton's
        // steps x(2 - p x) double them: 4, 8, ... 64.
        std::uint64_t x = 1;
        for (int step = 0; step < 5; ++step) x *= 2 - power * x;
        entry = x;
        power *= 5;
    }
    return inverses;
}();
static_assert([] {
    std::uint64_t power = 1;
    for (const std::uint64_t inverse : kInverseFives) {
        if (power * inverse != 1) return false;
        power *= 5;
    }
    return true;
}());

// A multiple of 10^k divided by it, exactly: by 2^k in a shift, by 5^k in a
// product with its inverse.
inline std::uint64_t DivideExactlyByPowerOfTen(std::uint64_t multiple, std::size_t k) {
    return (multiple >> k) * kInverseFives[k];
}

// The digit values of 16 bytes (a digit's byte minus '0') and which of them
// are digits.
struct DigitBytes {
    __m128i values;
    __m128i isDigit;
};
inline DigitBytes ClassifyDigits(__m128i bytes) {
    const __m128i values = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    return {values, _mm_cmpeq_epi8(_mm_min_epu8(values, _mm_set1_epi8(9)), values)};
}

// Which bytes are c, a byte known only when the program runs: spread over
// the vector from a register. (The compiler would read it into the vector
// from where it keeps it on the stack, four bytes read over one written,
// which waits until the write has reached the cache.)
inline __m128i IsByte(__m128i bytes, char c) {
    const __m128i spread = _mm_cvtsi32_si128(static_cast<int>(static_cast<unsigned char>(c) * 0x01010101U));
    return _mm_cmpeq_epi8(bytes, _mm_shuffle_epi32(spread, 0));
}

// Bit k set where byte k of `matches` is all ones.
inline std::uint64_t Mask(__m128i matches) { return static_cast<std::uint32_t>(_mm_movemask_epi8(matches)); }

// The bytes before `whole` from `values`, the rest from `following` (the
// bytes after each): a separator's byte dropped, the fraction's digits one
// place down.
inline __m128i DropByteAt(__m128i values, __m128i following, std::size_t whole) {
    // following ^ ((values ^ following) & before): the row read once, in the and.
    return _mm_xor_si128(following, _mm_and_si128(_mm_xor_si128(values, following), LeadingBytes(whole)));
}

// The four-digit groups of 16 digit values, byte 0 the leading digit:
// pairs (10 a + b, in the high byte of a x 0x0A01), then fours, in 32 bits.
inline __m128i FourDigitGroups(__m128i digits) {
    // The factor is kept from the compiler, which would take two shifts and
    // two additions for the product.
    __m128i pairFactor = _mm_set1_epi16(0x0A01);
    asm("" : "+x"(pairFactor));
    const __m128i pairs = _mm_srli_epi16(_mm_mullo_epi16(digits, pairFactor), 8);
    return _mm_madd_epi16(pairs, _mm_set1_epi32(0x00010064));
}

// The eight-digit groups of two vectors' four-digit groups, in 32 bits:
// the first vector's two, then the second's.
inline __m128i EightDigitGroups(__m128i first, __m128i second) {
    return _mm_madd_epi16(_mm_packs_epi32(first, second), _mm_set1_epi32(0x00012710));
}

// Two eight-digit groups in one 64-bit word (the first in the low half) as
// one sixteen-digit number.
inline std::uint64_t SixteenDigits(std::uint64_t groups) { return (groups & 0xFFFFFFFF) * 100'000'000 + (groups >> 32); }

}  // namespace quantivo::digit_vectors
