// The magnetism tables: Inductance, Magnetic flux, Magnetomotive force,
// Mag. field strength and Magnetic induction, as the user sees them
// converted, and the cells that are kept as listed rather than computed.

#include <gtest/gtest.h>

#include "tests/units/tables/table_checks.h"

namespace quantivo {
namespace {

using namespace table_checks;

class MagnetismTableTest : public TableTest {};

TEST_F(MagnetismTableTest, Conversions) {
    const Conversion cases[] = {
        {"Inductance", "Henry", "Stathenry", "2", "2.226E-12"},
        {"Inductance", "Stathenry", "Henry", "1", "8.987E+11"},
        {"Magnetic flux", "Weber", "Maxwell", "1", "1.000E+8"},  // exact, still four digits
        {"Magnetic flux", "Maxwell", "Kiloline", "250", "2.500E-1"},
        {"Magnetomotive force", "Abampere-turn", "Gilbert", "1", "1.257E+1"},
        {"Magnetomotive force", "Gilbert", "Ampere-turn", "1", "7.958E-1"},
        {"Mag. field strength", "Abampere-turn/cm", "Oersted", "7", "8.799E+1"},  // 7 x 4 pi would be 8.796E+1
        {"Mag. field strength", "Ampere-turn/inch", "Oersted", "10", "4.947E+0"},
        {"Mag. field strength", "Oersted", "Ampere-turn/meter", "3", "2.387E+2"},
        // The To list spells this unit "Webwr/meter**2"; it is the same column.
        {"Magnetic induction", "Gauss", "Weber/meter**2", "5", "5.000E-4"},
        {"Magnetic induction", "Kiloline/inch**2", "Gauss", "1", "1.550E+2"},
        {"Magnetic induction", "Weber/meter**2", "Gamma", "1", "1.000E+9"},
        {"Magnetic induction", "Gamma", "Gamma", "012", "012"},  // a unit into itself: the text as typed
    };
    for (const Conversion& c : cases) ExpectShown(c);
}

TEST_F(MagnetismTableTest, FactorsKeptAsListed) {
    const ListedFactor cases[] = {
        // The stathenry row follows 8.987e11 (not 8.988e11) by powers of ten,
        // its column 1.113e-12.
        {"Inductance", "Stathenry", "Abhenry", 8.987e20L, "8.987E+20"},
        {"Inductance", "Stathenry", "Henry", 8.987e11L, "8.987E+11"},
        {"Inductance", "Stathenry", "Microhenry", 8.987e17L, "8.987E+17"},
        {"Inductance", "Stathenry", "Millihenry", 8.987e14L, "8.987E+14"},
        {"Inductance", "Abhenry", "Stathenry", 1.113e-21L, "1.113E-21"},
        {"Inductance", "Henry", "Stathenry", 1.113e-12L, "1.113E-12"},
        {"Inductance", "Microhenry", "Stathenry", 1.113e-18L, "1.113E-18"},
        {"Inductance", "Millihenry", "Stathenry", 1.113e-15L, "1.113E-15"},

        // Gilberts and oersteds are four-digit values, not computed from pi.
        // Shown to four digits 4 pi / 10 and 1.257 look alike; the cell does not.
        {"Magnetomotive force", "Abampere-turn", "Gilbert", 12.57L, "1.257E+1"},
        {"Magnetomotive force", "Ampere-turn", "Gilbert", 1.257L, "1.257E+0"},
        {"Magnetomotive force", "Gilbert", "Abampere-turn", 0.07958L, "7.958E-2"},
        {"Magnetomotive force", "Gilbert", "Ampere-turn", 0.7958L, "7.958E-1"},
        {"Mag. field strength", "Abampere-turn/cm", "Oersted", 12.57L, "1.257E+1"},
        {"Mag. field strength", "Ampere-turn/cm", "Oersted", 1.257L, "1.257E+0"},
        {"Mag. field strength", "Ampere-turn/inch", "Oersted", 0.4947L, "4.947E-1"},
        {"Mag. field strength", "Ampere-turn/meter", "Oersted", 0.01257L, "1.257E-2"},
        {"Mag. field strength", "Oersted", "Abampere-turn/cm", 0.07958L, "7.958E-2"},
        {"Mag. field strength", "Oersted", "Ampere-turn/cm", 0.7958L, "7.958E-1"},
        {"Mag. field strength", "Oersted", "Ampere-turn/inch", 2.021L, "2.021E+0"},
        {"Mag. field strength", "Oersted", "Ampere-turn/meter", 79.58L, "7.958E+1"},
    };
    for (const ListedFactor& c : cases) ExpectListed(c);
}

}  // namespace
}  // namespace quantivo
