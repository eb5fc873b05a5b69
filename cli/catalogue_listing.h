#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace quantivo::cli {

// --list: every category, or one. On a terminal, as CatalogueTable at the
// terminal's width; otherwise as CatalogueRecords.
void PrintCatalogue(std::optional<int> category);

// One record a line, tab-separated, stable for scripts: a category line is
// its index and name, then its alias names; each of its units follows on a
// line of its own that begins with a tab: the unit's index, its From and To
// texts, then its symbols and alias names. A spelling that is another's
// twin after Unicode normalisation (µm and μm, m2 and m²) is given once.
std::string CatalogueRecords(std::optional<int> category);

// For a person: aligned columns no wider than `width` (at least 40): the
// categories with their index and other names, or one category's units
// with their index, name, first symbol and other spellings, the spellings
// separated by commas and wrapped under one another.
std::string CatalogueTable(std::optional<int> category, std::size_t width);

}  // namespace quantivo::cli
