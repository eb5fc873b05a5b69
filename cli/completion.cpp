#include "cli/completion.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/standard_output.h"
#include "cli/unit_lookup.h"
#include "units/catalogue.h"
#include "units/unit_aliases.h"

namespace quantivo::cli {
namespace {

constexpr std::string_view kOptions[] = {"--batch",   "--factor", "--help", "--json",
                                         "--list",    "--separator", "--version"};

bool StartsIgnoringCase(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(prefix[i])) return false;
    }
    return true;
}

// Candidates in the catalogue's order, each once.
class Candidates {
public:
    explicit Candidates(std::string_view prefix) : prefix_(prefix) {}

    void Add(std::string_view name) {
        if (!name.empty() && StartsIgnoringCase(name, prefix_) && seen_.insert(std::string(name)).second) {
            order_.push_back(name);
        }
    }
    void AddList(std::string_view list) {
        ForEachAlias(list, [this](std::string_view alias) { Add(alias); });
    }
    void AddCategories() {
        for (int c = 0; c < kCategoryCount; ++c) {
            Add(Categories()[static_cast<std::size_t>(c)].name);
            AddList(AllCategoryAliases()[static_cast<std::size_t>(c)].names);
        }
    }
    void AddUnits(int category) {
        const auto at = static_cast<std::size_t>(category);
        const Category& units = Categories()[at];
        for (std::size_t u = 0; u < units.fromTexts.size(); ++u) {
            Add(units.fromTexts[u]);
            Add(units.toTexts[u]);
            AddList(AllCategoryAliases()[at].units[u].symbols);
            AddList(AllCategoryAliases()[at].units[u].names);
        }
    }
    void Print() const {
        std::string text;
        for (const std::string_view name : order_) (text += name) += '\n';
        cli::Print(text);
    }

private:
    std::string_view prefix_;
    std::set<std::string> seen_;
    std::vector<std::string_view> order_;
};

std::optional<int> CategoryOperand(std::string_view text) {
    if (const std::optional<int> index = ParseIndex(text)) {
        return IsIndexIn(*index, kCategoryCount) ? index : std::nullopt;
    }
    return FindCategoryName(text);
}

// The names that may follow the operands typed so far.
void AddOperandCandidates(const std::vector<std::string_view>& operands, bool listing, Candidates& out) {
    if (operands.empty()) {
        out.AddCategories();
        if (listing) return;
        for (int c = 0; c < kCategoryCount; ++c) out.AddUnits(c);
        return;
    }
    if (listing) return;
    const std::optional<int> category = CategoryOperand(operands[0]);
    if (category) {
        if (operands.size() <= 2) out.AddUnits(*category);
        return;
    }
    if (operands.size() == 1) {  // FROM given without a category: TO shares one of its categories
        const UnitMatches from = FindUnitsNamed(operands[0]);
        for (const UnitRef unit : from.units()) out.AddUnits(unit.category);
    }
}

}  // namespace

void PrintCompletions(std::span<const std::string_view> words) {
    const std::string_view current = words.empty() ? std::string_view() : words.back();
    if (!words.empty()) words = words.first(words.size() - 1);
    Candidates out(current);

    std::vector<std::string_view> operands;
    bool optionsEnded = false;
    bool listing = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (optionsEnded || !word.starts_with("-") || word == "-") {
            operands.push_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else if (word == "--separator") {
            ++i;  // its value
        } else if (word == "--list") {
            listing = true;
        } else if (word == "--batch" || word == "--help" || word == "--version" || word == "-h" || word == "-V") {
            return;  // nothing more to type
        } else if (!word.starts_with("--")) {
            operands.push_back(word);  // a negative number
        }
    }
    if (!words.empty() && words.back() == "--separator" && !optionsEnded) return;  // any one character

    if (!optionsEnded && current.starts_with("-")) {
        for (const std::string_view option : kOptions) out.Add(option);
    } else {
        AddOperandCandidates(operands, listing, out);
    }
    out.Print();
}

}  // namespace quantivo::cli
