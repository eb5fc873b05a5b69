#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

namespace quantivo::verify {

// The one source of randomness of a run, so a seed replays it exactly.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : engine_(seed) {}

    std::uint64_t Bits() { return engine_(); }
    // Uniform in [low, high].
    long long Between(long long low, long long high) {
        return low + static_cast<long long>(engine_() % static_cast<std::uint64_t>(high - low + 1));
    }
    bool Chance(double probability) { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_) < probability; }
    template <typename T>
    T Pick(std::initializer_list<T> choices) {
        return choices.begin()[Between(0, static_cast<long long>(choices.size()) - 1)];
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace quantivo::verify
