#pragma once

#include <span>
#include <string_view>

#include "units/catalogue.h"
#include "units/names/si_prefixes.h"

namespace quantivo {

std::span<const SiPrefix> SiPrefixes();

// A prefixed form of a catalogue unit (PrefixedForm), with the unit it is
// a decimal multiple of.
struct PrefixedUnit {
    int category = 0;
    int unit = 0;
    int shift = 0;
    int power = 0;  // 2 for a square, 3 for a cube
    std::string_view symbols;
    std::string_view names;
    PrefixRule prefixes = PrefixRule::None;
};

// Every prefixed form of the catalogue, in the order of their ranks.
std::span<const PrefixedUnit> PrefixedUnits();

}  // namespace quantivo
