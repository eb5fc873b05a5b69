#pragma once

#include <string_view>

namespace quantivo {

// The SI prefixes, quecto to quetta; micro has three symbols, deca two
// names. A prefix multiplies by 10^power.
struct SiPrefix {
    std::string_view symbols;  // '|'-separated, case kept
    std::string_view names;    // '|'-separated, any case
    int power;
};

inline constexpr SiPrefix kSiPrefixes[] = {
    {"q", "quecto", -30}, {"r", "ronto", -27}, {"y", "yocto", -24}, {"z", "zepto", -21},
    {"a", "atto", -18},   {"f", "femto", -15}, {"p", "pico", -12},  {"n", "nano", -9},
    {"µ|μ|u", "micro", -6}, {"m", "milli", -3}, {"c", "centi", -2}, {"d", "deci", -1},
    {"da", "deca|deka", 1}, {"h", "hecto", 2},  {"k", "kilo", 3},   {"M", "mega", 6},
    {"G", "giga", 9},     {"T", "tera", 12},   {"P", "peta", 15},   {"E", "exa", 18},
    {"Z", "zetta", 21},   {"Y", "yotta", 24},  {"R", "ronna", 27},  {"Q", "quetta", 30},
};

}  // namespace quantivo
