#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "units/catalogue.h"

namespace quantivo::cli {

// A signed decimal integer; values beyond int are kept as -1, which no
// list can select.
std::optional<int> ParseIndex(std::string_view text);

struct UnitRef {
    int category;
    int unit;
};

// Every unit that `name` names by the catalogue's texts and aliases, in
// category order; a name names at most one unit of each category.
class UnitMatches {
public:
    void Add(UnitRef unit) { units_[static_cast<std::size_t>(count_++)] = unit; }
    std::span<const UnitRef> units() const& { return std::span(units_).first(static_cast<std::size_t>(count_)); }
    // A span into a temporary would outlive it (as in a range-for over a call's result).
    std::span<const UnitRef> units() const&& = delete;

private:
    std::array<UnitRef, kCategoryCount> units_{};
    int count_ = 0;
};

UnitMatches FindUnitsNamed(std::string_view name);

}  // namespace quantivo::cli
