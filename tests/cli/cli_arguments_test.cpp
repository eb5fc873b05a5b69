// The converter's command line as a user types it: symbols and aliases,
// the optional category, GNU option forms, and the messages and exit
// statuses of every kind of wrong usage.

#include <gtest/gtest.h>

#include "tests/cli/run_program.h"

namespace {

const std::string kProgram = QUANTIVO_CONVERT_PATH;
// The last line of standard error after wrong usage; ExpectRuns checks it separately, so the rows
// below give only the start of the message.
const std::string kTry = "Try 'quantivo-convert --help' for more information.\n";

// The rows are aggregates, so the order of these fields is the order of the values in every table
// below. Standard output is compared whole, standard error only as far as errStart goes.
struct ArgumentCase {
    std::vector<std::string> args;
    std::string out;       // all of standard output
    std::string errStart;  // how standard error begins; "" for nothing at all
    // The rows use 0 for success, 1 for a NUMBER that is refused, 2 for wrong usage and 3 for a
    // conversion that overflows.
    int exitCode;
};

// Brackets keep empty arguments and blanks visible in a failure message: {"22", "0", "1", ""}
// becomes [22][0][1][].
std::string Joined(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) text += "[" + arg + "]";
    return text;
}

// Runs the program once for each row. The checks are EXPECT, not ASSERT, so a failing row is
// reported with its arguments and the rows after it still run.
void ExpectRuns(const std::vector<ArgumentCase>& cases) {
    for (const ArgumentCase& c : cases) {
        const ProgramRun run = RunProgram(kProgram, c.args);
        const std::string where = Joined(c.args);
        EXPECT_EQ(run.out, c.out) << where;
        EXPECT_EQ(run.exitCode, c.exitCode) << where << ": " << run.err;
        // An empty errStart needs its own branch: as a prefix of length 0 it would match whatever
        // the program wrote, and an unexpected message would pass.
        if (c.errStart.empty()) {
            EXPECT_EQ(run.err, "") << where;
        } else {
            EXPECT_EQ(run.err.substr(0, c.errStart.size()), c.errStart) << where;
        }
        // Wrong usage, and only wrong usage, points to --help.
        EXPECT_EQ(run.err.ends_with(kTry), c.exitCode == 2) << where << ": " << run.err;
    }
}

// One conversion is written in several ways and must give one answer: 2 metres in feet is 2 *
// 3.281 = 6.562 whether given by index, name, symbol or alias. With only three arguments the
// category has to follow from the two units.
TEST(CliArgumentsTest, ConvertsByIndexNameSymbolOrAlias) {
    // Results by factor are expected in exponent form, those of the temperature formulas as plain
    // numbers: 37 * 1.8 + 32 = 98.6. Where From and To are one unit, the typed text comes back
    // unchanged, blanks included.
    ExpectRuns({
        {{"22", "0", "1", "37"}, "98.6\n", "", 0},
        {{"temperature", "CELSIUS", "farenheit", "100"}, "212\n", "", 0},
        {{"m", "ft", "2"}, "6.562E+0\n", "", 0},
        {{"degC", "degF", "37"}, "98.6\n", "", 0},
        {{"°C", "°F", "37"}, "98.6\n", "", 0},
        {{"Length", "metre", "feet", "2"}, "6.562E+0\n", "", 0},
        {{"Temperature", "Fahrenheit", "C", "100"}, "37.7777777777778\n", "", 0},
        {{"METERS", "Feet", "2"}, "6.562E+0\n", "", 0},  // names ignore case
        {{"11", "metre", "4", "2"}, "6.562E+0\n", "", 0},  // indices and names mixed
        {{"temp", "K", "C", "0"}, "-273\n", "", 0},
        // Case-significant symbols: mH is a millihenry, H a henry; G a gauss, mG a milligauss.
        {{"mH", "H", "1"}, "1.000E-3\n", "", 0},
        {{"G", "mG", "1"}, "1.000E+3\n", "", 0},
        // C and F name units of three categories; only Temperature has both.
        {{"C", "F", "100"}, "212\n", "", 0},
        // pound is a force and a mass; kg settles it.
        {{"pound", "kg", "1"}, "4.536E-1\n", "", 0},
        {{"Force", "pound", "N", "1"}, "4.448E+0\n", "", 0},
        {{"Angle", "minute", "second", "1"}, "6.000E+1\n", "", 0},
        {{"Area", "Circ.. mil", "circ. mil", " 5 "}, " 5 \n", "", 0},  // From and To texts of one unit
        {{"Length", "m", "ft", "-3"}, "-9.843E+0\n", "", 0},           // a negative number is no option
    });
}

