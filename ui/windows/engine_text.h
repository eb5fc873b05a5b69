#pragma once

#include <QString>
#include <string>
#include <string_view>

// The window's texts are Unicode; the number rules read and write bytes in
// the character set of the locale that names the decimal separator, which
// is a single byte there (U+066B is the byte 0xAE in ISIRI-3342).

// The typed text as the number rules read it. A character that the set
// cannot encode, or only as a look-alike, becomes a NUL byte, which no
// number contains and no separator is: it is refused, never folded into
// an accepted character.
std::string EngineText(const QString& typed);

// A text of the number rules, a result or the typed text given back, as
// the window shows it. A byte the set does not know shows as U+FFFD.
QString WindowText(std::string_view engineText);
