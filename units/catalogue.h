#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "units/factor_table.h"

namespace quantivo {

inline constexpr int kCategoryCount = 25;

using CategoryNameArray = std::array<std::string, kCategoryCount>;

// A value in unit `from` converted into unit `to` (two different units of
// the category) by a formula; throws EOverflow at a step that leaves the
// extended range.
using UnitFormula = long double (*)(long double value, int from, int to);

// Which SI prefixes a prefixed form takes.
enum class PrefixRule {
    None,       // a decimal unit of its own: ha, mmHg
    All,        // quecto to quetta
    Multiples,  // kilo, mega and giga only, as the tonne takes them
};

// Whether a form under `rule` takes the prefix of power `power` (0: none).
constexpr bool TakesPrefix(PrefixRule rule, int power) {
    switch (rule) {
        case PrefixRule::None:
            return power == 0;
        case PrefixRule::All:
            return true;
        case PrefixRule::Multiples:
            return power == 0 || power == 3 || power == 6 || power == 9;
    }
    return false;
}

// A decimal multiple of a catalogue unit as it is typed: the base that SI
// prefixes go on (metre, litre, square metre) or a decimal unit (hectare,
// tonne). One typed unit is 10^(shift + power x p) of the catalogue's unit,
// p being the prefix's power. In `symbols` and `names` ('|'-separated), a
// '*' marks where a prefix goes (square *metre); without one it goes in
// front. A typed name is tried against the forms in the order of their
// `rank` (the SI units first, then the other units that take prefixes,
// then the decimal units), and misspellings are answered in that order.
struct PrefixedForm {
    int rank = -1;  // -1: no form
    int shift = 0;
    int power = 1;  // 2 for a square, 3 for a cube
    std::string_view symbols;
    std::string_view names;
    PrefixRule prefixes = PrefixRule::None;
};

// Everything about one unit of a category, in one record: its index (its
// place in the lists, and its row and column in the category's factor
// table), its names in the From and To lists (three spelled differently),
// the symbols and spellings a command line may give it, and its prefixed
// forms. Symbols keep their case (mH is not MH), names match ignoring ASCII
// case; each list holds its entries separated by '|'.
struct UnitRecord {
    int index;
    std::string_view fromText;
    std::string_view toText;
    std::string_view symbols;
    std::string_view names;
    std::array<PrefixedForm, 3> prefixed{};
};

// A category with everything that belongs to it: its name, its units and
// how two different units of it convert, by its own factor table or by its
// formulas (exactly one of the two).
struct Category {
    std::string_view name;
    std::span<const UnitRecord> units;
    std::span<const std::string_view> fromTexts;
    std::span<const std::string_view> toTexts;  // the same units; three spelled differently
    const FactorTable* factors = nullptr;
    UnitFormula formula = nullptr;

    int UnitCount() const { return static_cast<int>(fromTexts.size()); }
};

// The categories in list order: the index is the position, never sorted.
std::span<const Category, kCategoryCount> Categories();

// True for 0 <= index < count.
inline bool IsIndexIn(int index, int count) { return index >= 0 && index < count; }

}  // namespace quantivo
