// The manual page's table of symbols, held against the program's own
// catalogue of aliases (--list --json), so that the page follows the table.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/cli/run_program.h"

namespace {

using nlohmann::json;

constexpr std::string_view kTableStart = "The first symbol of each unit, by category:\n";

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
    return joined;
}

// The table as the page writes it: per category a tagged paragraph with the
// first symbol of each unit that has one, then the category's aliases.
std::string TableFromProgram() {
    const ProgramRun run = RunProgram(QUANTIVO_CONVERT_PATH, {"--list", "--json"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const json catalogue = json::parse(run.out);
    std::string table;
    for (const json& category : catalogue["categories"]) {
        std::vector<std::string> symbols;
        for (const json& unit : category["units"])
            if (!unit["symbols"].empty()) symbols.push_back(unit["symbols"][0]);
        table += ".TP\n.B " + category["name"].get<std::string>() + "\n" + Joined(symbols);
        const std::vector<std::string> aliases = category["aliases"];
        if (!aliases.empty()) table += "; the category also as " + Joined(aliases);
        table += ".\n";
    }
    return table;
}

// The page's table: from its opening sentence to the next section, each
// paragraph's text lines joined with a space as roff fills them.
std::string TableInPage() {
    std::ifstream page(QUANTIVO_CONVERT_MAN_PAGE);
    std::stringstream text;
    text << page.rdbuf();
    const std::string whole = text.str();
    const std::size_t start = whole.find(kTableStart);
    if (start == std::string::npos) return "(no table in " QUANTIVO_CONVERT_MAN_PAGE ")";
    const std::size_t begin = start + kTableStart.size();
    std::string table = whole.substr(begin, whole.find("\n.SH ", begin) + 1 - begin);
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
        if (table[i] != '\n') continue;
        const bool textLine = table[lineStart] != '.';
        if (textLine && table[i + 1] != '.') table[i] = ' ';
        lineStart = i + 1;
    }
    return table;
}

TEST(CliManPageTest, SymbolTableFollowsTheProgram) {
    EXPECT_EQ(TableInPage(), TableFromProgram()) << "the table of symbols in the manual page differs "
                                                    "from the program's aliases";
}

}  // namespace
