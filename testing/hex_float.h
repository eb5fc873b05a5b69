#pragma once

#include <cstdio>
#include <string>

// Extended values as hexadecimal floats, so a failed comparison shows
// every bit of both sides.
inline std::string HexFloat(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", value);
    return text;
}
