#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quantivo::cli {

// A batch line's index field given as a name instead: field 0 a category,
// fields 1 and 2 units of the category that `indices[0]` already holds.
// Sets `indices[field]`; false when the text names nothing there.
bool ReadNamedField(std::size_t field, std::string_view text, std::array<int, 3>& indices);

}  // namespace quantivo::cli
