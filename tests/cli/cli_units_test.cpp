// Units as people type them on the converter's command line: SI prefixes
// and decimal units give what the catalogue's own unit gives for the typed
// number with its point moved (FROM), with the result's exponent moved
// (TO); the catalogue's names keep today's answers; names that are no unit
// say what to type instead.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_program.h"

namespace {

const std::string kProgram = QUANTIVO_CONVERT_PATH;

std::string Joined(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) text += "[" + arg + "]";
    return text;
}

// "d.dddE+x\n" with its exponent lowered by `shift`.
std::string MoveExponent(const std::string& line, int shift) {
    const std::size_t e = line.find('E');
    if (shift == 0 || e == std::string::npos || line[0] == '0') return line;
    const long exponent = std::stol(line.substr(e + 1)) - shift;
    return line.substr(0, e + 1) + (exponent < 0 ? "-" : "+") + std::to_string(exponent < 0 ? -exponent : exponent) +
           "\n";
}

struct Equivalent {
    std::vector<std::string> typed;      // as a user types it
    std::vector<std::string> catalogue;  // the catalogue's units, the number's point moved by hand
    int toShift;                         // the TO prefix's power of ten
};

TEST(CliUnitsTest, PrefixesAndDecimalUnitsAreTheCatalogueUnitShifted) {
    const Equivalent cases[] = {
        {{"mm", "in", "25.4"}, {"Length", "Meter", "Inch", ".0254"}, 0},
        {{"mm", "km", "1500"}, {"Length", "Meter", "Kilometer", "1.500"}, 0},
        {{"kPa", "psi", "101.325"}, {"Pressure", "Pa", "psi", "101325"}, 0},
        {{"MJ", "kWh", "3.6"}, {"Energy", "J", "kWh", "3600000"}, 0},
        {{"kJ", "kcal", "4.186"}, {"Energy", "J", "cal", "4186"}, 3},
        {{"kcal", "J", "1"}, {"Energy", "cal", "J", "1000"}, 0},
        {{"nm", "Å", "1"}, {"Length", "m", "Å", ".000000001"}, 0},
        {{"nF", "µF", "470"}, {"Capacitance", "F", "µF", ".000000470"}, 0},
        {{"ft", "mm", "2"}, {"Length", "ft", "m", "2"}, -3},
        {{"in", "nm", "1e-3"}, {"Length", "in", "m", "1e-3"}, -9},
        {{"ha", "acre", "1"}, {"Area", "m2", "acre", "10000"}, 0},
        {{"km2", "sq ft", "1.5"}, {"Area", "m2", "ft2", "1500000"}, 0},
        {{"t", "lb", "2"}, {"Mass", "kg", "lb", "2000"}, 0},
        {{"kt", "g", "1"}, {"Mass", "kg", "g", "1e6"}, 0},  // kilotonne, once knot and g share nothing
        {{"mg", "oz", "500"}, {"Mass", "g", "oz", ".500"}, 0},  // on the Gram, not the Kilogram
        {{"mL", "cL", "250"}, {"Volume", "cm3", "L", "250"}, -2},  // mL stays the Cubic cm
        {{"hL", "gal", "1"}, {"Volume", "L", "gal", "100"}, 0},
        {{"mmHg", "atm", "760"}, {"Pressure", "cmHg", "atm", "76.0"}, 0},
        {{"MWh", "J", "1"}, {"Energy", "kWh", "J", "1000"}, 0},
        {{"mAh", "C", "2500"}, {"Electric charge", "Ah", "C", "2.500"}, 0},
        {{"µs", "min", "60e6"}, {"Time", "s", "min", "60e0"}, 0},
        {{"GeV", "MeV", "1"}, {"Energy", "eV", "MeV", "1000000000"}, 0},
        {{"Length", "dam", "Foot", "-3"}, {"Length", "m", "ft", "-30"}, 0},
        {{"--separator=,", "mm", "in", "25,4"}, {"--separator=,", "Length", "m", "in", ",0254"}, 0},
        {{"--separator=,", "ft", "mm", "1,5"}, {"--separator=,", "ft", "m", "1,5"}, -3},
    };
    for (const Equivalent& c : cases) {
        const ProgramRun typed = RunProgram(kProgram, c.typed);
        const ProgramRun catalogue = RunProgram(kProgram, c.catalogue);
        ASSERT_EQ(catalogue.exitCode, 0) << Joined(c.catalogue) << catalogue.err;
        EXPECT_EQ(typed.out, MoveExponent(catalogue.out, c.toShift)) << Joined(c.typed) << " " << typed.err;
        EXPECT_EQ(typed.exitCode, 0) << Joined(c.typed);
    }
}

