// The converter in locales whose decimal point is odd: one it cannot use
// gives way to the full stop, so every answer stays one line and an "e"
// stays the exponent; a single byte beyond ASCII is used as it is. And
// names match whatever the locale's own rules of case say.

#include <gtest/gtest.h>

#include "tests/cli/run_program.h"
#include "tests/test_locales.h"

namespace {

TEST(CliLocaleTest, ReadsAndWritesWithTheSeparatorTheLocaleCanGive) {
    const struct {
        const char* locale;
        std::string separator;
    } cases[] = {
        {"newline_point.UTF-8", "."},
        {"letter_e_point.UTF-8", "."},
        {"ps_AF.ISIRI-3342", "\xAE"},  // U+066B in that character set
    };
    for (const auto& c : cases) {
        const ScopedLocaleEnvironment environment(c.locale);
        ASSERT_TRUE(LocaleAvailable(c.locale)) << c.locale << " is not compiled (ctest compiles the test locales)";
        const std::string& s = c.separator;
        const ProgramRun temperature = RunProgram(QUANTIVO_CONVERT_PATH, {"22", "0", "1", "37" + s + "5"});
        EXPECT_EQ(temperature.out, "99" + s + "5\n") << c.locale;
        const ProgramRun exponent = RunProgram(QUANTIVO_CONVERT_PATH, {"11", "1", "4", "1e3"});
        EXPECT_EQ(exponent.out, "3" + s + "281E+3\n") << c.locale;
        const ProgramRun batch =
            RunProgram(QUANTIVO_CONVERT_PATH, {"--batch"}, "22\t0\t1\t37" + s + "5\n11\t1\t4\t1e3\n");
        EXPECT_EQ(batch.out, "Converted\t99" + s + "5\nConverted\t3" + s + "281E+3\n") << c.locale;
    }
}

// Turkish cases I and i apart from each other (I with ı, İ with i), which
// must not reach the names: they fold as written in the catalogue.
TEST(CliLocaleTest, NamesIgnoreCaseAsInEveryLocale) {
    const char* turkish = "tr_TR.UTF-8";
    const ScopedLocaleEnvironment environment(turkish);
    ASSERT_TRUE(LocaleAvailable(turkish)) << turkish << " is not compiled (ctest compiles the test locales)";
    const struct {
        std::vector<std::string> arguments;
        std::string out;
    } cases[] = {
        {{"LENGTH", "MILE", "INCH", "1"}, "6,336E+4\n"},
        {{"length", "mile", "inch", "1"}, "6,336E+4\n"},
        {{"TIME", "MINUTE", "SECOND", "2"}, "1,200E+2\n"},
        {{"Length", "Mile", "İnch", "1"}, ""},
        {{"Length", "Mile", "ınch", "1"}, ""},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunProgram(QUANTIVO_CONVERT_PATH, c.arguments);
        EXPECT_EQ(run.out, c.out) << c.arguments[2];
        EXPECT_EQ(run.exitCode, c.out.empty() ? 2 : 0) << c.arguments[2] << ": " << run.err;
    }
}

}  // namespace
