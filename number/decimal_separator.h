#pragma once

#include <string_view>

namespace quantivo {

// The one character that separates the whole digits from the fraction, for
// reading and writing numbers alike. Process-wide; the full stop until set.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Whether `text` can serve as the separator: a single byte that leaves the
// number grammar and the batch format unambiguous, so no digit, sign,
// exponent letter, blank, tab, line character or NUL.
bool IsUsableSeparator(std::string_view text);

// The name of the locale that the environment chooses for numbers: the
// first of LC_ALL, LC_NUMERIC and LANG that is set and not empty, else "C".
const char* NumericLocaleName();

// Takes the separator from that locale: its radix character if that is
// usable, else the full stop, as also when the locale can't be had. Called
// at start and again whenever the system announces a change of its settings.
void ReadDecimalSeparatorFromLocale();

}  // namespace quantivo