// One unit with two prefixes is no identity: the category's result form.
TEST(CliUnitsTest, OneUnitWithTwoPrefixesAnswersInTheResultForm) {
    EXPECT_EQ(RunProgram(kProgram, {"kJ", "J", "2"}).out, "2.000E+3\n");
    EXPECT_EQ(RunProgram(kProgram, {"mm", "m", " 25 "}).out, "2.500E-2\n");
    EXPECT_EQ(RunProgram(kProgram, {"mm", "km", "1500"}).out, RunProgram(kProgram, {"m", "km", "1.5"}).out);
    // The same prefix on both sides is a unit into itself: the typed text.
    EXPECT_EQ(RunProgram(kProgram, {"mm", "millimetre", " 25 "}).out, " 25 \n");
    // --factor shows the catalogue's factor and the power of ten besides.
    std::string factor = RunProgram(kProgram, {"--factor", "m", "km"}).out;
    factor.pop_back();
    EXPECT_EQ(RunProgram(kProgram, {"--factor", "mm", "km"}).out, factor + "\t1e-3\n");
    EXPECT_EQ(RunProgram(kProgram, {"--factor", "kJ", "J"}).out, "decimal\t1e3\n");
}

// Names that the catalogue or its aliases give keep their answers, though
// a prefix could read them otherwise.
TEST(CliUnitsTest, CatalogueNamesKeepTodaysAnswers) {
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{"cm", "m", "1"}, {"11", "0", "1", "1"}},
        {{"km", "m", "1"}, {"11", "2", "1", "1"}},
        {{"µm", "m", "1"}, {"11", "7", "1", "1"}},
        {{"µF", "F", "1"}, {"1", "2", "1", "1"}},
        {{"mH", "H", "1"}, {"10", "3", "1", "1"}},
        {{"kW", "W", "1"}, {"18", "5", "6", "1"}},
        {{"kWh", "J", "1"}, {"8", "6", "4", "1"}},
        {{"MeV", "eV", "1"}, {"8", "8", "7", "1"}},
        {{"mG", "G", "1"}, {"15", "3", "0", "1"}},
        {{"mL", "L", "1"}, {"24", "1", "2", "1"}},
        {{"min", "s", "1"}, {"23", "3", "4", "1"}},
        {{"Gs", "T", "1"}, {"15", "0", "2", "1"}},
        {{"ft", "m", "1"}, {"11", "4", "1", "1"}},
        {{"kt", "km/h", "1"}, {"20", "5", "1", "1"}},
        {{"kt", "kt", " 1 "}, {"20", "5", "5", " 1 "}},  // not also a kilotonne to itself
        {{"kg", "g", "1"}, {"16", "1", "0", "1"}},
        {{"cc", "L", "1"}, {"24", "1", "2", "1"}},
    };
    for (const auto& [typed, indices] : cases) {
        const ProgramRun run = RunProgram(kProgram, typed);
        EXPECT_EQ(run.out, RunProgram(kProgram, indices).out) << Joined(typed) << run.err;
        EXPECT_EQ(run.exitCode, 0) << Joined(typed);
    }
}

