#pragma once

#include <cstddef>

#include "number/kernels/digit_pairs.h"

namespace quantivo {

// Writes d.ddd E±x for the four digits `kept` (1000 to 10000, where 10000
// is 9.9995 and up rounded: 1.000 one place higher) and the exponent of the
// first digit (below 5000 either way). Inline and nearly free of branches:
// every factor conversion ends here, with digits and exponents that no
// branch predictor can guess. `out` must hold 12 characters.
inline std::size_t WriteExponent4Text(unsigned kept, int exponent, bool negative, char separator, char* out) {
    const bool carried = kept == 10000;
    kept = carried ? 1000 : kept;
    exponent += carried ? 1 : 0;

    char* p = out;
    *p = '-';
    p += negative ? 1 : 0;
    const unsigned following = kept % 1000;
    const unsigned lastTwo = 2 * (following % 100);
    p[0] = static_cast<char>('0' + kept / 1000);
    p[1] = separator;
    p[2] = static_cast<char>('0' + following / 100);
    p[3] = kDigitPairs[lastTwo];
    p[4] = kDigitPairs[lastTwo + 1];
    p[5] = 'E';
    p[6] = exponent < 0 ? '-' : '+';
    p += 7;
    const auto magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    if (magnitude < 100) {
        // One digit is the second of its pair, written twice; the pointer
        // then moves past the first only.
        const unsigned single = magnitude < 10 ? 1 : 0;
        p[0] = kDigitPairs[2 * magnitude + single];
        p[1] = kDigitPairs[2 * magnitude + 1];
        p += 2 - single;
    } else {
        const unsigned high = magnitude / 100;
        const unsigned low = 2 * (magnitude % 100);
        if (high >= 10) *p++ = kDigitPairs[2 * high];
        *p++ = kDigitPairs[2 * high + 1];
        *p++ = kDigitPairs[low];
        *p++ = kDigitPairs[low + 1];
    }
    return static_cast<std::size_t>(p - out);
}

}  // namespace quantivo
