/*
 * Scales an extended value by a power of ten in at most three rounded steps, taking the factors
 * from tables built once. The rounding after each step is part of the result, so the steps must
 * not be merged or reordered.
 */
#include "verify/power_of_ten_model.h"

#include <stdexcept>
#include <vector>

namespace quantivo::verify {
namespace {

struct PowerTables {
    std::vector<Extended> units;        // 10^0 .. 10^31
    std::vector<Extended> thirtyTwos;   // index k: 10^(32k), k = 0 .. 15
    std::vector<Extended> fiveTwelves;  // index m: 10^(512m), m = 0 .. 9

    PowerTables() {
        for (long j = 0; j < 32; ++j) units.push_back(NearestToPowerOfTen(j));
        for (long k = 0; k < 16; ++k) thirtyTwos.push_back(NearestToPowerOfTen(32 * k));
        for (long m = 0; m < 10; ++m) fiveTwelves.push_back(NearestToPowerOfTen(512 * m));
    }
};

const PowerTables& Tables() {
    // Built on the first call that needs it, so UseExtendedRange has to come before that.
    static const PowerTables tables;
    return tables;
}

}  // namespace

Extended ModelScaleByPowerOfTen(const Extended& v, long long n, StepFlags& flags) {
    if (n == 0) return v;
    if (n <= -5120) return Extended();
    if (n >= 5120) throw std::logic_error("power-of-ten step beyond its tables");
    const PowerTables& t = Tables();
    const long long magnitude = n < 0 ? -n : n;
    // For n = -4940 this gives m = 9, k = 10 and j = 12: divide by 10^12, 10^320 and 10^4608. The
    // largest magnitude, 5119, gives 9, 15 and 31, the last index of each table.
    const auto m = static_cast<std::size_t>(magnitude / 512);
    const auto k = static_cast<std::size_t>(magnitude % 512 / 32);
    const auto j = static_cast<std::size_t>(magnitude % 32);
    auto apply = [&](const Extended& value, const Extended& power) {
        return n > 0 ? Multiply(value, power, flags) : Divide(value, power, flags);
    };
    Extended result = apply(v, t.units[j]);
    if (k > 0) result = apply(result, t.thirtyTwos[k]);
    if (m > 0) result = apply(result, t.fiveTwelves[m]);
    return result;
}

}  // namespace quantivo::verify
