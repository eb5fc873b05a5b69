// The unit catalogue: its categories, their names and units.

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "units/catalogue.h"

namespace quantivo {
namespace {

TEST(CatalogueTest, CategoriesInListOrderWithTheirUnitCounts) {
    const std::vector<std::pair<std::string, int>> expected = {
        {"Area", 7},
        {"Capacitance", 4},
        {"Density", 3},
        {"Electric charge", 5},
        {"Electric current", 3},
        {"El. potential,electromot force", 3},
        {"Electric resistance", 3},
        {"Electric resistivity", 6},
        {"Energy,work,heat", 9},
        {"Force", 6},
        {"Inductance", 5},
        {"Length", 15},
        {"Magnetic flux", 3},
        {"Magnetomotive force", 3},
        {"Mag. field strength", 5},
        {"Magnetic induction", 5},
        {"Mass", 7},
        {"Plane angle", 5},
        {"Power", 7},
        {"Pressure", 8},
        {"Speed", 6},
        {"Solid angle", 2},
        {"Temperature", 3},
        {"Time", 5},
        {"Volume", 8},
    };
    const auto categories = Categories();
    ASSERT_EQ(categories.size(), expected.size());
    int units = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(categories[i].name, expected[i].first) << i;
        EXPECT_EQ(categories[i].UnitCount(), expected[i].second) << expected[i].first;
        EXPECT_EQ(categories[i].toTexts.size(), categories[i].fromTexts.size()) << expected[i].first;
        units += categories[i].UnitCount();
    }
    EXPECT_EQ(units, 136);
}

TEST(CatalogueTest, OnlyThreeToTextsDifferFromTheirFromTexts) {
    struct Difference {
        int category;
        int unit;
        std::string from;
        std::string to;
    };
    std::vector<Difference> found;
    const auto categories = Categories();
    for (int c = 0; c < kCategoryCount; ++c) {
        const Category& category = categories[static_cast<std::size_t>(c)];
        for (int u = 0; u < category.UnitCount(); ++u) {
            const auto at = static_cast<std::size_t>(u);
            if (category.fromTexts[at] != category.toTexts[at]) {
                found.push_back({c, u, std::string(category.fromTexts[at]), std::string(category.toTexts[at])});
            }
        }
    }
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].category, 0);
    EXPECT_EQ(found[0].unit, 4);
    EXPECT_EQ(found[0].from + "|" + found[0].to, "Circ. mil|Circ.. mil");
    EXPECT_EQ(found[1].category, 7);
    EXPECT_EQ(found[1].unit, 5);
    EXPECT_EQ(found[1].from + "|" + found[1].to, "Ohm-circ. mil per foot|Ohm-circ. mil/foot");
    EXPECT_EQ(found[2].category, 15);
    EXPECT_EQ(found[2].unit, 2);
    EXPECT_EQ(found[2].from + "|" + found[2].to, "Weber/meter**2|Webwr/meter**2");
}

TEST(CatalogueTest, UnitTextsOfSelectedCategories) {
    const auto categories = Categories();
    const std::vector<std::string_view> length(categories[11].fromTexts.begin(), categories[11].fromTexts.end());
    EXPECT_EQ(length, (std::vector<std::string_view>{"Centimeter", "Meter", "Kilometer", "Inch", "Foot",
                                                     "Statute mile", "Nautical mile", "Micron", "Fathom", "Yard",
                                                     "Angstrom", "Parsec", "Light-year", "X-unit", "Rod"}));
    EXPECT_EQ(categories[9].fromTexts[4], "Gram-Force (!!!)");
    EXPECT_EQ(categories[16].fromTexts[5], "Pound(!!!)");
    EXPECT_EQ(categories[20].fromTexts[5], "Knot (n. mile/h)");
    EXPECT_EQ(categories[24].fromTexts[7], "US Pinta");
    EXPECT_EQ(categories[22].fromTexts[1], "Farenheit");
}

}  // namespace
}  // namespace quantivo
