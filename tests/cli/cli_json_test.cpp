// The converter's --json documents, read back with a JSON parser.

#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/cli/run_program.h"

namespace {

using nlohmann::json;

const std::string kProgram = QUANTIVO_CONVERT_PATH;

// One document, ended by a line feed, on standard output.
json Document(const std::vector<std::string>& args, int exitCode = 0) {
    const ProgramRun run = RunProgram(kProgram, args);
    EXPECT_EQ(run.exitCode, exitCode) << run.err;
    // Checked on the raw text because the parser skips trailing white space and would accept a
    // document without its line feed.
    EXPECT_TRUE(run.out.ends_with("}\n")) << run.out;
    return json::parse(run.out);  // throws, failing the test, on anything but one document
}

TEST(CliJsonTest, OneShotConversionNamesTheSelection) {
    // No category is given, yet the document must name the one found and give the catalogue's
    // names for the symbols typed. The result is a string, so its digits stay as printed.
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

    // The document is const, and operator[] on a const json requires the key to exist. A refusal
    // must therefore carry "result" with the value null, not leave it out.
    const json refused = Document({"--json", "22", "0", "1", "abc"}, 1);
    EXPECT_EQ(refused["status"], "BadNumber");
    EXPECT_TRUE(refused["result"].is_null());
    EXPECT_EQ(refused["message"], "'abc' is not a number here: the decimal separator is '.' (see --separator)");
    EXPECT_EQ(Document({"--json", "22", "0", "1", "1e4932"}, 3)["status"], "EOverflow");
}

TEST(CliJsonTest, CatalogueHoldsEveryUnitWithItsAliases) {
    const json all = Document({"--list", "--json"});
    // An assertion, so that the indexing below does not run on a shorter list. This count and the
    // total of units change whenever the catalogue does.
    ASSERT_EQ(all["categories"].size(), 25u);
    std::size_t units = 0;
    for (const json& category : all["categories"]) units += category["units"].size();
    EXPECT_EQ(units, 136u);
    const json& area = all["categories"][0]["units"][4];
    EXPECT_EQ(area["name"], "Circ. mil");
    EXPECT_EQ(area["to_list_name"], "Circ.. mil");

    // The options come in the other order here than above; both orders must work.
    const json temperature = Document({"--json", "--list", "Temperature"});
    ASSERT_EQ(temperature["categories"].size(), 1u);
    EXPECT_EQ(temperature["categories"][0]["index"], 22);
    EXPECT_EQ(temperature["categories"][0]["units"][0]["symbols"], json::array({"°C", "C", "ºC"}));
}

TEST(CliJsonTest, FactorCarriesItsExactBits) {
    const json factor = Document({"--factor", "--json", "Length", "Meter", "Foot"});
    EXPECT_EQ(factor["kind"], "factor");
    // The hexadecimal form has four bits before the point: 0xd.1fbe...p-2 is about 13.124 / 4 =
    // 3.281, or 1.6405 * 2^1. With the bias 0x3fff, the exponent 1 gives the 0x4000 expected in
    // the bits below.
    EXPECT_EQ(factor["factor"]["hex"], "0xd.1fbe76c8b439581p-2");
    EXPECT_EQ(factor["factor"]["decimal"], "3.28099999999999999999");
    // Sign and exponent 0x4000 (2^1), then the 64-bit significand 0xd1fbe76c8b439581.
    EXPECT_EQ(factor["factor"]["bits"], "0x4000d1fbe76c8b439581");
    // Celsius to Fahrenheit adds an offset, so no single factor can express it.
    EXPECT_EQ(Document({"--json", "--factor", "C", "F"})["kind"], "formula");
}

TEST(CliJsonTest, BatchWritesOneRecordPerLine) {
    // The input mixes indices and names, a text that is no number, an unknown category and a byte
    // that is not UTF-8. The last line has no TEXT field and no line feed, and must still get its
    // record.
    const ProgramRun run = RunProgram(kProgram, {"--batch", "--json"},
                                      "11\t1\t4\t2\nLength\tm\tft\t2\n22\t0\t1\tabc\nx\t0\t1\t1\n11\t1\t1\t\xff\n22\t0\t1");
    // Four of the six lines fail, but the status stays 0: in a batch such failures are told in the
    // records.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::istringstream lines(run.out);
    std::vector<json> records;
    // Parsing each line by itself proves that no record spans two lines. The parser also rejects
    // ill-formed UTF-8, so the byte 0xff must not come through raw.
    for (std::string line; std::getline(lines, line);) records.push_back(json::parse(line));
    ASSERT_EQ(records.size(), 6u) << run.out;
    EXPECT_EQ(records[0], json({{"schema_version", 2}, {"status", "Converted"}, {"result", "6.562E+0"}}));
    EXPECT_EQ(records[1], records[0]);
    // Comparing whole objects also shows that nothing else is there: a refused number has neither
    // "result" nor "message" in a batch.
    EXPECT_EQ(records[2], json({{"schema_version", 2}, {"status", "BadNumber"}}));
    EXPECT_EQ(records[3],
              json({{"schema_version", 2}, {"status", "Error"}, {"message", "unknown category 'x' in CATEGORY"}}));
    EXPECT_EQ(records[4]["status"], "BadNumber");
    EXPECT_EQ(records[5], json({{"schema_version", 2},
                                {"status", "Error"},
                                {"message", "expected CATEGORY<TAB>FROM<TAB>TO<TAB>TEXT"}}));
}

// A one-shot refusal and a batch record name their parts alike: a text
// that is no result is a "message", never a "reason" as well.
TEST(CliJsonTest, OneShotAndBatchRecordsShareFieldNames) {
    const json single = Document({"--json", "Length", "m", "ft", "1,5"}, 1);
    EXPECT_EQ(single["message"], "'1,5' is not a number here: the decimal separator is '.' (see --separator)");
    const ProgramRun batch = RunProgram(kProgram, {"--batch", "--json"}, "Length\tfot\tft\t1\n");
    const json record = json::parse(batch.out);
    EXPECT_EQ(record["message"], "unknown unit 'fot' in FROM");
    for (const json& document : {single, record}) {
        EXPECT_FALSE(document.contains("reason")) << document;
        EXPECT_EQ(document["schema_version"], 2);
    }
    // The type is spelled out because it cannot be deduced from nested braces.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--json", "--list", "Length"}, {"--json", "--factor", "m", "ft"}, {"--json", "m", "ft", "1"}}) {
        EXPECT_EQ(Document(args)["schema_version"], 2);
    }
}

