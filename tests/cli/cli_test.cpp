// The command-line converter as scripts see it: outputs, exit codes and
// the batch format.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "units/catalogue.h"
#include "units/messages.h"
#include "tests/cli/run_program.h"
#include "tests/test_locales.h"

namespace {

const std::string kProgram = QUANTIVO_CONVERT_PATH;

ProgramRun Convert(const std::vector<std::string>& args, const std::string& input = "") {
    return RunProgram(kProgram, args, input);
}

struct OneShot {
    std::vector<std::string> args;
    std::string out;
    int exitCode;
};

TEST(CliTest, ConvertsOneValueByIndexOrName) {
    const OneShot cases[] = {
        {{"22", "0", "1", "37"}, "98.6\n", 0},
        {{"temperature", "CELSIUS", "farenheit", "100"}, "212\n", 0},
        {{"Temperature", "Kelvin", "Celsius", "-40"}, "-313\n", 0},
        {{"--", "22", "2", "1", "0"}, "-459.4\n", 0},
        // From and To texts both name the same unit.
        {{"Area", "Circ.. mil", "circ. mil", " 5 "}, " 5 \n", 0},
        {{"--separator", ",", "22", "0", "1", "37,5"}, "99,5\n", 0},
        {{"22", "0", "1", "--separator", ",", "0,5"}, "32,9\n", 0},
    };
    for (const OneShot& c : cases) {
        const ProgramRun run = Convert(c.args);
        EXPECT_EQ(run.out, c.out) << c.args[0] << " " << run.err;
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args[0];
        EXPECT_EQ(run.err, "");
    }
}

// One --batch run on `input`, which must answer `expected` and succeed quietly.
void ExpectBatchAnswers(const std::string& input, const std::string& expected) {
    const ProgramRun run = Convert({"--batch"}, input);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
}

TEST(CliTest, BatchAnswersEveryLineInOrder) {
    const std::string input =
        "22\t0\t1\t100\n"
        "22\t0\t1\t\n"                 // empty text
        "22\t0\t1\tabc\n"
        "22\t0\t7\t1\n"                // no such unit
        "-1\t0\t1\t1\n"
        "99999999999999999999\t0\t1\t1\n"  // beyond any index
        "22\t0\t1\t1e4932\n"
        "22\t0\t1\n"                   // two tabs only
        "x\t0\t1\t1\n"
        "22\t1.5\t1\t1\n"
        "22\t0\t\t1\n"                 // an empty index
        "+22\t0\t0\ta\tb\n"            // the text runs to the line end, tabs and all
        "22\t0\t1\t37\r\n"             // a carriage return before the line feed ends the line
        "\n"
        "22\t2\t0\t0";                 // a last line without its line feed
    const std::string expected =
        "Converted\t212\n"
        "EmptyText\n"
        "BadNumber\n"
        "NoCell\n"
        "NoCell\n"
        "NoCell\n"
        "EOverflow\n"
        "Error\texpected CATEGORY<TAB>FROM<TAB>TO<TAB>TEXT\n"
        "Error\tunknown category 'x' in CATEGORY\n"
        "Error\tfrom index is not an integer\n"
        "Error\tto index is not an integer\n"
        "BadNumber\n"
        "Converted\t98.6\n"
        "Error\texpected CATEGORY<TAB>FROM<TAB>TO<TAB>TEXT\n"
        "Converted\t-273\n";
    ExpectBatchAnswers(input, expected);
}

TEST(CliTest, BatchLinesMayNameTheirCategoryAndUnits) {
    const std::string input =
        "Length\tm\tft\t2\n"
        "length\tmetre\t4\t2\n"          // names and indices mixed
        "11\tMeter\tfeet\t2\n"
        "Temperature\tdegC\tdegF\t37\n"
        "Length\tm\tft\t2\n"             // a name seen before
        "Time\tmin\ts\t1\n"
        "Plane angle\tmin\ts\t1\n"       // no unit of that category
        "Lenght\tm\tft\t2\n"
        "99\tm\tft\t2\n"                 // a unit name needs a category that exists
        "Length\tm\tFT\t2\n";            // symbols keep their case
    const std::string expected =
        "Converted\t6.562E+0\n"
        "Converted\t6.562E+0\n"
        "Converted\t6.562E+0\n"
        "Converted\t98.6\n"
        "Converted\t6.562E+0\n"
        "Converted\t6.000E+1\n"
        "Error\tunknown unit 'min' in FROM\n"
        "Error\tunknown category 'Lenght' in CATEGORY\n"
        "Error\tunit 'm' in FROM needs a CATEGORY of the catalogue\n"
        "Error\tunknown unit 'FT' in TO\n";
    ExpectBatchAnswers(input, expected);
}

TEST(CliTest, BatchReadsLinesThatBeginAlmostAsTheOneBefore) {
    const std::string input =
        "22\t0\t1\t100\n"
        "22\t0\t1\t100\n"
        "22\t0\t12\t1\n"  // the same first six characters
        "22\t0\t1\n"
        "22\t0\t2\t0\n"
        "2\t0\t0\t5\n"
        "22\t0\t1\t37\n"
        "0022\t0000\t0001\t100\n"  // the longest plain fields
        "0022\t0000\t0002\t0\n"    // a change in their second word
        "0022\t0000\t0001\t100\n";
    const std::string expected =
        "Converted\t212\n"
        "Converted\t212\n"
        "NoCell\n"
        "Error\texpected CATEGORY<TAB>FROM<TAB>TO<TAB>TEXT\n"
        "Converted\t273\n"
        "Converted\t5\n"
        "Converted\t98.6\n"
        "Converted\t212\n"
        "Converted\t273\n"
        "Converted\t212\n";
    ExpectBatchAnswers(input, expected);
}

// Every cell by its plain start, in rounds of different orders so that
// starts which the converter keeps in one place come in turn, answered as
// the same line whose category has a sign, which is read field by field.
TEST(CliTest, BatchAnswersPlainStartsAsFieldsReadOneByOne) {
    std::vector<std::string> starts;
    for (int c = 0; c <= static_cast<int>(quantivo::kCategoryCount); ++c) {  // and one category beyond
        const int units = c < static_cast<int>(quantivo::kCategoryCount) ? quantivo::Categories()[c].UnitCount() : 2;
        for (int from = 0; from <= units; ++from) {  // and one unit beyond
            for (int to = 0; to <= units; ++to)
                starts.push_back(std::to_string(c) + "\t" + std::to_string(from) + "\t" + std::to_string(to) + "\t");
        }
    }
    starts.push_back("0011\t0001\t0004\t");  // the longest plain fields
    starts.push_back("011\t1\t04\t");
    const std::string texts[] = {"1.5", "-37", "2E3", "0", ""};
    std::string plain;
    std::string signed_;
    std::size_t step = 1;
    for (const std::size_t stride : {1, 7, 389}) {  // strides prime to the count, for new orders
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const std::string& start = starts[(i * stride) % starts.size()];
            const std::string& text = texts[step++ % std::size(texts)];
            plain += start + text + "\n";
            signed_ += "+" + start + text + "\n";
        }
    }
    const ProgramRun run = Convert({"--batch"}, plain);
    const ProgramRun reference = Convert({"--batch"}, signed_);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(reference.exitCode, 0);
    EXPECT_NE(run.out.find("E+"), std::string::npos) << "no factor cell answered";
    EXPECT_TRUE(run.out == reference.out) << "the plain and the signed starts are answered differently";
}

