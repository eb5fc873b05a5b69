#include "number/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <atomic>
#include <cstdlib>
#include <string_view>

namespace quantivo {
namespace {

std::atomic<char> separator{'.'};

// C and POSIX, with any codeset (C.UTF-8), write numbers with a full stop:
// no need to load a locale for them, which takes longer than a conversion.
bool IsTheCLocale(std::string_view name) {
    return name == "C" || name == "POSIX" || name.substr(0, 2) == "C.";
}

char LocaleRadixCharacter() {
    if (IsTheCLocale(NumericLocaleName())) return '.';
    // A locale object of our own: the process-wide C locale stays untouched.
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, locale);
    // A line feed or an "e" would break every number text and batch line.
    const char found = (radix != nullptr && IsUsableSeparator(radix)) ? radix[0] : '.';
    freelocale(locale);
    return found;
}

}  // namespace

const char* NumericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') return value;
    }
    return "C";
}

bool IsUsableSeparator(std::string_view text) {
    using namespace std::string_view_literals;
    constexpr std::string_view kTaken = "0123456789+-eE \t\r\n\0"sv;
    return text.size() == 1 && kTaken.find(text[0]) == std::string_view::npos;
}

char DecimalSeparator() { return separator.load(std::memory_order_relaxed); }

void SetDecimalSeparator(char newSeparator) { separator.store(newSeparator, std::memory_order_relaxed); }

void ReadDecimalSeparatorFromLocale() { SetDecimalSeparator(LocaleRadixCharacter()); }

}  // namespace quantivo
