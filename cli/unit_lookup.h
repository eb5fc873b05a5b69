#pragma once

#include <optional>
#include <string_view>

namespace quantivo::cli {

// A category or unit given on the command line: a 0-based index (possibly
// out of range, which the conversion then reports as no cell), or a name.
// A category name matches case-insensitively.
std::optional<int> FindCategory(std::string_view argument);

// A unit of `category` by index, or by its From or To text ignoring case.
// A name needs a category that exists.
std::optional<int> FindUnit(int category, std::string_view argument);

// A signed decimal integer; values beyond int are kept as -1, which no
// list can select.
std::optional<int> ParseIndex(std::string_view text);

}  // namespace quantivo::cli