TEST(CliTest, BatchStreamsManyLines) {
    std::string input;
    std::string expected;
    for (int i = 0; i < 200000; ++i) {
        input += "22\t0\t2\t" + std::to_string(i) + "\n";
        expected += "Converted\t" + std::to_string(i + 273) + "\n";
    }
    const ProgramRun run = Convert({"--batch"}, input);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out == expected) << "outputs differ";
}

TEST(CliTest, BatchReadsLinesLongerThanManyReadChunks) {
    // Texts of a million characters and more, each spanning many reads of
    // standard input, between short lines.
    const std::string padded = std::string(1'500'000, ' ') + "2" + std::string(1'500'000, ' ');
    const std::string input = "11\t1\t4\t" + std::string(1'000'000, '0') + "2\n" +
                              "22\t0\t1\t100\n" +
                              "11\t1\t4\t" + std::string(2'000'000, '5') + "x\n" +
                              "11\t1\t1\t" + padded + "\r\n" +
                              "11\t1\t4\t" + std::string(1'000'000, '9');
    const ProgramRun run = Convert({"--batch"}, input);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out == "Converted\t6.562E+0\nConverted\t212\nBadNumber\nConverted\t" + padded + "\nBadNumber\n")
        << run.out.substr(0, 200);
}

TEST(CliTest, BatchUsesTheGivenSeparator) {
    const ProgramRun run = Convert({"--separator", ",", "--batch"}, "22\t0\t1\t37,5\n22\t0\t1\t37.5\n");
    EXPECT_EQ(run.out, "Converted\t99,5\nBadNumber\n");
}

TEST(CliTest, TakesTheSeparatorFromTheLocale) {
    const ScopedLocaleEnvironment environment("de_DE.UTF-8");
    ASSERT_TRUE(LocaleAvailable("de_DE.UTF-8")) << "de_DE.UTF-8 is not compiled (ctest compiles the test locales)";
    const ProgramRun run = Convert({"22", "0", "1", "37,5"});
    EXPECT_EQ(run.out, "99,5\n");
}

}  // namespace
