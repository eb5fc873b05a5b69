// The alias table beside the catalogue: one list per unit, and every name
// it gives leads back to exactly that unit.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <optional>

#include "units/catalogue.h"
#include "units/names/aliases.h"
#include "units/names/resolution.h"

namespace {

using namespace quantivo;

// The catalogue's unit of `category` that `name` names, prefixes and
// decimal units aside.
std::optional<int> CatalogueUnitNamed(int category, std::string_view name) {
    // Takes the first reading without a prefix. In Length, "km" gives unit 2 because the catalogue
    // lists it, while "mm" has only a prefixed reading and gives nullopt.
    for (const UnitReading& reading : ResolveUnit(name, category).readings) {
        if (!reading.prefixed) return reading.unit;
    }
    return std::nullopt;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Only ASCII letters change. The bytes of a multi-byte UTF-8 character lie outside A to Z and
    // pass through untouched, whatever the locale.
    for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

TEST(UnitAliasesTest, EveryCategoryHasOneAliasListPerUnit) {
    for (int c = 0; c < kCategoryCount; ++c) {
        const auto at = static_cast<std::size_t>(c);
        // Alias lists belong to units by position alone, so the counts must agree before one index
        // can be used in both tables, as the next test does.
        EXPECT_EQ(AllCategoryAliases()[at].units.size(), Categories()[at].fromTexts.size()) << Categories()[at].name;
    }
}

TEST(UnitAliasesTest, EveryNameOfAUnitFindsThatUnitAndNoOther) {
    for (int c = 0; c < kCategoryCount; ++c) {
        const auto at = static_cast<std::size_t>(c);
        const Category& category = Categories()[at];
        for (int u = 0; u < category.UnitCount(); ++u) {
            const UnitAliases& aliases = AllCategoryAliases()[at].units[static_cast<std::size_t>(u)];
            const auto expectFinds = [&](std::string_view name, bool anyCase) {
                // The empty check stands first because front() and back() must not be called on an
                // empty view.
                EXPECT_FALSE(name.empty() || name.front() == ' ' || name.back() == ' ')
                    << category.name << " " << u << ": [" << name << "]";
                EXPECT_EQ(CatalogueUnitNamed(c, name), u) << category.name << ": " << name;
                // Names are found whatever the case of their ASCII letters; symbols keep theirs.
                std::string upper(name);
                for (char& ch : upper) ch = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
                // Symbols are exempt because case carries meaning in them: "mm" and "Mm" are a
                // factor of 10^9 apart.
                if (anyCase) {
                    EXPECT_EQ(CatalogueUnitNamed(c, upper), u) << category.name << ": " << upper;
                }
            };
            expectFinds(category.fromTexts[static_cast<std::size_t>(u)], true);
            expectFinds(category.toTexts[static_cast<std::size_t>(u)], true);
            // An alias that only repeats the catalogue's text would be listed and completed twice.
            const auto expectNew = [&](std::string_view alias, bool anyCase) {
                expectFinds(alias, anyCase);
                for (const std::string_view text : {category.fromTexts[static_cast<std::size_t>(u)], category.toTexts[static_cast<std::size_t>(u)]}) {
                    // Both sides are lowered even for symbols, so an alias that differs from the
                    // catalogue's text only in case counts as a repeat.
                    EXPECT_NE(Lower(alias), Lower(text)) << category.name << ": " << alias;
                }
            };
            ForEachAlias(aliases.symbols, [&](std::string_view symbol) { expectNew(symbol, false); });
            ForEachAlias(aliases.names, [&](std::string_view name) { expectNew(name, true); });
        }
    }
}

TEST(UnitAliasesTest, CategoryNamesAreUniqueAcrossCategories) {
    std::map<std::string, int> owner;
    for (int c = 0; c < kCategoryCount; ++c) {
        const auto at = static_cast<std::size_t>(c);
        const auto check = [&](std::string_view name) {
            EXPECT_EQ(FindCategoryName(name), c) << name;
            // emplace reports false when the key is already there, so a name fails if another
            // category owns it and also if its own category lists it twice, in whatever case.
            EXPECT_TRUE(owner.emplace(Lower(name), c).second) << name;
        };
        // The category's own name goes in first, so an alias that merely repeats it is caught as a
        // duplicate.
        check(Categories()[at].name);
        ForEachAlias(AllCategoryAliases()[at].names, check);
    }
}

}  // namespace
