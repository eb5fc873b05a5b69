#include "core/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <atomic>
#include <cstring>

namespace quantivo {
namespace {

std::atomic<char> separator{'.'};

char LocaleRadixCharacter() {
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
