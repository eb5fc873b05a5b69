#pragma once

#include <span>
#include <string_view>

#include "units/catalogue.h"

namespace quantivo {

// Other names for the catalogue's categories and units, as people type
// them on a command line: symbols, ASCII spellings, British and American
// spellings and plurals. The catalogue's own texts stay what the window
// shows; these only widen what a name given by hand can be. A unit's
// aliases are written in its record in the catalogue (UnitRecord).
//
// Symbols keep their case (mH is not MH, G is not g); names match ignoring
// ASCII case. Each list holds its entries separated by '|'.
struct UnitAliases {
    std::string_view symbols;
    std::string_view names;
};

struct CategoryAliases {
    std::span<const UnitAliases> units;  // by unit index, as the catalogue's
    std::string_view names;              // of the category itself
};

std::span<const CategoryAliases, kCategoryCount> AllCategoryAliases();

// Calls `visit` with each entry of a '|'-separated list, in order.
template <typename Visit>
void ForEachAlias(std::string_view list, Visit&& visit) {
    while (!list.empty()) {
        const std::size_t bar = list.find('|');
        visit(list.substr(0, bar));
        if (bar == std::string_view::npos) break;
        list.remove_prefix(bar + 1);
    }
}

}  // namespace quantivo
