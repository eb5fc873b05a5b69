#pragma once

// A fixed, generated mix of typed number texts and unit selections, the same
// on every run and every machine: the generator draws from a 64-bit mix of
// its own rather than from a library distribution.

#include <cstdint>
#include <string>
#include <vector>

#include "testing/splitmix64.h"

namespace quantivo::bench {

using Draw = test_support::SplitMix64;

inline constexpr std::uint64_t kSeed = 20240601;

inline void AppendDigits(std::string& out, Draw& draw, int count, bool firstNonZero) {
    for (int i = 0; i < count; ++i) {
        const unsigned d = (i == 0 && firstNonZero) ? 1 + draw.Below(9) : draw.Below(10);
        out.push_back(static_cast<char>('0' + d));
    }
}

// One typed text: 30 % short integers ("2", "150"), 30 % decimals
// ("0.546875", "12.5"), 20 % exponent forms ("1e-5", "6.02E23") and 20 %
// long mantissas of 20 to 25 digits.
inline std::string MakeText(Draw& draw) {
    std::string text;
    const unsigned kind = draw.Below(10);
    if (kind < 3) {
        AppendDigits(text, draw, 1 + static_cast<int>(draw.Below(3)), true);
    } else if (kind < 6) {
        if (draw.Below(3) == 0) {
            text.push_back('0');
        } else {
            AppendDigits(text, draw, 1 + static_cast<int>(draw.Below(3)), true);
        }
        text.push_back('.');
        AppendDigits(text, draw, 1 + static_cast<int>(draw.Below(6)), false);
    } else if (kind < 8) {
        AppendDigits(text, draw, 1, true);
        const int fraction = static_cast<int>(draw.Below(4));
        if (fraction > 0) {
            text.push_back('.');
            AppendDigits(text, draw, fraction, false);
        }
        text.push_back(draw.Below(2) ? 'e' : 'E');
        if (draw.Below(2)) text.push_back('-');
        text += std::to_string(draw.Below(31));
    } else {
        const int digits = 20 + static_cast<int>(draw.Below(6));
        const int point = static_cast<int>(draw.Below(static_cast<unsigned>(digits)));
        AppendDigits(text, draw, point == 0 ? 1 : point, true);
        if (point > 0) {
            text.push_back('.');
            AppendDigits(text, draw, digits - point, false);
        } else {
            AppendDigits(text, draw, digits - 1, false);
        }
    }
    if (draw.Below(20) == 0) text.insert(text.begin(), '-');
    return text;
}

inline std::vector<std::string> MakeTexts(std::size_t count, std::uint64_t seed = kSeed) {
    Draw draw(seed);
    std::vector<std::string> texts;
    texts.reserve(count);
    for (std::size_t i = 0; i < count; ++i) texts.push_back(MakeText(draw));
    return texts;
}

}  // namespace quantivo::bench
