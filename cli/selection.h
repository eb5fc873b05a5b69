#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "units/convert.h"

namespace quantivo::cli {

struct Selection {
    int category;
    int from;
    int to;
    DecimalShifts shifts{};  // of units typed with SI prefixes or as decimal units
};

// A selection, or the message that says which argument is wrong and why.
struct SelectionResult {
    std::optional<Selection> selection;
    std::string error;
};

// Reads `[CATEGORY] FROM TO` (two or three operands). Each is an index or
// a name (see units/names/resolution.h); indices outside the catalogue are
// refused. Without a category, FROM and TO must be names, and the category
// is the one they share, by the catalogue's names alone where these give
// one, else with prefixes and decimal units; none or several shared is an
// error naming the candidates. An unknown name's message says what to
// type instead.
SelectionResult ResolveSelection(std::span<const std::string_view> operands);

// Reads `[CATEGORY] FROM TO NUMBER` (three or four operands) as
// ResolveSelection reads all but the NUMBER; where they select nothing and
// are in another order (the number first, or one operand too many), the
// message says so.
SelectionResult ResolveConversion(std::span<const std::string_view> operands);

// "unknown category 'Lenght': did you mean 'Length'?", or where --list
// shows the categories.
std::string UnknownCategory(std::string_view text);

// "category index '25' is outside the catalogue (0 to 24)".
std::string CategoryIndexOutside(std::string_view text);

}  // namespace quantivo::cli
