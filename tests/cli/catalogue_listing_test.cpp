// --list for a person on a terminal and for a script in a pipe.

#include "cli/catalogue_listing.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "tests/cli/run_program.h"
#include "units/catalogue.h"

namespace {

using namespace quantivo;

// Returns the text before each '\n', without the '\n' itself. The loop stops when no further one
// is found, so characters after the last are dropped: "a\n\nb" gives "a" and "", and an empty text
// gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// Counts UTF-8 code points by skipping continuation bytes, those of the form 10xxxxxx: "µm" has
// three bytes but counts as 2. This equals the width on screen as long as each character takes one
// column.
std::size_t Columns(const std::string& line) {
    return static_cast<std::size_t>(
        std::count_if(line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

TEST(CatalogueListingTest, TablesFitTheWidthWithEachSpellingOnce) {
    for (const std::size_t width : {80u, 60u, 132u}) {
        for (int c = -1; c < kCategoryCount; ++c) {
            const std::optional<int> category = c < 0 ? std::nullopt : std::optional<int>(c);
            const std::string table = cli::CatalogueTable(category, width);
            for (const std::string& line : Lines(table)) {
                EXPECT_LE(Columns(line), width) << "category " << c << ": " << line;
                EXPECT_EQ(line.find('\t'), std::string::npos) << line;
                EXPECT_TRUE(line.empty() || line.back() != ' ') << line;
            }
        }
    }
    const std::string length = cli::CatalogueTable(11, 80);
    EXPECT_EQ(length.rfind("Length (category 11)\nAlso: distance\n\n#   Unit           Symbol  Other spellings\n", 0), 0u)
        << length;
    // Spellings with blanks stand between commas; a long list wraps under
    // its own column.
    EXPECT_NE(length.find("\n5   Statute mile   mi      mile, miles, statute miles\n"), std::string::npos) << length;
    EXPECT_NE(length.find("\n13  X-unit         xu      x unit, x units, x-units, xunit, xunits, siegbahn\n"),
              std::string::npos);
    // The wrapped line begins with 27 blanks, the widths of the columns before it: 4 for #, 15 for
    // Unit and 8 for Symbol.
    EXPECT_NE(length.find("nauticalmile,\n                           nauticalmiles\n"), std::string::npos) << length;
    // Twins after normalisation once: µm and μm, Å and its sign.
    EXPECT_EQ(length.find("μm"), std::string::npos);
    EXPECT_NE(length.find("\n7   Micron         µm      um, µ, microns,"), std::string::npos) << length;
    // The To list's own spelling where it differs.
    EXPECT_NE(cli::CatalogueTable(0, 80).find("\n4  Circ. mil  cmil    Circ.. mil, circular mil,"), std::string::npos)
        << cli::CatalogueTable(0, 80);
}

// A terminal 80 columns wide, as the converter finds it on its standard
// output.
std::string RunOnTerminal(const std::vector<std::string>& args, unsigned short columns) {
    int controller = -1;
    winsize size{};
    size.ws_col = columns;
    size.ws_row = 24;
    // The child's standard streams become a terminal of the given size, from which it takes the
    // width of its table; the parent holds the other end in controller.
    const pid_t child = forkpty(&controller, nullptr, nullptr, &size);
    if (child == 0) {
        std::vector<char*> argv = {const_cast<char*>(QUANTIVO_CONVERT_PATH)};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit leaves the forked copy of the test program at once,
        // without running its exit handlers or flushing its copied buffers.
        _exit(127);
    }
    std::string out;
    char buffer[4096];
    // Reads before waiting: a child that fills the terminal's buffer blocks until it is read, so
    // calling waitpid first could hang. The loop ends at 0 and at -1 alike, since Linux reports
    // EIO here once the child has closed the terminal.
    for (ssize_t n; (n = read(controller, buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
    close(controller);
    int status = 0;
    waitpid(child, &status, 0);
    std::string lines;  // the terminal writes each newline as CR LF
    for (const char c : out) {
        if (c != '\r') lines += c;
    }
    return lines;
}

TEST(CatalogueListingTest, ATerminalGetsTheTableAPipeTheRecords) {
    EXPECT_EQ(RunOnTerminal({"--list", "Length"}, 80), cli::CatalogueTable(11, 80));
    EXPECT_EQ(RunOnTerminal({"--list"}, 60), cli::CatalogueTable(std::nullopt, 60));

    const ProgramRun piped = RunProgram(QUANTIVO_CONVERT_PATH, {"--list", "Length"});
    EXPECT_EQ(piped.out, cli::CatalogueRecords(11));
    const std::vector<std::string> lines = Lines(piped.out);
    // One line for the category and one for each of its 15 units, so unit n stands in lines[n +
    // 1]. The assertion stops the test before a shorter list is indexed.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "11\tLength\tdistance");
    EXPECT_EQ(lines[1], "\t0\tCentimeter\tCentimeter\tcm\tcentimetre\tcentimetres\tcentimeters");
    EXPECT_EQ(lines[8], "\t7\tMicron\tMicron\tµm\tum\tµ\tmicrons\tmicrometre\tmicrometres\tmicrometer\tmicrometers");
    EXPECT_EQ(lines[11], "\t10\tAngstrom\tAngstrom\tÅ\tangstroms\tångström\tångströms");
}

}  // namespace
