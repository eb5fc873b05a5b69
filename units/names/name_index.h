#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "units/catalogue.h"

namespace quantivo {

// The index of every name of every unit: the catalogue's names, symbols
// and aliases and every prefixed spelling, made once by the compiler from
// the catalogue's records into one hash table (by their bytes in ASCII
// lower case; symbols then compared exactly, names ignoring case), so that
// a typed text is found by one probe. Its entries say where in the records
// their text is, and hold no pointer that the loader would have to relocate
// at each start. Where one text spells two forms of one category, the index
// keeps the one that wins.

// What the entries spelled `text` stand for: its symbols exactly, its
// names ignoring ASCII case, or those of `nameForm` where it is given (the
// text normalised and case folded, see NormalNameForm). At most one symbol
// and one name of each category.
struct IndexHit {
    std::int8_t category;
    std::int8_t unit;
    std::int8_t shift;
    bool prefixed;
    std::int16_t order;
};
struct IndexHits {
    std::array<IndexHit, 2 * kCategoryCount> entries;  // the first `count`
    int count = 0;
};
IndexHits FindIndexed(std::string_view text, std::optional<std::string_view> nameForm = std::nullopt);

// The category a name names, ignoring ASCII case, by one probe.
std::optional<int> FindIndexedCategory(std::string_view text);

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
