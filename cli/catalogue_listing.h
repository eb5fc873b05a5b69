#pragma once

#include <optional>

namespace quantivo::cli {

// --list: every category, or one, as tab-separated lines. A category line
// is its index and name, then its alias names; each of its units follows
// on a line of its own that begins with a tab: the unit's index, its From
// and To texts, then its symbols and alias names.
void PrintCatalogue(std::optional<int> category);

}  // namespace quantivo::cli
