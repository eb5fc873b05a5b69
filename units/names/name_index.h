#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "units/catalogue.h"

namespace quantivo {

// One spelling of a unit that a command line may give, as its record in the
// catalogue writes it: a From or To text, an alias, or the base of a
// prefixed form that SI prefixes go in front of (after `head`: "square "
// for "square *metre").
struct IndexedSpelling {
    std::string_view head;  // a prefixed form's text before its '*'; else empty
    std::string_view text;  // the rest, the key the index is sorted by
    std::int8_t category = 0;
    std::int8_t unit = 0;
    bool symbol = false;    // matched exactly; otherwise ignoring ASCII case
    bool prefixed = false;  // the base of a prefixed form
    // Which of a category's spellings wins where a text reads as several:
    // the catalogue's own (by unit index) before every prefixed form, these
    // in the order of their ranks, symbols before names.
    std::int16_t order = 0;
    std::int8_t shift = 0;  // a prefixed form's, see PrefixedForm
    std::int8_t power = 1;
    PrefixRule prefixes = PrefixRule::None;
};

// The index of every name of every unit, made once by the compiler from
// the catalogue's records: the symbols sorted by their bytes, the names by
// their bytes in ASCII lower case, so that a typed text is found by binary
// search and its prefixed readings by a few more, one for each SI prefix
// that it begins with.
std::span<const IndexedSpelling> IndexedSymbols();
std::span<const IndexedSpelling> IndexedNames();

// A category's name or one of its alias names, with the category.
struct IndexedCategoryName {
    std::string_view text;
    std::int8_t category = 0;
};
std::span<const IndexedCategoryName> IndexedCategoryNames();  // sorted ignoring ASCII case

// A typed text in the form the index compares it in when its own bytes name
// nothing: Unicode NFKC (the OHM SIGN as omega, A and a combining ring as
// Å, ² as 2, ℃ as °C, fullwidth letters as ASCII), and for names also case
// folded. Nothing for a text that is all ASCII (its own normal form) or is
// no valid UTF-8.
std::optional<std::string> NormalSymbolForm(std::string_view text);
std::optional<std::string> NormalNameForm(std::string_view text);

// The same spelling after normalisation, as symbols (case kept) or names.
bool SameSymbol(std::string_view a, std::string_view b);
bool SameName(std::string_view a, std::string_view b);

// The spellings of a '|'-separated list that are no twin of an earlier one
// or of one in `seen` after normalisation (µm and μm, m2 and m², Ångström
// and ångström), in order; each kept one is added to `seen`.
std::vector<std::string_view> DistinctSpellings(std::string_view list, bool symbols, std::vector<std::string_view>& seen);

}  // namespace quantivo
