#include "cli/completion.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/io/standard_output.h"
#include "cli/unit_lookup.h"
#include "units/catalogue.h"
#include "units/names/aliases.h"
#include "units/names/prefixed_units.h"
#include "units/names/resolution.h"

namespace quantivo::cli {
namespace {

struct Option {
    std::string_view name;
    std::string_view description;
};

// As --help describes them.
constexpr Option kOptions[] = {
    {"--batch", "read CATEGORY FROM TO NUMBER lines from standard input"},
    {"--factor", "show how the pair converts"},
    {"--help", "display the help and exit"},
    {"--json", "write a JSON document instead"},
    {"--list", "list the categories, or the units of CATEGORY"},
    {"--separator", "use C as the decimal separator (--separator=C)"},
    {"--version", "output version information and exit"},
    {"-h", "display the help and exit"},
    {"-V", "output version information and exit"},
};

// An SI prefix as completion offers it: the empty one (the base as it is)
// first, then the common ones, then the rest, each symbol and name.
struct CompletablePrefix {
    std::string_view text;
    int power;
    bool symbol;
};

std::vector<CompletablePrefix> CompletablePrefixes() {
    constexpr int kCommon[] = {3, -3, -2, 6, -6, 9, -9, -1, 2, 1, -12, 12};
    std::vector<CompletablePrefix> all = {{"", 0, true}, {"", 0, false}};
    const auto addPower = [&](int power) {
        for (const SiPrefix& prefix : SiPrefixes()) {
            if (prefix.power != power) continue;
            ForEachAlias(prefix.symbols, [&](std::string_view text) { all.push_back({text, power, true}); });
            ForEachAlias(prefix.names, [&](std::string_view text) { all.push_back({text, power, false}); });
        }
    };
    for (const int power : kCommon) addPower(power);
    for (const SiPrefix& prefix : SiPrefixes()) {
        if (std::find(std::begin(kCommon), std::end(kCommon), prefix.power) == std::end(kCommon)) addPower(prefix.power);
    }
    return all;
}

// "cubic *metre" with "kilo": "cubic kilometre"; "Pa" with "k": "kPa".
std::string WithPrefix(std::string_view spelling, std::string_view prefix) {
    const std::size_t star = spelling.find('*');
    if (star == std::string_view::npos) return std::string(prefix) + std::string(spelling);
    return std::string(spelling.substr(0, star)) + std::string(prefix) + std::string(spelling.substr(star + 1));
}

// "Length: 1e-3 Meter"
std::string DescribeReading(const PrefixedUnit& base, int power) {
    const Category& category = Categories()[static_cast<std::size_t>(base.category)];
    const int shift = base.shift + power * base.power;
    std::string unit(category.fromTexts[static_cast<std::size_t>(base.unit)]);
    if (shift != 0) unit = "1e" + std::to_string(shift) + " " + unit;
    return std::string(category.name) + ": " + unit;
}

bool StartsIgnoringCase(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(prefix[i])) return false;
    }
    return true;
}

// Candidates in the catalogue's order, each once, with what each stands
// for: a name that several categories use collects all their descriptions.
class Candidates {
public:
    explicit Candidates(std::string_view prefix) : prefix_(prefix) {}

