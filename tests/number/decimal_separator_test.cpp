// The decimal separator as the user's locale names it.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "number/decimal_separator.h"
#include "tests/test_locales.h"

namespace quantivo {
namespace {

// Sets the locale variables for one test and puts them back after. The
// locales come from those compiled for the tests (LOCPATH), so that a
// German one is there whatever the system has generated.
class LocaleEnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        setenv("LOCPATH", kTestLocaleFolder.c_str(), 1);
    }
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i]) {
                setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
        SetDecimalSeparator('.');
    }

    static bool LocaleInstalled(const char* name) {
        const locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
        if (locale == static_cast<locale_t>(nullptr)) return false;
        freelocale(locale);
        return true;
    }

    static constexpr const char* kNames[] = {"LC_ALL", "LC_NUMERIC", "LANG", "LOCPATH"};

private:
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleEnvironmentTest, ReadsTheCommaOfAGermanLocale) {
    ASSERT_TRUE(LocaleInstalled("de_DE.UTF-8")) << "de_DE.UTF-8 is not compiled (ctest compiles the test locales)";
    setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
    ReadDecimalSeparatorFromLocale();
    EXPECT_EQ(DecimalSeparator(), ',');

    // LC_ALL outranks LC_NUMERIC, as everywhere on the system.
    setenv("LC_ALL", "C", 1);
    ReadDecimalSeparatorFromLocale();
    EXPECT_EQ(DecimalSeparator(), '.');
}

TEST_F(LocaleEnvironmentTest, AnEmptyVariableCountsAsUnsetAndTheCLocaleOutranksLang) {
    ASSERT_TRUE(LocaleInstalled("de_DE.UTF-8")) << "de_DE.UTF-8 is not compiled (ctest compiles the test locales)";
    setenv("LC_ALL", "", 1);
    setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
    ReadDecimalSeparatorFromLocale();
    EXPECT_EQ(DecimalSeparator(), ',');

    setenv("LANG", "de_DE.UTF-8", 1);
    for (const char* c : {"C.UTF-8", "POSIX"}) {
        setenv("LC_NUMERIC", c, 1);
        ReadDecimalSeparatorFromLocale();
        EXPECT_EQ(DecimalSeparator(), '.') << c;
    }
}

TEST_F(LocaleEnvironmentTest, LangAloneNamesTheLocale) {
    ASSERT_TRUE(LocaleInstalled("de_DE.UTF-8")) << "de_DE.UTF-8 is not compiled (ctest compiles the test locales)";
    setenv("LANG", "de_DE.UTF-8", 1);
    ReadDecimalSeparatorFromLocale();
    EXPECT_EQ(DecimalSeparator(), ',');
}

TEST_F(LocaleEnvironmentTest, FallsBackToTheFullStop) {
    SetDecimalSeparator(',');
    setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);  // a locale that can't be had
    ReadDecimalSeparatorFromLocale();
    EXPECT_EQ(DecimalSeparator(), '.');

    SetDecimalSeparator(',');
    unsetenv("LC_ALL");
    ReadDecimalSeparatorFromLocale();  // the C locale
    EXPECT_EQ(DecimalSeparator(), '.');
}

// Locales compiled for the tests: only a separator that the number texts
// and the batch lines can use is taken, any other gives the full stop.
TEST_F(LocaleEnvironmentTest, TakesOnlyAUsableSeparatorFromTheLocale) {
    const struct {
        const char* locale;
        char separator;
    } cases[] = {
        {"newline_point.UTF-8", '.'},   // would split every batch answer
        {"letter_e_point.UTF-8", '.'},  // would read 1e3 as 1.3
        {"ps_AF.ISIRI-3342", '\xAE'},   // U+066B, one byte in that character set
    };
    for (const auto& c : cases) {
        const ScopedLocaleEnvironment environment(c.locale);
        ASSERT_TRUE(LocaleAvailable(c.locale)) << c.locale << " is not compiled (ctest compiles the test locales)";
        SetDecimalSeparator(',');
        ReadDecimalSeparatorFromLocale();
        EXPECT_EQ(DecimalSeparator(), c.separator) << c.locale;
    }
}

TEST(UsableSeparatorTest, IsOneByteThatNoNumberTextOrBatchLineUsesOtherwise) {
    for (const std::string usable : {",", ".", "'", "/", "\xAE"}) {
        EXPECT_TRUE(IsUsableSeparator(usable)) << usable;
    }
    const std::string unusable[] = {
        "", ",,", "\xD9\xAB",  // none, two characters, U+066B in UTF-8
        "0", "5", "9", "+", "-", "e", "E", " ", "\t", "\r", "\n", std::string(1, '\0'),
    };
    for (const std::string& text : unusable) EXPECT_FALSE(IsUsableSeparator(text)) << ::testing::PrintToString(text);
}

TEST_F(LocaleEnvironmentTest, LeavesTheProcessLocaleAlone) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    setenv("LC_ALL", "C.UTF-8", 1);
    ReadDecimalSeparatorFromLocale();
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
}

TEST(DecimalSeparatorTest, CanBeSetExplicitly) {
    SetDecimalSeparator(',');
    EXPECT_EQ(DecimalSeparator(), ',');
    SetDecimalSeparator('.');
    EXPECT_EQ(DecimalSeparator(), '.');
}

}  // namespace
}  // namespace quantivo
