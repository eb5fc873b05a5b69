// The factor tables as a whole: one square table for every category that
// converts by factors, and the Volume table, whose cells are our own, against
// the definitions of its units.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <string>

#include "units/catalogue.h"
#include "units/factor_table.h"
#include "testing/hex_float.h"
#include "tests/units/tables/table_checks.h"

namespace quantivo {
namespace {

using namespace table_checks;

TEST(FactorTableTest, EveryCategoryButTemperatureHasAFullSquareTable) {
    const auto categories = Categories();
    for (int c = 0; c < kCategoryCount; ++c) {
        const Category& category = categories[static_cast<std::size_t>(c)];
        const FactorTable* table = category.factors;
        if (category.name == "Temperature") {
            EXPECT_EQ(table, nullptr) << "Temperature converts by formulas";
            EXPECT_NE(category.formula, nullptr) << "Temperature converts by formulas";
            continue;
        }
        EXPECT_EQ(category.formula, nullptr) << category.name << " has a table and formulas";
        if (table == nullptr) {
            ADD_FAILURE() << category.name << " has no table";
            continue;
        }
        const int n = category.UnitCount();
        EXPECT_EQ(table->unitCount, n) << category.name;
        if (table->unitCount != n || table->cells.size() != static_cast<std::size_t>(n * n)) {
            ADD_FAILURE() << category.name << " has " << table->cells.size() << " cells for " << n << " units";
            continue;
        }
        for (int from = 0; from < n; ++from) {
            for (int to = 0; to < n; ++to) {
                const long double cell = table->FactorAt(from, to);
                if (from == to) {
                    EXPECT_TRUE(std::isnan(cell)) << category.name << " " << from << ": diagonal holds " << cell;
                } else {
                    EXPECT_TRUE(std::isfinite(cell) && cell > 0.0L)
                        << category.name << " " << from << " -> " << to << ": " << cell;
                }
            }
        }
    }
    // No category beyond the list, where a table would be looked for.
    EXPECT_EQ(ConvertText(-1, 0, 1, "1").status, ConvertStatus::NoCell);
    EXPECT_EQ(ConvertText(kCategoryCount, 0, 1, "1").status, ConvertStatus::NoCell);
}

// Volumes in cubes of a tenth of a millimetre (1e-12 cubic metre), in which
// every unit's definition is a whole number.
constexpr std::uint64_t Cube(std::uint64_t edge) { return edge * edge * edge; }
constexpr std::uint64_t kLiter = Cube(1000);           // a cubic decimetre
constexpr std::uint64_t kCubicInch = Cube(254);        // an inch is 0.0254 m
constexpr std::uint64_t kUsGallon = 231 * kCubicInch;  // 231 cubic inches
constexpr std::uint64_t kBritishGallon = 454609 * kLiter / 100000;  // 4.54609 liters
static_assert(kUsGallon % 8 == 0, "a US pint is a whole number of units");
static_assert(454609 * kLiter % 100000 == 0, "so is a British gallon");

struct Definition {
    const char* unit;
    std::uint64_t volume;
};
constexpr Definition kVolumeUnits[] = {
    {"Cubic meter", Cube(10000)},
    {"Cubic cm", Cube(100)},
    {"Liter", kLiter},
    {"Cubic foot", Cube(3048)},  // a foot is 0.3048 m
    {"Cubic inch", kCubicInch},
    {"US gallon", kUsGallon},
    {"British gallon", kBritishGallon},
    {"US Pinta", kUsGallon / 8},  // the US pint
};

// num / den rounded to four significant digits, a half rounded up, written
// as a plain decimal with no trailing zeros after the point ("35.31", "220").
std::string FourSignificantDigits(std::uint64_t num, std::uint64_t den) {
    int exponent = 0;  // the ratio is num / den x 10^exponent
    while (num < 1000 * den) {
        num *= 10;
        --exponent;
    }
    while (num >= 10000 * den) {
        den *= 10;
        ++exponent;
    }
    std::uint64_t digits = num / den;
    if (2 * (num % den) >= den) ++digits;
    if (digits == 10000) {
        digits = 1000;
        ++exponent;
    }
    std::string text = std::to_string(digits);
    if (exponent >= 0) return text + std::string(static_cast<std::size_t>(exponent), '0');
    const int wholeDigits = 4 + exponent;
    if (wholeDigits > 0) {
        text.insert(static_cast<std::size_t>(wholeDigits), ".");
    } else {
        text = "0." + std::string(static_cast<std::size_t>(-wholeDigits), '0') + text;
    }
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

TEST(VolumeTableTest, FourDigitHelperRoundsHalvesUp) {
    EXPECT_EQ(FourSignificantDigits(1000000, 28316846592), "0.00003531");
    EXPECT_EQ(FourSignificantDigits(1, 8), "0.125");
    EXPECT_EQ(FourSignificantDigits(123456, 1), "123500");    // ...56 goes up
    EXPECT_EQ(FourSignificantDigits(123450, 1), "123500");    // an exact half goes up
    EXPECT_EQ(FourSignificantDigits(123449, 1), "123400");
    EXPECT_EQ(FourSignificantDigits(99995, 100000), "1");     // carries into a new digit
    EXPECT_EQ(FourSignificantDigits(1728, 1), "1728");
}

TEST(VolumeTableTest, EachCellIsTheTrueRatioRoundedToFourDigits) {
    const Cell volume = FindCell("Volume", "Cubic meter", "Cubic cm");
    ASSERT_TRUE(volume.Found());
    const FactorTable* table = Categories()[static_cast<std::size_t>(volume.category)].factors;
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->unitCount, 8);
    for (const Definition& from : kVolumeUnits) {
        for (const Definition& to : kVolumeUnits) {
            const int f = UnitIndex(volume.category, from.unit), t = UnitIndex(volume.category, to.unit);
            ASSERT_TRUE(f >= 0 && t >= 0) << from.unit << " -> " << to.unit;
            if (f == t) continue;
            const std::string expected = FourSignificantDigits(from.volume, to.volume);
            const long double cell = table->FactorAt(f, t);
            // strtold rounds correctly, so this is the decimal's extended value to the last bit,
            // which 18 printed digits could not tell from its neighbours.
            EXPECT_EQ(HexFloat(cell), HexFloat(NearestExtended(expected)))
                << from.unit << " -> " << to.unit << ": expected " << expected << ", the cell is "
                << std::setprecision(21) << cell;
        }
    }
}

}  // namespace
}  // namespace quantivo