// Prefixes are part of the selection: the catalogue's unit and its power of ten.
TEST(CliJsonTest, PrefixedUnitsCarryTheirDecimalShift) {
    // 1 kPa is 10^3 of the catalogue's Newton/m**2, and 1 mbar is 10^-3 Bar. The result is 1000 /
    // 100000 = 0.01 Bar, which is 10 mbar.
    const json converted = Document({"--json", "kPa", "mbar", "1"});
    EXPECT_EQ(converted["from"]["name"], "Newton/m**2");
    EXPECT_EQ(converted["from"]["decimal_shift"], 3);
    EXPECT_EQ(converted["to"]["name"], "Bar");
    EXPECT_EQ(converted["to"]["decimal_shift"], -3);
    EXPECT_EQ(converted["result"], "1.000E+1");
    const json factor = Document({"--json", "--factor", "mm", "m"});
    // Both sides are the same catalogue unit and differ only by the prefix, so the answer is a
    // power of ten instead of a factor or identity.
    EXPECT_EQ(factor["kind"], "decimal");
    EXPECT_EQ(factor["decimal_shift"], -3);
}

// Wrong usage writes one JSON object on standard output beside the usual
// message on standard error.
TEST(CliJsonTest, UsageErrorsAreDocumentsToo) {
    // The message stands without program name or hint; the loop adds both for standard error and
    // expects the bare text in the JSON.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--json", "Length", "fot", "m", "1"}, "unknown unit 'fot': did you mean 'Foot'?"},
        {{"--json", "minute", "second", "1"},
         "'minute' and 'second' are units of several categories (Plane angle, Time): give the category first"},
        {{"--bogus", "--json"}, "unrecognized option '--bogus'"},  // read before --json was
        {{"--json", "--separator=ab", "m", "ft", "1"},
         "invalid separator 'ab': it must be one character other than a digit, sign, e, E or blank"},
        {{"--json", "m", "ft"}, "missing operand after 'ft' (expected [CATEGORY] FROM TO NUMBER)"},
        {{"--json", "--list", "Lenght"}, "unknown category 'Lenght': did you mean 'Length'?"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunProgram(kProgram, c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, "quantivo-convert: " + c.message + "\nTry 'quantivo-convert --help' for more information.\n");
        ASSERT_TRUE(run.out.ends_with("}\n")) << run.out;
        // Equality of the whole object allows no further keys. The assertion before it ends the
        // test if there is no document to parse.
        EXPECT_EQ(json::parse(run.out), json({{"schema_version", 2},
                                              {"status", "Error"},
                                              {"exit_status", 2},
                                              {"message", c.message}}));
    }
    // Without --json, or with it only as an operand after --, nothing on standard output.
    EXPECT_EQ(RunProgram(kProgram, {"Length", "fot", "m", "1"}).out, "");
    // The "--" ends the options, so the --json after it must not switch the error to JSON.
    EXPECT_EQ(RunProgram(kProgram, {"--bogus", "--", "--json"}).out, "");
}

}  // namespace