TEST(CliArgumentsTest, AmbiguousAndUnknownNamesAreWrongArguments) {
    // Two units without a category fail in two ways: minute and second share more than one
    // category, m and kg share none. Indices are tried just past their ranges too: Length has
    // units 0 to 14, so 15 is the first one outside. "-1" must be taken as an index and not as an
    // option, and 99999999999, too large for 32 bits, must be named as typed.
    ExpectRuns({
        {{"minute", "second", "1"}, "", "quantivo-convert: 'minute' and 'second' are units of several categories (Plane angle, Time)", 2},
        {{"m", "kg", "1"}, "", "quantivo-convert: 'm' and 'kg' share no category: 'm' names Length (Meter); 'kg' names Mass (Kilogram)", 2},
        {{"pound", "m", "1"}, "", "quantivo-convert: 'pound' and 'm' share no category: 'pound' names Force (Pound), Mass (Pound(!!!))", 2},
        {{"Length", "kg", "m", "1"}, "", "quantivo-convert: 'kg' is no unit of Length; it names Mass (Kilogram)", 2},
        {{"Lenght", "Meter", "Foot", "2"}, "", "quantivo-convert: unknown category 'Lenght'", 2},
        {{"Length", "Meter", "Fot", "2"}, "", "quantivo-convert: unknown unit 'Fot'", 2},
        {{"xyz", "m", "1"}, "", "quantivo-convert: unknown unit 'xyz'", 2},
        {{"KM", "m", "1"}, "", "quantivo-convert: unknown unit 'KM': did you mean 'km'?\n", 2},  // symbols keep their case
        {{"1", "4", "2"}, "", "quantivo-convert: '1' is a unit index, which needs a CATEGORY", 2},
        {{"99", "0", "1", "1"}, "", "quantivo-convert: category index '99' is outside the catalogue (0 to 24)", 2},
        {{"-1", "0", "1", "1"}, "", "quantivo-convert: category index '-1' is outside", 2},
        {{"22", "0", "9", "1"}, "", "quantivo-convert: unit index '9' is outside Temperature (0 to 2)", 2},
        {{"99999999999", "0", "1", "1"}, "", "quantivo-convert: category index '99999999999' is outside", 2},
        {{"--factor", "11", "3", "15"}, "", "quantivo-convert: unit index '15' is outside Length", 2},
    });
}

// The command line's own words, not the window's, which sends the user to
// the control panel.
TEST(CliArgumentsTest, RefusedNumbersNameTheirArgument) {
    // A std::string rather than a literal, so that the rows can join it to their messages with +.
    const std::string prefix = "quantivo-convert: ";
    // Status 1 means the number was refused before converting, 3 that the conversion overflowed.
    // 1e4931 kPa is 1e4934 in the catalogue's unit, beyond 1.19e4932, so it is refused. 1e4932
    // Celsius is still in range, but 1.8 times as much is not, so the formula overflows.
    ExpectRuns({
        {{"22", "0", "1", ""}, "",
         prefix + "NUMBER is empty: give a number such as 2.5 (the decimal separator is '.', see --separator)\n", 1},
        {{"--separator=,", "22", "0", "1", ""}, "",
         prefix + "NUMBER is empty: give a number such as 2,5 (the decimal separator is ',', see --separator)\n", 1},
        {{"22", "0", "1", "1,5"}, "",
         prefix + "'1,5' is not a number here: the decimal separator is '.' (see --separator)\n", 1},
        {{"22", "0", "1", "abc"}, "",
         prefix + "'abc' is not a number here: the decimal separator is '.' (see --separator)\n", 1},
        {{"--separator=,", "m", "ft", "1.5"}, "",
         prefix + "'1.5' is not a number here: the decimal separator is ',' (see --separator)\n", 1},
        // Of the right form, but beyond the extended range: as typed, or once a prefix moved it.
        {{"m", "ft", "1e4999"}, "",
         prefix + "'1e4999' is out of range here: numbers reach about 1.19e4932 (of the catalogue's unit)\n", 1},
        {{"kPa", "Pa", "1e4931"}, "",
         prefix + "'1e4931' is out of range here: numbers reach about 1.19e4932 (of the catalogue's unit)\n", 1},
        {{"22", "0", "1", "1e4932"}, "", prefix + "'1e4932': Floating point overflow.\n", 3},
        {{"Area", "Sq. m", "Barn", "1e4931"}, "", prefix + "'1e4931': Floating point overflow.\n", 3},
    });
}