    void Add(std::string_view name, std::string description) {
        if (name.empty() || !StartsIgnoringCase(name, prefix_)) return;
        const auto [at, added] = index_.try_emplace(std::string(name), order_.size());
        if (added) order_.push_back({name, {}});
        std::vector<std::string>& descriptions = order_[at->second].descriptions;
        if (std::find(descriptions.begin(), descriptions.end(), description) == descriptions.end()) {
            descriptions.push_back(std::move(description));
        }
    }
    void AddList(std::string_view list, const std::string& description) {
        ForEachAlias(list, [&](std::string_view alias) { Add(alias, description); });
    }
    // A prefixed spelling, unless the converter reads it as a name of the
    // catalogue (offered already, in the catalogue's case).
    void AddPrefixed(int category, std::string spelling, std::string description) {
        if (spelling.empty() || !StartsIgnoringCase(spelling, prefix_) || index_.contains(spelling)) return;
        const std::vector<UnitReading> readings = ResolveUnit(spelling, category).readings;
        if (readings.empty() || !readings.front().prefixed) return;
        owned_.push_back(std::move(spelling));
        Add(owned_.back(), std::move(description));
    }
    void AddOptions() {
        for (const Option& option : kOptions) Add(option.name, std::string(option.description));
    }
    void AddCategories() {
        for (int c = 0; c < kCategoryCount; ++c) {
            const std::string_view name = Categories()[static_cast<std::size_t>(c)].name;
            Add(name, "category");
            AddList(AllCategoryAliases()[static_cast<std::size_t>(c)].names, "category " + std::string(name));
        }
    }
    void AddUnits(int category) {
        const auto at = static_cast<std::size_t>(category);
        const Category& units = Categories()[at];
        const std::string categoryName(units.name);
        for (std::size_t u = 0; u < units.fromTexts.size(); ++u) {
            Add(units.fromTexts[u], categoryName);
            Add(units.toTexts[u], categoryName);
            const std::string alias = categoryName + ": " + std::string(units.fromTexts[u]);
            AddList(AllCategoryAliases()[at].units[u].symbols, alias);
            AddList(AllCategoryAliases()[at].units[u].names, alias);
        }
    }
    // The catalogue's names of each category, then their prefixed forms.
    void AddUnitsOf(const std::vector<int>& categories) {
        for (const int category : categories) AddUnits(category);
        for (const int category : categories) AddPrefixedUnits(category);
    }
    // The prefixed forms as the converter reads them, after the catalogue's
    // names: each base and decimal unit as it is (ha, tonne, mmHg), and the
    // SI prefixes on it only once one is typed (k narrows to kPa, km2...;
    // kilo to kilometre...), the common prefixes first.
    void AddPrefixedUnits(int category) {
        for (const CompletablePrefix& prefix : CompletablePrefixes()) {
            if (!prefix.text.empty() && !(prefix.symbol ? prefix_.starts_with(prefix.text) : StartsIgnoringCase(prefix_, prefix.text))) {
                continue;
            }
            for (const PrefixedUnit& base : PrefixedUnits()) {
                if (base.category != category || !TakesPrefix(base.prefixes, prefix.power)) continue;
                const std::string description = DescribeReading(base, prefix.power);
                ForEachAlias(prefix.symbol ? base.symbols : base.names, [&](std::string_view spelling) {
                    AddPrefixed(category, WithPrefix(spelling, prefix.text), description);
                });
            }
        }
    }
    void Print() const {
        std::string text;
        for (const Candidate& candidate : order_) {
            (text += candidate.name) += '\t';
            for (std::size_t d = 0; d < candidate.descriptions.size(); ++d) {
                (text += d == 0 ? "" : "; ") += candidate.descriptions[d];
            }
            text += '\n';
        }
        cli::Print(text);
    }

private:
    struct Candidate {
        std::string_view name;
        std::vector<std::string> descriptions;
    };

    std::string_view prefix_;
    std::deque<std::string> owned_;  // the prefixed spellings, made here
    std::map<std::string, std::size_t, std::less<>> index_;
    std::vector<Candidate> order_;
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
        std::vector<int> all;
        for (int c = 0; c < kCategoryCount; ++c) all.push_back(c);
        out.AddUnitsOf(all);
        return;
    }
    if (listing) return;
    const std::optional<int> category = CategoryOperand(operands[0]);
    if (category) {
        if (operands.size() <= 2) out.AddUnitsOf({*category});
        return;
    }
    if (operands.size() == 1) {  // FROM given without a category: TO shares one of its categories
        std::vector<int> shared;
        for (const UnitReading& reading : ResolveUnit(operands[0]).readings) shared.push_back(reading.category);
        out.AddUnitsOf(shared);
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
        out.AddOptions();
    } else {
        AddOperandCandidates(operands, listing, out);
    }
    out.Print();
}

}  // namespace quantivo::cli
