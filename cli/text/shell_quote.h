#pragma once

#include <string>
#include <string_view>

namespace quantivo::cli {

// A text that a message names (an argument, a name typed), quoted as GNU
// tools quote file names in their messages (gnulib quotearg's
// shell-escape-always style): in single quotes, so that the message reads
// 'fot' as before and a shell reads the quoted form back as the text.
// Bytes that a terminal would act on instead of showing never reach it:
// each goes out as an escape inside $'...', such as 'a'$'\033''[31m'
// ($'\t', $'\n' and the other C letters where there is one, three octal
// digits otherwise). A single quote inside is written '\'', except that a
// text of quote-safe characters holding one is put in double quotes
// instead ("it's"), as those tools do.
//
// The text is read as UTF-8, whatever the locale, since the catalogue's
// names are UTF-8: a well-formed character is shown unless it is a control
// character (C0, DEL, C1), a line or paragraph separator, or an invisible
// format character that reorders or hides text (the bidirectional
// controls, the zero-width characters, the byte order mark); an ill-formed
// byte is escaped by itself.
//
// Batch answers are data, and they echo no typed text but an identity
// cell's number, which stays as typed; a reason that names a typed text
// quotes it with this too, which leaves printable text as it is and keeps
// each answer one line of printable text.
std::string ShellQuoted(std::string_view text);

}  // namespace quantivo::cli
