#include "cli/selection.h"

#include "cli/shell_quote.h"
#include "cli/unit_lookup.h"
#include "units/catalogue.h"

namespace quantivo::cli {
namespace {

std::string Quoted(std::string_view text) { return ShellQuoted(text); }

std::string CategoryName(int category) { return std::string(Categories()[static_cast<std::size_t>(category)].name); }

std::string UnitName(UnitRef unit) {
    return std::string(Categories()[static_cast<std::size_t>(unit.category)].fromTexts[static_cast<std::size_t>(unit.unit)]);
}

// "Plane angle (Minute), Time (Minute)"
std::string ListCandidates(const UnitMatches& matches) {
    std::string list;
    for (const UnitRef unit : matches.units()) {
        if (!list.empty()) list += ", ";
        list += CategoryName(unit.category) + " (" + UnitName(unit) + ")";
    }
    return list;
}

SelectionResult Failure(std::string message) { return {std::nullopt, std::move(message)}; }

struct IndexOrError {
    int index = 0;
    std::string error;
};

IndexOrError ReadCategory(std::string_view text) {
    if (const std::optional<int> index = ParseIndex(text)) {
        if (IsIndexIn(*index, kCategoryCount)) return {*index, ""};
        return {0, "category index " + Quoted(text) + " is outside the catalogue (0 to 24)"};
    }
    if (const std::optional<int> category = FindCategoryName(text)) return {*category, ""};
    return {0, "unknown category " + Quoted(text)};
}

IndexOrError ReadUnit(int category, std::string_view text) {
    const int count = Categories()[static_cast<std::size_t>(category)].UnitCount();
    if (const std::optional<int> index = ParseIndex(text)) {
        if (IsIndexIn(*index, count)) return {*index, ""};
        return {0, "unit index " + Quoted(text) + " is outside " + CategoryName(category) + " (0 to " +
                       std::to_string(count - 1) + ")"};
    }
    if (const std::optional<int> unit = FindUnitName(category, text)) return {*unit, ""};
    const UnitMatches elsewhere = FindUnitsNamed(text);
    if (elsewhere.units().empty()) return {0, "unknown unit " + Quoted(text)};
    return {0, Quoted(text) + " is no unit of " + CategoryName(category) + "; it names " + ListCandidates(elsewhere)};
}

SelectionResult WithCategory(std::string_view categoryText, std::string_view fromText, std::string_view toText) {
    const IndexOrError category = ReadCategory(categoryText);
    if (!category.error.empty()) return Failure(category.error);
    const IndexOrError from = ReadUnit(category.index, fromText);
    if (!from.error.empty()) return Failure(from.error);
    const IndexOrError to = ReadUnit(category.index, toText);
    if (!to.error.empty()) return Failure(to.error);
    return {Selection{category.index, from.index, to.index}, ""};
}

// The units a name given without a category can be, or why it can be none.
std::string CheckNamedAlone(std::string_view text, const UnitMatches& matches) {
    if (ParseIndex(text)) return Quoted(text) + " is a unit index, which needs a CATEGORY before it";
    if (matches.units().empty()) return "unknown unit " + Quoted(text);
    return "";
}

SelectionResult Inferred(std::string_view fromText, std::string_view toText) {
    const UnitMatches from = FindUnitsNamed(fromText);
    if (std::string problem = CheckNamedAlone(fromText, from); !problem.empty()) return Failure(std::move(problem));
    const UnitMatches to = FindUnitsNamed(toText);
    if (std::string problem = CheckNamedAlone(toText, to); !problem.empty()) return Failure(std::move(problem));

    Selection found{};
    int sharedCount = 0;
    std::string shared;
    for (const UnitRef f : from.units()) {
        for (const UnitRef t : to.units()) {
            if (f.category != t.category) continue;
            if (!shared.empty()) shared += ", ";
            shared += Categories()[static_cast<std::size_t>(f.category)].name;
            found = Selection{f.category, f.unit, t.unit};
            ++sharedCount;
        }
    }
    if (sharedCount == 0) {
        return Failure(Quoted(fromText) + " and " + Quoted(toText) + " share no category: " + Quoted(fromText) +
                       " names " + ListCandidates(from) + "; " + Quoted(toText) + " names " + ListCandidates(to));
    }
    if (sharedCount > 1) {
        return Failure(Quoted(fromText) + " and " + Quoted(toText) + " are units of several categories (" + shared +
                       "): give the category first");
    }
    return {found, ""};
}

}  // namespace

SelectionResult ResolveSelection(std::span<const std::string_view> operands) {
    if (operands.size() == 3) return WithCategory(operands[0], operands[1], operands[2]);
    return Inferred(operands[0], operands[1]);
}

}  // namespace quantivo::cli