// Requests as people type them, with the answers worked out by hand: a
// symbol in each of its code points (the OHM and ANGSTROM SIGNs, A with a
// combining ring, the micro sign and mu, superscripts, fullwidth letters),
// and the everyday spellings the catalogue reads as meant. Each answer is
// an exact power of ten of the typed number, or the catalogue's own cell.
TEST(CliUnitsTest, TypedRequestsConvertAsMeant) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"\u2126", "k\u2126", "470"}, "4.700E-1\n"},        // OHM SIGN
        {{"k\u2126", "\u03a9", "4.7"}, "4.700E+3\n"},        // and GREEK CAPITAL OMEGA
        {{"\u212b", "nm", "1.54"}, "1.540E-1\n"},             // ANGSTROM SIGN
        {{"A\u030a", "nm", "1.54"}, "1.540E-1\n"},            // A, COMBINING RING ABOVE
        {{"\u00c5", "nm", "1.54"}, "1.540E-1\n"},
        {{"\u00c5NGSTR\u00d6M", "nm", "10"}, "1.000E+0\n"},  // case folded
        {{"\u00b5s", "ms", "1500"}, "1.500E+0\n"},            // MICRO SIGN
        {{"\u03bcs", "ms", "1500"}, "1.500E+0\n"},            // GREEK SMALL MU
        {{"\uff4b\uff4d", "m", "2"}, "2.000E+3\n"},          // fullwidth km
        {{"\u33a1", "cm2", "1"}, "1.000E+4\n"},               // SQUARE M SQUARED
        {{"mm\u00b2", "cm\u00b2", "100"}, "1.000E+0\n"},
        {{"\u212a", "K", "5"}, "5\n"},                         // KELVIN SIGN: the same unit
        {{"mcg", "mg", "500"}, "5.000E-1\n"},
        {{"mfd", "nF", "1"}, "1.000E+3\n"},
        {{"kip", "lbf", "1"}, "1.000E+3\n"},
        {{"kips", "lbf", "2"}, "2.000E+3\n"},
        {{"N/mm\u00b2", "Pa", "1"}, "1.000E+6\n"},
        {{"N/mm2", "kPa", "1"}, "1.000E+3\n"},
        {{"Cal", "cal", "1"}, "1.000E+3\n"},                   // the food Calorie
        {{"food calories", "kcal", "250"}, "250\n"},
        {{"Calorie", "cal", "1"}, "1\n"},                       // the catalogue's own name keeps its meaning
        {{"calories", "cal", "1"}, "1\n"},
        {{"\u00b0K", "degC", "373"}, "100\n"},                 // the catalogue's 273 offset
        {{"degK", "K", "5"}, "5\n"},
        {{"\uff2c\uff45\uff4e\uff47\uff54\uff48", "m", "ft", "2"}, "6.562E+0\n"},  // fullwidth Length
    };
    for (const auto& [typed, answer] : cases) {
        const ProgramRun run = RunProgram(kProgram, typed);
        EXPECT_EQ(run.out, answer) << Joined(typed) << run.err;
        EXPECT_EQ(run.exitCode, 0) << Joined(typed);
    }
}

TEST(CliUnitsTest, NewSpellings) {
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{"℃", "℉", "37"}, {"22", "0", "1", "37"}},
        {{"ºC", "ºF", "37"}, {"22", "0", "1", "37"}},
        {{"℉", "K", "212"}, {"22", "1", "2", "212"}},
        {{"hrs", "mins", "2"}, {"23", "2", "3", "2"}},
        {{"yrs", "d", "1"}, {"23", "0", "1", "1"}},
        {{"km/hr", "kts", "100"}, {"20", "1", "5", "100"}},
        {{"MPH", "km/h", "60"}, {"20", "3", "1", "60"}},
        {{"º", "rad", "180"}, {"17", "0", "3", "180"}},
        {{"PSI", "bar", "30"}, {"19", "5", "7", "30"}},
        {{"dm³", "ℓ", "1"}, {"24", "2", "2", "1"}},
        {{"g/mL", "kg/m3", "1"}, {"2", "2", "1", "1"}},
    };
    for (const auto& [typed, indices] : cases) {
        const ProgramRun run = RunProgram(kProgram, typed);
        EXPECT_EQ(run.out, RunProgram(kProgram, indices).out) << Joined(typed) << run.err;
    }
}