// The separator applies to the number read and to the result written: 37,5 gives 37.5 * 1.8 + 32 =
// 99.5, printed as 99,5. It may be set before or after the operands. "--separator=" passes an
// empty value, which is invalid, while a bare "--separator" at the end has no value at all, and
// each has its own message.
TEST(CliArgumentsTest, OptionsTheGnuWay) {
    // The --factor rows cover its three kinds of answer here: a factor as hexadecimal and decimal,
    // where 0xd.1fbe...p-2 is about 13.124 / 4 = 3.281, a formula for temperatures, and identity
    // for a unit with itself.
    ExpectRuns({
        {{"--separator", ",", "22", "0", "1", "37,5"}, "99,5\n", "", 0},
        {{"--separator=,", "22", "0", "1", "37,5"}, "99,5\n", "", 0},
        {{"22", "0", "1", "--separator=,", "0,5"}, "32,9\n", "", 0},
        {{"--separator="}, "", "quantivo-convert: invalid separator ''", 2},
        {{"--separator", "ab", "22", "0", "1", "5"}, "", "quantivo-convert: invalid separator 'ab'", 2},
        {{"--separator", "5", "22", "0", "1", "5"}, "", "quantivo-convert: invalid separator '5'", 2},
        {{"--separator"}, "", "quantivo-convert: option '--separator' requires an argument", 2},
        {{"--bogus", "0", "1", "5"}, "", "quantivo-convert: unrecognized option '--bogus'", 2},
        {{"--list=1"}, "", "quantivo-convert: option '--list' doesn't allow an argument", 2},
        {{"--json=yes", "m", "ft", "1"}, "", "quantivo-convert: option '--json' doesn't allow an argument", 2},
        {{"--list", "--batch"}, "", "quantivo-convert: '--list' and '--batch' cannot be combined", 2},
        {{"--factor", "m", "ft"}, "0xd.1fbe76c8b439581p-2\t3.28099999999999999999\n", "", 0},
        {{"--factor", "22", "0", "1"}, "formula\n", "", 0},
        {{"--factor", "11", "3", "3"}, "identity\n", "", 0},
    });
}

// With too few operands the message names the last one given, or none if there was none; with too
// many it names the first surplus one. A conversion takes three or four operands, --factor two or
// three, --list at most one, and --batch and --help none.
TEST(CliArgumentsTest, WrongOperandCountsSayWhat) {
    ExpectRuns({
        {{}, "", "quantivo-convert: missing operand (expected [CATEGORY] FROM TO NUMBER)", 2},
        {{"m", "ft"}, "", "quantivo-convert: missing operand after 'ft' (expected [CATEGORY] FROM TO NUMBER)", 2},
        {{"22", "0", "1", "5", "6"}, "", "quantivo-convert: extra operand '6'", 2},
        {{"--factor", "22"}, "", "quantivo-convert: missing operand after '22' (expected [CATEGORY] FROM TO after --factor)", 2},
        {{"--factor", "22", "0", "1", "2"}, "", "quantivo-convert: extra operand '2'", 2},
        {{"--batch", "extra"}, "", "quantivo-convert: extra operand 'extra'", 2},
        {{"--help", "extra"}, "", "quantivo-convert: extra operand 'extra'", 2},
        {{"--list", "Length", "Mass"}, "", "quantivo-convert: extra operand 'Mass'", 2},
        {{"--list", "Lenght"}, "", "quantivo-convert: unknown category 'Lenght'", 2},
        {{"--list", "25"}, "", "quantivo-convert: category index '25' is outside the catalogue", 2},
    });
}

TEST(CliArgumentsTest, HelpAndVersion) {
    for (const std::string option : {"--help", "-h"}) {
        const ProgramRun help = RunProgram(kProgram, {option});
        EXPECT_EQ(help.exitCode, 0);
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the text begins with these words.
        EXPECT_EQ(help.out.rfind("Usage: quantivo-convert ", 0), 0u) << option;
        // The blanks around the 4 keep it from matching a digit inside a longer number or word.
        for (const char* topic : {"--batch", "--json", "--list", "--separator=C", "Exit status:", " 4 "}) {
            EXPECT_NE(help.out.find(topic), std::string::npos) << topic;
        }
    }
    for (const std::string option : {"--version", "-V"}) {
        const ProgramRun version = RunProgram(kProgram, {option});
        EXPECT_EQ(version.exitCode, 0);
        // The first literal is made a std::string because two character pointers cannot be added.
        EXPECT_EQ(version.out.rfind(std::string("quantivo-convert (Quantivo) ") + QUANTIVO_VERSION + "\nCopyright ", 0), 0u)
            << version.out;
        EXPECT_NE(version.out.find("License: MIT"), std::string::npos);
    }
}

TEST(CliArgumentsTest, ListShowsUnitsWithTheirAliases) {
    const ProgramRun list = RunProgram(kProgram, {"--list"});
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_EQ(list.out.rfind("0\tArea\n\t0\tSq. m\tSq. m\tm2\t", 0), 0u);
    EXPECT_NE(list.out.find("\t4\tCirc. mil\tCirc.. mil\tcmil\t"), std::string::npos);
    EXPECT_NE(list.out.find("\n22\tTemperature\ttemp\n\t0\tCelsius\tCelsius\t°C\tC\tºC\tdegc\t"), std::string::npos);
    // The line feed straight after the name shows that a category without aliases ends there, with
    // no trailing tab.
    EXPECT_NE(list.out.find("\n24\tVolume\n"), std::string::npos);

    const ProgramRun one = RunProgram(kProgram, {"--list", "temp"});
    EXPECT_EQ(one.out.rfind("22\tTemperature\ttemp\n", 0), 0u);
    // Four lines: the category and its three units. Below, the index must select the same list as
    // the alias.
    EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 4);
    EXPECT_EQ(RunProgram(kProgram, {"--list", "22"}).out, one.out);
}

}  // namespace
