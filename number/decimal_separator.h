#pragma once

namespace quantivo {

// The one character that separates the whole digits from the fraction, for
// reading and writing numbers alike. Process-wide; the full stop until set.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Takes the separator from the user's locale, as the environment names it
// (LC_ALL, LC_NUMERIC, LANG): its radix character if that is a single byte,
// else the full stop, as also when the locale can't be had. Called at start
// and again whenever the system announces a change of its settings.
void ReadDecimalSeparatorFromLocale();

}  // namespace quantivo
