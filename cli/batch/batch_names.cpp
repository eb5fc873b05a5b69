/*
 * Reads batch fields given as names and words the error for a field that could not be read. Field
 * 0 has to be settled first: its index, kept in the array the calls share, picks the category in
 * which both unit fields are looked up, and decides which error a unit gets.
 */
#include "cli/batch/batch_names.h"

#include <optional>

#include "cli/text/shell_quote.h"
#include "cli/unit_lookup.h"
#include "units/catalogue.h"
#include "units/names/resolution.h"

namespace quantivo::cli {
namespace {

// A field that no index could be: it holds a byte other than digits, signs,
// full stops and blanks.
bool LooksLikeName(std::string_view text) {
    for (const char c : text) {
        if ((c < '0' || c > '9') && c != '+' && c != '-' && c != '.' && c != ' ') return true;
    }
    return false;
}

}  // namespace

bool ReadNamedField(std::size_t field, std::string_view text, std::array<int, 3>& indices, std::array<int, 3>& shifts) {
    if (field == 0) {
        const std::optional<int> category = FindCategoryName(text);
        if (!category) return false;
        indices[0] = *category;
        shifts[0] = 0;
        return true;
    }
    // The category may be a number outside the catalogue, so it is checked before a unit is sought
    // in it.
    if (!IsIndexIn(indices[0], kCategoryCount)) return false;
    const std::optional<UnitReading> reading = ReadUnitIn(text, indices[0]);
    if (!reading) return false;
    indices[field] = reading->unit;
    shifts[field] = reading->shift;
    return true;
}

std::string FieldError(std::size_t field, std::string_view text, const std::array<int, 3>& indices) {
    static constexpr std::string_view kNames[] = {"CATEGORY", "FROM", "TO"};
    static constexpr std::string_view kIndexErrors[] = {
        "category index is not an integer",
        "from index is not an integer",
        "to index is not an integer",
    };
    // An empty field or 1.5 gets the fixed text; 1e5 holds a letter, so it is quoted as a name.
    if (!LooksLikeName(text)) return std::string(kIndexErrors[field]);
    const std::string named = ShellQuoted(text) + " in " + std::string(kNames[field]);
    if (field == 0) return "unknown category " + named;
    if (!IsIndexIn(indices[0], kCategoryCount)) return "unit " + named + " needs a CATEGORY of the catalogue";
    return "unknown unit " + named;
}

}  // namespace quantivo::cli
