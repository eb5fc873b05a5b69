// The electricity tables: Capacitance, Electric charge, Electric current,
// El. potential, Electric resistance and Electric resistivity, as the user
// sees them converted, and the cells that are kept as listed.

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <string>
#include <string_view>
#include <vector>

#include "tests/units/tables/table_checks.h"

namespace quantivo {
namespace {

using namespace table_checks;

class ElectricityTableTest : public TableTest {};

TEST_F(ElectricityTableTest, Conversions) {
    const Conversion cases[] = {
        {"Capacitance", "Farad", "Microfarad", "1", "1.000E+6"},
        {"Capacitance", "Farad", "Statfarad", "1", "8.987E+11"},
        {"Capacitance", "Statfarad", "Farad", "1", "1.113E-12"},
        {"Capacitance", "Abfarad", "Statfarad", "1", "8.987E+20"},
        {"Electric charge", "Faraday", "Coulomb", "1", "9.652E+4"},
        {"Electric charge", "Ampere-hour", "Coulomb", "2", "7.200E+3"},
        {"Electric charge", "Ampere-hour", "Faraday", "1", "3.730E-2"},
        {"Electric charge", "Coulomb", "Statcoulomb", "1", "2.998E+9"},
        {"Electric current", "Abampere", "Ampere", "2", "2.000E+1"},
        {"Electric current", "Statampere", "Ampere", "1", "3.336E-10"},
        {"El. potential,electromot force", "Volt", "Statvolt", "5", "1.668E-2"},
        {"El. potential,electromot force", "Statvolt", "Volt", "1", "2.998E+2"},
        {"Electric resistance", "Statohm", "Ohm", "1", "8.987E+11"},
        {"Electric resistance", "Abohm", "Statohm", "1", "1.113E-21"},
        {"Electric resistance", "Ohm", "Ohm", "007", "007"},  // a unit into itself: the text as typed
        {"Electric resistivity", "Ohm-meter", "Ohm-circ. mil per foot", "1", "6.015E+8"},
        {"Electric resistivity", "Ohm-circ. mil per foot", "Abohm-cm", "1", "1.662E+2"},
        {"Electric resistivity", "Statohm-cm", "Ohm-meter", "1", "8.987E+9"},
    };
    for (const Conversion& c : cases) ExpectShown(c);
}

TEST_F(ElectricityTableTest, FactorsKeptAsListed) {
    const ListedFactor cases[] = {
        {"Capacitance", "Farad", "Statfarad", 8.987e11L, "8.987E+11"},  // not 8.988e11
        {"Capacitance", "Microfarad", "Statfarad", 898700.0L, "8.987E+5"},  // not 898755
        // A faraday of 96520 coulombs, not 96485.
        {"Electric charge", "Faraday", "Coulomb", 96520.0L, "9.652E+4"},
        {"Electric charge", "Faraday", "Abcoulomb", 9652.0L, "9.652E+3"},
        {"Electric charge", "Ampere-hour", "Faraday", 0.0373L, "3.730E-2"},  // not 0.03731
        {"Electric resistance", "Statohm", "Ohm", 8.987e11L, "8.987E+11"},
        // The reverse cell's reciprocal would be about 6.017e8.
        {"Electric resistivity", "Ohm-meter", "Ohm-circ. mil per foot", 6.015e8L, "6.015E+8"},
        {"Electric resistivity", "Ohm-circ. mil per foot", "Ohm-meter", 1.662e-9L, "1.662E-9"},
    };
    for (const ListedFactor& c : cases) ExpectListed(c);
}

// Between an electrostatic unit and an electromagnetic or metric one every
// cell, both ways, is 2.998, 3.336, 8.987 or 1.113 times a power of ten: the
// four mantissas are written out, none derived from another (1/8.987 would
// be 1.1127, 1/2.998 would be 3.3356).
TEST_F(ElectricityTableTest, ElectrostaticCellsCarryOneOfFourMantissas) {
    struct Joined {
        const char* category;
        const char* electrostatic;
        std::vector<const char*> others;
    };
    const Joined groups[] = {
        {"Capacitance", "Statfarad", {"Abfarad", "Farad", "Microfarad"}},
        {"Electric charge", "Statcoulomb", {"Abcoulomb", "Coulomb"}},
        {"Electric current", "Statampere", {"Abampere", "Ampere"}},
        {"El. potential,electromot force", "Statvolt", {"Abvolt", "Volt"}},
        {"Electric resistance", "Statohm", {"Abohm", "Ohm"}},
        {"Electric resistivity", "Statohm-cm", {"Abohm-cm", "Micro-ohm-cm", "Ohm-cm", "Ohm-meter"}},
    };
    const char* const mantissas[] = {"2.998", "3.336", "8.987", "1.113"};

    const auto expectOneOfTheFour = [&](const char* category, const char* from, const char* to) {
        const Cell cell = FindCell(category, from, to);
        ASSERT_TRUE(cell.Found()) << category << ": " << from << " -> " << to;
        const long double factor = Categories()[static_cast<std::size_t>(cell.category)].factors->FactorAt(cell.from, cell.to);
        ASSERT_GT(factor, 0.0L) << category << ": " << from << " -> " << to;
        const int power = static_cast<int>(std::floor(std::log10(factor)));
        bool matched = false;
        for (const char* mantissa : mantissas) {
            const std::string written = std::string(mantissa) + "e" + std::to_string(power);
            matched = matched || HexFloat(factor) == HexFloat(NearestExtended(written));
        }
        EXPECT_TRUE(matched) << category << ": " << from << " -> " << to << " is " << std::setprecision(21)
                             << factor << " (" << HexFloat(factor) << ")";
    };
    for (const Joined& group : groups) {
        for (const char* other : group.others) {
            expectOneOfTheFour(group.category, group.electrostatic, other);
            expectOneOfTheFour(group.category, other, group.electrostatic);
        }
    }
}

}  // namespace
}  // namespace quantivo
