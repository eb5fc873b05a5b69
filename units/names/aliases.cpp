#include "units/names/aliases.h"

#include <array>
#include <vector>

namespace quantivo {
namespace {

// The other names of each category, in list order; those of its units are
// in their records in the catalogue.
constexpr std::string_view kCategoryNames[kCategoryCount] = {
    "",
    "",
    "",
    "charge",
    "current",
    "voltage|potential|electric potential|electromotive force|emf",
    "resistance",
    "resistivity",
    "energy|work|heat",
    "",
    "",
    "distance",
    "flux",
    "mmf",
    "magnetic field strength|field strength|magnetizing field|magnetising field",
    "induction|magnetic flux density|flux density",
    "weight",
    "angle",
    "",
    "",
    "velocity",
    "",
    "temp",
    "duration",
    "",
};

// The units' aliases as their records in the catalogue give them, gathered
// once.
struct AliasTables {
    std::array<std::vector<UnitAliases>, kCategoryCount> units;
    std::array<CategoryAliases, kCategoryCount> categories;

    AliasTables() {
        for (std::size_t c = 0; c < kCategoryCount; ++c) {
            for (const UnitRecord& unit : Categories()[c].units) units[c].push_back({unit.symbols, unit.names});
            categories[c] = {units[c], kCategoryNames[c]};
        }
    }
};

}  // namespace

std::span<const CategoryAliases, kCategoryCount> AllCategoryAliases() {
    static const AliasTables tables;
    return tables.categories;
}

}  // namespace quantivo
