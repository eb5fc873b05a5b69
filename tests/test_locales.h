#pragma once

#include <locale.h>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

// The locales that tests/locales/compile_test_locales.sh compiles into the
// build tree, which ctest does before any test that needs them.
inline const std::string kTestLocaleFolder = QUANTIVO_TEST_LOCALE_FOLDER;

// Whether the C library can load the locale `name` as things stand.
inline bool LocaleAvailable(const char* name) {
    const locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return false;
    freelocale(locale);
    return true;
}

// Names `name` the locale of everything (LC_ALL) for this process and the
// programs it starts, while it lives. A test locale is found through
// LOCPATH; any other in the system's archive, which the C library does not
// read while LOCPATH is set.
class ScopedLocaleEnvironment {
public:
    explicit ScopedLocaleEnvironment(const std::string& name)
        : savedAll_(Saved("LC_ALL")), savedPath_(Saved("LOCPATH")) {
        const bool compiledForTests = std::filesystem::is_directory(kTestLocaleFolder + "/" + name);
        Restore("LOCPATH", compiledForTests ? std::optional<std::string>(kTestLocaleFolder) : std::nullopt);
        setenv("LC_ALL", name.c_str(), 1);
    }
    ~ScopedLocaleEnvironment() {
        Restore("LC_ALL", savedAll_);
        Restore("LOCPATH", savedPath_);
    }
    ScopedLocaleEnvironment(const ScopedLocaleEnvironment&) = delete;
    ScopedLocaleEnvironment& operator=(const ScopedLocaleEnvironment&) = delete;

private:
    static std::optional<std::string> Saved(const char* variable) {
        const char* value = std::getenv(variable);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* variable, const std::optional<std::string>& value) {
        if (value) {
            setenv(variable, value->c_str(), 1);
        } else {
            unsetenv(variable);
        }
    }

    std::optional<std::string> savedAll_;
    std::optional<std::string> savedPath_;
};