TEST(CliUnitsTest, TemperaturesTakeNoPrefix) {
    const ProgramRun run = RunProgram(kProgram, {"mK", "K", "1"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.rfind("quantivo-convert: unknown unit 'mK'", 0), 0u) << run.err;
}

struct Message {
    std::vector<std::string> args;
    std::string firstLine;  // of standard error, without "quantivo-convert: "
};

TEST(CliUnitsTest, UnknownNamesSayWhatToType) {
    const Message cases[] = {
        {{"Km", "m", "1"}, "unknown unit 'Km': did you mean 'km'?"},
        {{"m", "KM", "1"}, "unknown unit 'KM': did you mean 'km'?"},
        {{"MM", "m", "1"}, "unknown unit 'MM': Length has no unit of that name (see quantivo-convert --list 11)"},
        {{"celcius", "F", "1"}, "unknown unit 'celcius': did you mean 'Celsius'?"},
        {{"Length", "fot", "m", "1"}, "unknown unit 'fot': did you mean 'Foot'?"},
        {{"fot", "m", "1"}, "unknown unit 'fot': did you mean 'Foot'?"},
        {{"xyz", "m", "1"}, "unknown unit 'xyz': Length has no unit of that name (see quantivo-convert --list 11)"},
        {{"xyz", "qqq", "1"}, "unknown unit 'xyz': it is not in the catalogue (see quantivo-convert --list)"},
        {{"Length", "xyz", "m", "1"}, "unknown unit 'xyz': Length has no unit of that name (see quantivo-convert --list 11)"},
        {{"Length", "kg", "m", "1"}, "'kg' is no unit of Length; it names Mass (Kilogram)"},
        {{"Length", "mg", "m", "1"}, "'mg' is no unit of Length; it names Mass (1e-3 Gram)"},
        {{"mm", "kg", "1"}, "'mm' and 'kg' share no category: 'mm' names Length (1e-3 Meter); 'kg' names Mass (Kilogram)"},
        {{"Lenght", "m", "ft", "1"}, "unknown category 'Lenght': did you mean 'Length'?"},
        {{"Massive", "kg", "g", "1"}, "unknown category 'Massive' (see quantivo-convert --list)"},
        {{"--list", "tempp"}, "unknown category 'tempp': did you mean 'temp'?"},
        // Suggested within the categories the other name leaves: charge, not
        // inductance (aH).
        {{"ah", "C", "1"}, "unknown unit 'ah': did you mean 'Ah'?"},
        // Never a unit a power of ten away: no Mt (megatonne), m2, ym3.
        {{"mt", "kg", "1"}, "unknown unit 'mt': Mass has no unit of that name (see quantivo-convert --list 16)"},
        {{"mi2", "m2", "1"}, "unknown unit 'mi2': Area has no unit of that name (see quantivo-convert --list 0)"},
        {{"yd3", "m3", "1"}, "unknown unit 'yd3': Volume has no unit of that name (see quantivo-convert --list 24)"},
        // The operands in another order than FROM TO NUMBER.
        {{"1", "km", "ft"}, "the NUMBER '1' comes last: the order is FROM TO NUMBER ('km' 'ft' '1')"},
        {{"m", "ft", "2", "3"}, "extra operand '3': 'm' 'ft' '2' is already FROM TO NUMBER"},
    };
    for (const Message& c : cases) {
        const ProgramRun run = RunProgram(kProgram, c.args);
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "quantivo-convert: " + c.firstLine) << Joined(c.args);
        EXPECT_EQ(run.exitCode, 2) << Joined(c.args);
        EXPECT_EQ(run.out, "");
    }
}

TEST(CliUnitsTest, BatchLinesTakePrefixesAndNameTheFieldTheyDidNotKnow) {
    const std::string input =
        "Length\tmm\tin\t25.4\n"
        "Length\tm\tin\t.0254\n"  // the same, by hand
        "Length\tft\tmm\t2\n"
        "Length\tmm\tmm\t 1.5 \n"  // the same prefix: the typed text
        "Length\tfot\tm\t1\n"
        "Length\tm\tKm\t1\n"
        "Lenght\tm\tft\t2\n"
        "Mass\tkt\tt\t1\n"
        "Temperature\tmK\tK\t1\n"
        "Pressure\tkPa\tPa\t1e4931\n";
    const ProgramRun run = RunProgram(kProgram, {"--batch"}, input);
    const ProgramRun byHand = RunProgram(kProgram, {"Length", "m", "in", ".0254"});
    EXPECT_EQ(run.out, "Converted\t" + byHand.out + "Converted\t" + byHand.out +
                           "Converted\t6.096E+2\n"
                           "Converted\t 1.5 \n"
                           "Error\tunknown unit 'fot' in FROM\n"
                           "Error\tunknown unit 'Km' in TO\n"
                           "Error\tunknown category 'Lenght' in CATEGORY\n"
                           "Converted\t1.000E+3\n"
                           "Error\tunknown unit 'mK' in FROM\n"
                           "BadNumber\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
