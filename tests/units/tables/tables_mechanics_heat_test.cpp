// The mechanics and heat tables: Density, Energy, Force, Mass, Power and
// Pressure, as the user sees them converted, and the cells that are kept as
// listed although the reverse cell or a path through a third unit disagrees.
// Volume, whose cells are our own, is checked against the unit definitions
// in tables_test.cpp.

#include <gtest/gtest.h>

#include "tests/units/tables/table_checks.h"

namespace quantivo {
namespace {

using namespace table_checks;

class MechanicsHeatTableTest : public TableTest {};

TEST_F(MechanicsHeatTableTest, Conversions) {
    const Conversion cases[] = {
        {"Density", "Gram/cm**3", "Slug/foot**3", "3", "5.820E+0"},
        {"Energy,work,heat", "Calorie", "British thermal unit", "1000", "3.968E+0"},
        {"Energy,work,heat", "Kilowatt-hour", "Electron-volt", "1", "2.247E+25"},
        {"Energy,work,heat", "Kilowatt-hour", "Megaelectron-volt", "1", "2.270E+19"},
        {"Energy,work,heat", "Joule", "Joule", "0050", "0050"},  // a unit into itself: the text as typed
        {"Force", "Newton", "Pound", "2", "4.496E-1"},
        {"Force", "Dyne", "Kilogram-force(!!!)", "5", "5.098E-6"},
        {"Force", "Kilogram-force(!!!)", "Dyne", "1", "9.807E+5"},
        {"Force", "Gram-Force (!!!)", "Pound", "1000", "2.225E+0"},
        {"Mass", "Ounce (!!!)", "Amu", "1", "1.780E+25"},
        {"Mass", "Amu", "Ounce (!!!)", "1", "5.855E-26"},  // the two factors multiply to about 1.042
        {"Mass", "Kilogram", "Gram", "-3", "-3.000E+3"},
        {"Power", "Foot-pound/sec", "Kilowatt", "1", "1.354E-3"},
        {"Power", "Horsepower", "Watt", "2", "1.491E+3"},
        {"Pressure", "Atmosphere", "Bar", "1", "1.020E+0"},
        {"Pressure", "Bar", "Atmosphere", "1", "9.800E-1"},
        {"Pressure", "Pound/inch**2", "Atmosphere", "10", "6.805E-1"},
    };
    for (const Conversion& c : cases) ExpectShown(c);
}

TEST_F(MechanicsHeatTableTest, FactorsKeptAsListed) {
    const ListedFactor cases[] = {
        // Kilowatt-hours into MeV: 2.27e19, although into eV it is 2.247e25
        // and the reverse cell's reciprocal 2.247e19.
        {"Energy,work,heat", "Kilowatt-hour", "Megaelectron-volt", 2.27e19L, "2.270E+19"},
        {"Energy,work,heat", "Kilowatt-hour", "Electron-volt", 2.247e25L, "2.247E+25"},
        {"Energy,work,heat", "Megaelectron-volt", "Kilowatt-hour", 4.45e-20L, "4.450E-20"},

        {"Force", "Gram-Force (!!!)", "Pound", 0.002225L, "2.225E-3"},  // the reverse gives 0.002205
        {"Force", "Pound", "Gram-Force (!!!)", 453.6L, "4.536E+2"},
        {"Force", "Poundal", "Kilogram-force(!!!)", 0.01401L, "1.401E-2"},  // the reverse gives 0.0141
        {"Force", "Kilogram-force(!!!)", "Poundal", 70.93L, "7.093E+1"},

        {"Mass", "Ounce (!!!)", "Amu", 1.78e25L, "1.780E+25"},  // the reverse gives 1.708e25
        {"Mass", "Amu", "Ounce (!!!)", 5.855e-26L, "5.855E-26"},
        {"Mass", "Gram", "Amu", 6.024e23L, "6.024E+23"},
        {"Mass", "Kilogram", "Amu", 6.024e26L, "6.024E+26"},
        {"Mass", "Amu", "Gram", 1.66e-24L, "1.660E-24"},

        // Five digits here, four into watts, and the reverse gives 0.0013557.
        {"Power", "Foot-pound/sec", "Kilowatt", 0.0013536L, "1.354E-3"},
        {"Power", "Foot-pound/sec", "Watt", 1.356L, "1.356E+0"},
        {"Power", "Kilowatt", "Foot-pound/sec", 737.6L, "7.376E+2"},

        // Into and out of bars the cells disagree with the path through
        // newtons per square metre (1.013, 0.9869, 0.01333, 0.06895).
        {"Pressure", "Atmosphere", "Bar", 1.02L, "1.020E+0"},
        {"Pressure", "Bar", "Atmosphere", 0.98L, "9.800E-1"},
        {"Pressure", "Cm Hg at 0C", "Bar", 0.013L, "1.300E-2"},
        {"Pressure", "Bar", "Cm Hg at 0C", 75.01L, "7.501E+1"},
        {"Pressure", "Pound/inch**2", "Bar", 0.068L, "6.800E-2"},
        {"Pressure", "Bar", "Pound/inch**2", 14.5L, "1.450E+1"},
        {"Pressure", "Bar", "Inch-water at 4C", 401.44L, "4.014E+2"},
        {"Pressure", "Bar", "Pound/foot**2", 2088.5L, "2.089E+3"},  // an exact half, rounded up
        {"Pressure", "Inch-water at 4C", "Bar", 0.00249L, "2.490E-3"},
        {"Pressure", "Pound/foot**2", "Bar", 0.000478L, "4.780E-4"},
    };
    for (const ListedFactor& c : cases) ExpectListed(c);
}

TEST_F(MechanicsHeatTableTest, OneOverCellsAreReciprocalsOfTheirReverse) {
    ExpectReciprocalOfReverse("Force", "Dyne", "Kilogram-force(!!!)", 980700.0L);
}

}  // namespace
}  // namespace quantivo
