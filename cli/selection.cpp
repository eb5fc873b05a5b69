#include "cli/selection.h"

#include <vector>

#include "cli/text/shell_quote.h"
#include "cli/unit_lookup.h"
#include "number/number.h"
#include "units/catalogue.h"
#include "units/names/resolution.h"

namespace quantivo::cli {
namespace {

std::string CategoryName(int category) { return std::string(Categories()[static_cast<std::size_t>(category)].name); }

// "Meter", or "1e-3 Meter" for a prefixed reading.
std::string UnitName(const UnitReading& unit) {
    std::string name(Categories()[static_cast<std::size_t>(unit.category)].fromTexts[static_cast<std::size_t>(unit.unit)]);
    if (unit.shift != 0) name = "1e" + std::to_string(unit.shift) + " " + name;
    return name;
}

// "Plane angle (Minute), Time (Minute)"
std::string ListCandidates(std::span<const UnitReading> readings) {
    std::string list;
    for (const UnitReading& unit : readings) {
        if (!list.empty()) list += ", ";
        list += CategoryName(unit.category) + " (" + UnitName(unit) + ")";
    }
    return list;
}

// "'a'", "'a' or 'b'", "'a', 'b' or 'c'"
std::string Alternatives(std::span<const std::string> spellings) {
    std::string list;
    for (std::size_t i = 0; i < spellings.size(); ++i) {
        if (i > 0) list += i + 1 == spellings.size() ? " or " : ", ";
        list += ShellQuoted(spellings[i]);
    }
    return list;
}

// What to type instead of a name that reads as no unit: the spellings it
// may have meant, or where the catalogue's names are listed.
std::string UnknownUnit(std::string_view text, const UnitResolution& resolution, int category) {
    std::string message = "unknown unit " + ShellQuoted(text);
    if (!resolution.suggestions.empty()) return message + ": did you mean " + Alternatives(resolution.suggestions) + "?";
    if (category == kAnyCategory) return message + ": it is not in the catalogue (see quantivo-convert --list)";
    return message + ": " + CategoryName(category) + " has no unit of that name (see quantivo-convert --list " +
           std::to_string(category) + ")";
}

SelectionResult Failure(std::string message) { return {std::nullopt, std::move(message)}; }

}  // namespace

std::string UnknownCategory(std::string_view text) {
    const std::vector<std::string> suggestions = SuggestCategoryNames(text);
    std::string message = "unknown category " + ShellQuoted(text);
    if (!suggestions.empty()) return message + ": did you mean " + Alternatives(suggestions) + "?";
    return message + " (see quantivo-convert --list)";
}

std::string CategoryIndexOutside(std::string_view text) {
    return "category index " + ShellQuoted(text) + " is outside the catalogue (0 to " +
           std::to_string(kCategoryCount - 1) + ")";
}

namespace {

struct IndexOrError {
    int index = 0;
    std::string error;
};

IndexOrError ReadCategory(std::string_view text) {
    if (const std::optional<int> index = ParseIndex(text)) {
        if (IsIndexIn(*index, kCategoryCount)) return {*index, ""};
        return {0, CategoryIndexOutside(text)};
    }
    if (const std::optional<int> category = FindCategoryName(text)) return {*category, ""};
    return {0, UnknownCategory(text)};
}

struct UnitOrError {
    UnitReading unit;
    std::string error;
};

UnitOrError ReadUnit(int category, std::string_view text) {
    const int count = Categories()[static_cast<std::size_t>(category)].UnitCount();
    if (const std::optional<int> index = ParseIndex(text)) {
        if (IsIndexIn(*index, count)) return {{category, *index}, ""};
        return {{}, "unit index " + ShellQuoted(text) + " is outside " + CategoryName(category) + " (0 to " +
                        std::to_string(count - 1) + ")"};
    }
    const UnitResolution resolution = ResolveUnit(text, category, Suggest::Yes);
    if (!resolution.readings.empty()) return {resolution.readings.front(), ""};
    if (resolution.elsewhere.empty()) return {{}, UnknownUnit(text, resolution, category)};
    return {{}, ShellQuoted(text) + " is no unit of " + CategoryName(category) + "; it names " +
                    ListCandidates(resolution.elsewhere)};
}

SelectionResult WithCategory(std::string_view categoryText, std::string_view fromText, std::string_view toText) {
    const IndexOrError category = ReadCategory(categoryText);
    if (!category.error.empty()) return Failure(category.error);
    const UnitOrError from = ReadUnit(category.index, fromText);
    if (!from.error.empty()) return Failure(from.error);
    const UnitOrError to = ReadUnit(category.index, toText);
    if (!to.error.empty()) return Failure(to.error);
    return {Selection{category.index, from.unit.unit, to.unit.unit, {from.unit.shift, to.unit.shift}}, ""};
}

// The categories of a name's readings, in category order.
std::vector<int> CategoriesOf(const UnitResolution& resolution) {
    std::vector<int> categories;
    for (const UnitReading& reading : resolution.readings) categories.push_back(reading.category);
    return categories;
}

// Why a name given without a category can be no unit, or "".
std::string CheckNamedAlone(std::string_view text, const UnitResolution& resolution, std::string_view otherText) {
    if (ParseIndex(text)) return ShellQuoted(text) + " is a unit index, which needs a CATEGORY before it";
    if (!resolution.readings.empty()) return "";
    // Where the other operand is a unit, suggest among its categories.
    const std::vector<int> categories = ParseIndex(otherText) ? std::vector<int>() : CategoriesOf(ResolveUnit(otherText));
    const int category = categories.size() == 1 ? categories.front() : kAnyCategory;
    return UnknownUnit(text, ResolveUnitAmong(text, categories), category);
}

std::vector<UnitReading> CatalogueReadings(const std::vector<UnitReading>& readings) {
    std::vector<UnitReading> own;
    for (const UnitReading& reading : readings) {
        if (!reading.prefixed) own.push_back(reading);
    }
    return own;
}

struct Shared {
    std::optional<Selection> found;
    int count = 0;
    std::string names;
};

Shared ShareCategory(std::span<const UnitReading> from, std::span<const UnitReading> to) {
    Shared shared;
    for (const UnitReading& f : from) {
        for (const UnitReading& t : to) {
            if (f.category != t.category) continue;
            if (!shared.names.empty()) shared.names += ", ";
            shared.names += CategoryName(f.category);
            shared.found = Selection{f.category, f.unit, t.unit, {f.shift, t.shift}};
            ++shared.count;
        }
    }
    return shared;
}

SelectionResult Inferred(std::string_view fromText, std::string_view toText) {
    const UnitResolution from = ResolveUnit(fromText);
    if (std::string problem = CheckNamedAlone(fromText, from, toText); !problem.empty()) return Failure(std::move(problem));
    const UnitResolution to = ResolveUnit(toText);
    if (std::string problem = CheckNamedAlone(toText, to, fromText); !problem.empty()) return Failure(std::move(problem));

    // The catalogue's own names first, so that every pair they read reads
    // as it always has; prefixes and decimal units only for a pair that
    // they leave without a shared category.
    Shared shared = ShareCategory(CatalogueReadings(from.readings), CatalogueReadings(to.readings));
    if (shared.count == 0) shared = ShareCategory(from.readings, to.readings);
    if (shared.count == 0) {
        return Failure(ShellQuoted(fromText) + " and " + ShellQuoted(toText) + " share no category: " + ShellQuoted(fromText) +
                       " names " + ListCandidates(from.readings) + "; " + ShellQuoted(toText) + " names " +
                       ListCandidates(to.readings));
    }
    if (shared.count > 1) {
        return Failure(ShellQuoted(fromText) + " and " + ShellQuoted(toText) + " are units of several categories (" +
                       shared.names + "): give the category first");
    }
    return {shared.found, ""};
}

}  // namespace

SelectionResult ResolveSelection(std::span<const std::string_view> operands) {
    if (operands.size() == 3) return WithCategory(operands[0], operands[1], operands[2]);
    return Inferred(operands[0], operands[1]);
}

namespace {

bool IsNumber(std::string_view text) { return TryReadNumber(text).has_value(); }

// For conversion operands that select nothing: the message for operands
// in another order than FROM TO NUMBER, or "".
std::string OperandOrderProblem(std::span<const std::string_view> operands) {
    if (operands.size() == 3 && IsNumber(operands[0]) && !IsNumber(operands[2]) &&
        Inferred(operands[1], operands[2]).selection) {
        return "the NUMBER " + ShellQuoted(operands[0]) + " comes last: the order is FROM TO NUMBER (" +
               ShellQuoted(operands[1]) + " " + ShellQuoted(operands[2]) + " " + ShellQuoted(operands[0]) + ")";
    }
    if (operands.size() == 4 && !FindCategoryName(operands[0]) && !ParseIndex(operands[0]) && IsNumber(operands[2]) &&
        Inferred(operands[0], operands[1]).selection) {
        return "extra operand " + ShellQuoted(operands[3]) + ": " + ShellQuoted(operands[0]) + " " + ShellQuoted(operands[1]) +
               " " + ShellQuoted(operands[2]) + " is already FROM TO NUMBER";
    }
    return "";
}

}  // namespace

SelectionResult ResolveConversion(std::span<const std::string_view> operands) {
    SelectionResult result = ResolveSelection(operands.first(operands.size() - 1));
    if (!result.selection) {
        if (std::string problem = OperandOrderProblem(operands); !problem.empty()) result.error = std::move(problem);
    }
    return result;
}

}  // namespace quantivo::cli
