#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quantivo::cli {

// The line feeds of a block in order, found 64 bytes at a time as a mask of
// their places: a line costs the mask's next bit, not a search of its own.
// The block must have 16 readable bytes, of any value, behind its end.
class LineFeeds {
public:
    // The line feeds in data[from, size).
    LineFeeds(const char* data, std::size_t from, std::size_t size) : data_(data), next_(from), size_(size) {}

    // The offset of the next line feed, or the block's size when none is left.
    std::size_t Next() {
#if defined(__SSE2__)
        while (mask_ == 0) {
            if (next_ >= size_) return size_;
            at_ = next_;
            const std::size_t left = size_ - at_;
            if (left >= 48) {  // four loads, the last within the padding
                mask_ = Feeds16(at_) | Feeds16(at_ + 16) << 16 | Feeds16(at_ + 32) << 32 | Feeds16(at_ + 48) << 48;
                next_ = at_ + 64;
            } else {
                mask_ = Feeds16(at_);
                next_ = at_ + 16;
            }
            if (left < 64) mask_ &= (std::uint64_t{1} << left) - 1;
        }
        const std::size_t feed = at_ + static_cast<std::size_t>(__builtin_ctzll(mask_));
        mask_ &= mask_ - 1;
        return feed;
#else
        if (next_ >= size_) return size_;
        const void* found = std::memchr(data_ + next_, '\n', size_ - next_);
        if (found == nullptr) return next_ = size_;
        const auto feed = static_cast<std::size_t>(static_cast<const char*>(found) - data_);
        next_ = feed + 1;
        return feed;
#endif
    }

private:
#if defined(__SSE2__)
    std::uint64_t Feeds16(std::size_t at) const {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data_ + at));
        return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
    }

    std::size_t at_ = 0;       // where the mask's block begins
    std::uint64_t mask_ = 0;   // the feeds of that block not yet taken
#endif
    const char* data_;
    std::size_t next_;         // where the next search begins
    std::size_t size_;
};

}  // namespace quantivo::cli
