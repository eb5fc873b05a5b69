#include "units/names/prefixed_units.h"

#include <cstdlib>
#include <vector>

#include "units/catalogue.h"

namespace quantivo {
namespace {

constexpr SiPrefix kPrefixes[] = {
    {"q", "quecto", -30}, {"r", "ronto", -27}, {"y", "yocto", -24}, {"z", "zepto", -21},
    {"a", "atto", -18},   {"f", "femto", -15}, {"p", "pico", -12},  {"n", "nano", -9},
    {"µ|μ|u", "micro", -6}, {"m", "milli", -3}, {"c", "centi", -2}, {"d", "deci", -1},
    {"da", "deca|deka", 1}, {"h", "hecto", 2},  {"k", "kilo", 3},   {"M", "mega", 6},
    {"G", "giga", 9},     {"T", "tera", 12},   {"P", "peta", 15},   {"E", "exa", 18},
    {"Z", "zetta", 21},   {"Y", "yotta", 24},  {"R", "ronna", 27},  {"Q", "quetta", 30},
};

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

std::span<const SiPrefix> SiPrefixes() { return kPrefixes; }

std::span<const PrefixedUnit> PrefixedUnits() {
    static const std::vector<PrefixedUnit> all = GatherPrefixedUnits();
    return all;
}

}  // namespace quantivo
