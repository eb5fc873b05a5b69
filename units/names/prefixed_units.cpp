#include "units/names/prefixed_units.h"

#include <cstdlib>
#include <vector>

#include "units/catalogue.h"

namespace quantivo {
namespace {


// The prefixed forms of the catalogue's records in the order of their
// ranks, gathered once; the ranks are 0 to N - 1, each once.
std::vector<PrefixedUnit> GatherPrefixedUnits() {
    std::vector<PrefixedUnit> all;
    for (int c = 0; c < kCategoryCount; ++c) {
        for (const UnitRecord& unit : Categories()[static_cast<std::size_t>(c)].units) {
            for (const PrefixedForm& form : unit.prefixed) {
                if (form.rank < 0) continue;
                const auto rank = static_cast<std::size_t>(form.rank);
                if (all.size() <= rank) all.resize(rank + 1);
                if (all[rank].power != 0) std::abort();  // two forms of one rank
                all[rank] = {c, unit.index, form.shift, form.power, form.symbols, form.names, form.prefixes};
            }
        }
    }
    for (const PrefixedUnit& unit : all) {
        if (unit.power == 0) std::abort();  // a rank that no form has
    }
    return all;
}

}  // namespace

std::span<const SiPrefix> SiPrefixes() { return kSiPrefixes; }

std::span<const PrefixedUnit> PrefixedUnits() {
    static const std::vector<PrefixedUnit> all = GatherPrefixedUnits();
    return all;
}

}  // namespace quantivo
