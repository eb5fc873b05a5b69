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

// A category with everything that belongs to it: its name, its units and
// how two different units of it convert, by its own factor table or by its
// formulas (exactly one of the two).
struct Category {
    std::string_view name;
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
