#include "number/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace quantivo {
namespace {

std::atomic<char> separator{'.'};

// The name the environment gives the numeric locale, by the usual order of
// precedence; an empty variable counts as unset.
const char* NumericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') return value;
    }
    return "C";
}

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
    const char found = (radix != nullptr && std::strlen(radix) == 1) ? radix[0] : '.';
    freelocale(locale);
    return found;
}

}  // namespace

char DecimalSeparator() { return separator.load(std::memory_order_relaxed); }

void SetDecimalSeparator(char newSeparator) { separator.store(newSeparator, std::memory_order_relaxed); }

void ReadDecimalSeparatorFromLocale() { SetDecimalSeparator(LocaleRadixCharacter()); }

}  // namespace quantivo
