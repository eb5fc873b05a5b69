#include "units/names/aliases.h"

#include <array>
#include <vector>

#include "units/catalogue_records.h"

namespace quantivo {
namespace {


// The units' aliases as their records in the catalogue give them, gathered
// once.
struct AliasTables {
    std::array<std::vector<UnitAliases>, kCategoryCount> units;
    std::array<CategoryAliases, kCategoryCount> categories;

    AliasTables() {
        for (std::size_t c = 0; c < kCategoryCount; ++c) {
            for (const UnitRecord& unit : Categories()[c].units) units[c].push_back({unit.symbols, unit.names});
            categories[c] = {units[c], records::kCategoryAliasNames[c]};
        }
    }
};

}  // namespace

std::span<const CategoryAliases, kCategoryCount> AllCategoryAliases() {
    static const AliasTables tables;
    return tables.categories;
}

}  // namespace quantivo
