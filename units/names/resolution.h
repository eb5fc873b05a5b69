#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quantivo {

// A unit as someone typed it, read against the catalogue: the catalogue's
// unit, and the power of ten that one typed unit is of it. A millimetre is
// the Meter with shift -3, a hectare the Sq. m with shift 4; a name of the
// catalogue or of its alias table has shift 0.
struct UnitReading {
    int category = 0;
    int unit = 0;
    int shift = 0;
    // Read with an SI prefix or as a decimal unit (hectare, tonne), not by
    // a name the catalogue or its alias table gives.
    bool prefixed = false;

    bool operator==(const UnitReading&) const = default;
};

// Every category, for ResolveUnit.
inline constexpr int kAnyCategory = -1;

struct UnitResolution {
    // At most one reading per category, in category order: in the
    // category asked for alone, or in each. A category's own names come
    // first there: a prefixed reading stands only where the text is no name
    // of that category.
    std::vector<UnitReading> readings;
    // With a category asked for and no reading in it: the readings the
    // text has in the other categories.
    std::vector<UnitReading> elsewhere;
    // With no reading anywhere, when asked for: the spellings the text may
    // have meant, best first, each pointing to one size of one unit. A
    // symbol in the wrong case gives the symbols it is in the right one
    // ('Km': 'km'), unless the case turns one SI prefix into another ('mt'
    // is no 'Mt') or the other cases name units of several sizes ('MM':
    // 'mm' or 'Mm'); otherwise names a small edit distance away ('celcius':
    // 'Celsius'), never a symbol (one letter makes another unit: 'kip' and
    // 'kp') nor a name that differs only where a prefix stands.
    std::vector<std::string> suggestions;
};

enum class Suggest { No, Yes };

// What a unit's text names: the catalogue's From and To texts and the
// alias table (names ignore ASCII case, symbols keep theirs), then the SI
// prefixes on the units that take them (a prefix's symbol on a symbol, its
// name on a name: mm, kPa, millimetre, kilopascal) and the decimal units
// (ha, t, mmHg), all found in the index of names (name_index.h). A text
// that names nothing in a category as its bytes stand is read there again
// normalised (NFKC, names also case folded). Temperatures take no prefix.
// `category` is an index of the catalogue or kAnyCategory.
UnitResolution ResolveUnit(std::string_view text, int category = kAnyCategory, Suggest suggest = Suggest::No);

// The reading of `text` in `category` alone, as ResolveUnit gives it, with
// nothing to allocate: what a batch asks for each named field.
std::optional<UnitReading> ReadUnitIn(std::string_view text, int category);

// As ResolveUnit over every category, but for a text that names nothing,
// suggestions only among the units of `categories` (those that the other
// names of the command line leave), or of all where it is empty.
UnitResolution ResolveUnitAmong(std::string_view text, std::span<const int> categories);

// The category that `name` names: its catalogue text or one of its alias
// names, ignoring ASCII case.
std::optional<int> FindCategoryName(std::string_view name);

// For a text that names no category: the names a small edit distance away
// ('Lenght': 'Length'), best first.
std::vector<std::string> SuggestCategoryNames(std::string_view text);

// Every spelling of a prefixed unit with its reading, each prefix on each
// base spelling: what the tests hold against the catalogue's names.
struct PrefixedSpelling {
    std::string text;
    UnitReading reading;
    bool symbol;  // its case counts
};
std::vector<PrefixedSpelling> AllPrefixedSpellings();

}  // namespace quantivo
