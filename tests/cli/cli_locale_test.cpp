// The converter in locales whose decimal point is odd: one it cannot use
// gives way to the full stop, so every answer stays one line and an "e"
// stays the exponent; a single byte beyond ASCII is used as it is.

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

}  // namespace
