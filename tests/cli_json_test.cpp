// The converter's --json documents, read back with a JSON parser.

#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/run_program.h"

namespace {

using nlohmann::json;

const std::string kProgram = QUANTIVO_CONVERT_PATH;

// One document, ended by a line feed, on standard output.
json Document(const std::vector<std::string>& args, int exitCode = 0) {
    const ProgramRun run = RunProgram(kProgram, args);
    EXPECT_EQ(run.exitCode, exitCode) << run.err;
    EXPECT_TRUE(run.out.ends_with("}\n")) << run.out;
    return json::parse(run.out);  // throws, failing the test, on anything but one document
}

TEST(CliJsonTest, OneShotConversionNamesTheSelection) {
    const json converted = Document({"--json", "m", "ft", "2"});
    EXPECT_EQ(converted["status"], "Converted");
    EXPECT_EQ(converted["exit_status"], 0);
    EXPECT_EQ(converted["result"], "6.562E+0");
    EXPECT_EQ(converted["text"], "2");
    EXPECT_EQ(converted["category"]["index"], 11);
    EXPECT_EQ(converted["category"]["name"], "Length");
    EXPECT_EQ(converted["from"]["index"], 1);
    EXPECT_EQ(converted["from"]["name"], "Meter");
    EXPECT_EQ(converted["from"]["symbols"], json::array({"m"}));
    EXPECT_EQ(converted["to"]["name"], "Foot");
    EXPECT_EQ(converted["to"]["aliases"], json::array({"feet"}));

    const json refused = Document({"--json", "22", "0", "1", "abc"}, 1);
    EXPECT_EQ(refused["status"], "BadNumber");
    EXPECT_TRUE(refused["result"].is_null());
    EXPECT_EQ(refused["message"], "'abc' is not a number here: the decimal separator is '.' (see --separator)");
    EXPECT_EQ(Document({"--json", "22", "0", "1", "1e4932"}, 3)["status"], "EOverflow");
}

TEST(CliJsonTest, CatalogueHoldsEveryUnitWithItsAliases) {
    const json all = Document({"--list", "--json"});
    ASSERT_EQ(all["categories"].size(), 25u);
    std::size_t units = 0;
    for (const json& category : all["categories"]) units += category["units"].size();
    EXPECT_EQ(units, 136u);
    const json& area = all["categories"][0]["units"][4];
    EXPECT_EQ(area["name"], "Circ. mil");
    EXPECT_EQ(area["to_list_name"], "Circ.. mil");

    const json temperature = Document({"--json", "--list", "Temperature"});
    ASSERT_EQ(temperature["categories"].size(), 1u);
    EXPECT_EQ(temperature["categories"][0]["index"], 22);
    EXPECT_EQ(temperature["categories"][0]["units"][0]["symbols"], json::array({"°C", "C", "℃", "ºC"}));
}

TEST(CliJsonTest, FactorCarriesItsExactBits) {
    const json factor = Document({"--factor", "--json", "Length", "Meter", "Foot"});
    EXPECT_EQ(factor["kind"], "factor");
    EXPECT_EQ(factor["factor"]["hex"], "0xd.1fbe76c8b439581p-2");
    EXPECT_EQ(factor["factor"]["decimal"], "3.28099999999999999999");
    // Sign and exponent 0x4000 (2^1), then the 64-bit significand 0xd1fbe76c8b439581.
    EXPECT_EQ(factor["factor"]["bits"], "0x4000d1fbe76c8b439581");
    EXPECT_EQ(Document({"--json", "--factor", "C", "F"})["kind"], "formula");
}

TEST(CliJsonTest, BatchWritesOneRecordPerLine) {
    const ProgramRun run = RunProgram(kProgram, {"--batch", "--json"},
                                      "11\t1\t4\t2\nLength\tm\tft\t2\n22\t0\t1\tabc\nx\t0\t1\t1\n11\t1\t1\t\xff\n22\t0\t1");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::istringstream lines(run.out);
    std::vector<json> records;
    for (std::string line; std::getline(lines, line);) records.push_back(json::parse(line));
    ASSERT_EQ(records.size(), 6u) << run.out;
    EXPECT_EQ(records[0], json({{"status", "Converted"}, {"result", "6.562E+0"}}));
    EXPECT_EQ(records[1], records[0]);
    EXPECT_EQ(records[2], json({{"status", "BadNumber"}}));
    EXPECT_EQ(records[3], json({{"status", "Error"}, {"reason", "unknown category 'x' in CATEGORY"}}));
    EXPECT_EQ(records[4]["status"], "BadNumber");
    EXPECT_EQ(records[5], json({{"status", "Error"}, {"reason", "expected CATEGORY<TAB>FROM<TAB>TO<TAB>TEXT"}}));
}

}  // namespace
