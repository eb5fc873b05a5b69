#include "number/kernels/powers_of_ten/power_of_ten.h"

#include <array>
#include <limits>

namespace quantivo {
namespace {

// Each entry is the extended value nearest to the exact power: the compiler
// rounds decimal literals correctly.
constexpr long double T0[32] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
};

// T1[k] = 10^(32k); entry 0 is never used.
constexpr long double T1[16] = {
    1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
    1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L,
};

// T2[m] = 10^(512m); entry 0 is never used.
constexpr long double T2[10] = {
    1e0L, 1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L,
};

template <std::size_t N>
std::array<ExactExtended, N> ExactEntries(const long double (&table)[N]) {
    std::array<ExactExtended, N> entries{};
    for (std::size_t i = 0; i < N; ++i) entries[i] = *ExactExtended::Of(table[i]);
    return entries;
}

template <std::size_t N>
std::array<ExactDivisor, N> Divisors(const std::array<ExactExtended, N>& entries) {
    std::array<ExactDivisor, N> divisors{};
    for (std::size_t i = 0; i < N; ++i) divisors[i] = ExactDivisor::Of(entries[i]);
    return divisors;
}

// The tables as significands and exponents, made on first use so that no
// order of static initialisation matters.
struct ExactTables {
    std::array<ExactExtended, 32> t0 = ExactEntries(T0);
    std::array<ExactExtended, 16> t1 = ExactEntries(T1);
    std::array<ExactExtended, 10> t2 = ExactEntries(T2);
    std::array<ExactDivisor, 32> d0 = Divisors(t0);
    std::array<ExactDivisor, 16> d1 = Divisors(t1);
    std::array<ExactDivisor, 10> d2 = Divisors(t2);
};

const ExactTables& Exact() {
    static const ExactTables tables;
    return tables;
}

}  // namespace

long double ScaleByPowerOfTen(long double value, long long n) {
    if (n == 0) return value;
    if (n <= -5120) return 0.0L;
    const bool down = n < 0;
    const long long magnitude = down ? -n : n;
    const int j = static_cast<int>(magnitude % 32);
    const int k = static_cast<int>(magnitude / 32 % 16);
    const long long m = magnitude / 512;
    if (m > 9) return down ? value * 0.0L : value * std::numeric_limits<long double>::infinity();
    if (down) {
        value /= T0[j];
        if (k > 0) value /= T1[k];
        if (m > 0) value /= T2[m];
    } else {
        value *= T0[j];
        if (k > 0) value *= T1[k];
        if (m > 0) value *= T2[m];
    }
    return value;
}

std::optional<ExactExtended> power_of_ten_detail::ScaleExactlyByLargePowerOfTen(ExactExtended value, long long n) {
    const bool down = n < 0;
    const long long magnitude = down ? -n : n;
    const ExactTables& tables = Exact();
    const int j = static_cast<int>(magnitude % 32);
    const int k = static_cast<int>(magnitude / 32 % 16);
    const auto m = static_cast<int>(magnitude / 512);
    if (m > 9) return std::nullopt;
    const auto step = [down, &value](const ExactExtended& entry, const ExactDivisor& divisor) {
        value = down ? DivideExactly(value, divisor) : MultiplyExactly(value, entry);
        return value.IsNormal();
    };
    // T0[0] is 1: a step by it is exact, as on the x87.
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    if (j > 0 && !step(tables.t0[at(j)], tables.d0[at(j)])) return std::nullopt;
    if (k > 0 && !step(tables.t1[at(k)], tables.d1[at(k)])) return std::nullopt;
    if (m > 0 && !step(tables.t2[at(m)], tables.d2[at(m)])) return std::nullopt;
    return value;
}

}  // namespace quantivo
