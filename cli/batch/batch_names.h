#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quantivo::cli {

// A batch line's index field given as a name instead: field 0 a category,
// fields 1 and 2 units of the category that `indices[0]` already holds
// (see units/names/resolution.h), with their decimal shifts. Sets
// `indices[field]` and `shifts[field]`; false when the text names nothing
// there.
bool ReadNamedField(std::size_t field, std::string_view text, std::array<int, 3>& indices, std::array<int, 3>& shifts);

// The reason a field that ReadIndex and ReadNamedField both refused gives
// on its Error line: "unknown unit 'fot' in FROM" for a name, "from index
// is not an integer" for anything else (an empty field, 1.5).
std::string FieldError(std::size_t field, std::string_view text, const std::array<int, 3>& indices);

}  // namespace quantivo::cli
