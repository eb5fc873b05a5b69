#pragma once

#include <cstdint>

namespace quantivo::test_support {

// splitmix64: small, fast and fully specified, so a seed draws the same
// numbers on every run and every machine. Shared by the tests and the
// benchmarks, which need fixed inputs rather than a library distribution.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 <= result < bound.
    unsigned Below(std::uint64_t bound) { return static_cast<unsigned>(Next() % bound); }

private:
    std::uint64_t state_;
};

}  // namespace quantivo::test_support
