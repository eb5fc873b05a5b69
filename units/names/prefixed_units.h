#pragma once

#include <span>
#include <string_view>

namespace quantivo {

// The SI prefixes, quecto to quetta; micro has three symbols, deca two
// names. A prefix multiplies by 10^power.
struct SiPrefix {
    std::string_view symbols;  // '|'-separated, case kept
    std::string_view names;    // '|'-separated, any case
    int power;
};

std::span<const SiPrefix> SiPrefixes();

// Which prefixes a prefixed unit takes.
enum class PrefixRule {
    None,       // a decimal unit of its own: ha, mmHg
    All,        // quecto to quetta
    Multiples,  // kilo, mega and giga only, as the tonne takes them
};

// A prefixed unit: one that the catalogue holds as a decimal multiple of
// one of its own, the base that prefixes go on (metre, litre, square metre)
// or a decimal unit (hectare, tonne). One typed unit is 10^(shift + power x p) of the
// catalogue's unit, p being the prefix's power.
//
// In `symbols` and `names` ('|'-separated), a '*' marks where a prefix
// goes (square *metre); without one it goes in front.
struct PrefixedUnit {
    int category;
    int unit;
    int shift;
    int power;  // 2 for a square, 3 for a cube
    std::string_view symbols;
    std::string_view names;
    PrefixRule prefixes;
};

std::span<const PrefixedUnit> PrefixedUnits();

}  // namespace quantivo
