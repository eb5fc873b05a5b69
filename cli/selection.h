#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quantivo::cli {

struct Selection {
    int category;
    int from;
    int to;
};

// A selection, or the message that says which argument is wrong and why.
struct SelectionResult {
    std::optional<Selection> selection;
    std::string error;
};

// Reads `[CATEGORY] FROM TO` (two or three operands). Each is an index or
// a name (see unit_lookup.h); indices outside the catalogue are refused.
// Without a category, FROM and TO must be names, and the category is the
// one they share; none or several shared is an error naming the candidates.
SelectionResult ResolveSelection(std::span<const std::string_view> operands);

}  // namespace quantivo::cli
