#include "units/names/resolution.h"

#include <algorithm>
#include <span>
#include <utility>

#include "units/catalogue.h"
#include "units/names/aliases.h"
#include "units/names/prefixed_units.h"

namespace quantivo {
namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

bool Exactly(std::string_view a, std::string_view b) { return a == b; }

// True when one entry of the '|'-separated `list` equals `name`.
template <typename Equal>
bool ListHolds(std::string_view list, std::string_view name, Equal equal) {
    bool found = false;
    ForEachAlias(list, [&](std::string_view alias) { found = found || equal(alias, name); });
    return found;
}

std::optional<int> FindCatalogueUnit(int category, std::string_view name) {
    const auto at = static_cast<std::size_t>(category);
    const Category& units = Categories()[at];
    const std::span<const UnitAliases> aliases = AllCategoryAliases()[at].units;
    for (std::size_t u = 0; u < units.fromTexts.size(); ++u) {
        if (EqualIgnoringCase(units.fromTexts[u], name) || EqualIgnoringCase(units.toTexts[u], name) ||
            ListHolds(aliases[u].names, name, EqualIgnoringCase) || ListHolds(aliases[u].symbols, name, Exactly)) {
            return static_cast<int>(u);
        }
    }
    return std::nullopt;
}

bool TakesPrefix(PrefixRule rule, int power) {
    switch (rule) {
        case PrefixRule::None:
            return power == 0;
        case PrefixRule::All:
            return true;
        case PrefixRule::Multiples:
            return power == 0 || power == 3 || power == 6 || power == 9;
    }
    return false;
}

// The power of the prefix that `text` is (a symbol exactly, a name in any
// case); 0 for the empty text.
std::optional<int> PrefixPower(std::string_view text, bool symbol) {
    if (text.empty()) return 0;
    for (const SiPrefix& prefix : SiPrefixes()) {
        if (symbol ? ListHolds(prefix.symbols, text, Exactly) : ListHolds(prefix.names, text, EqualIgnoringCase)) {
            return prefix.power;
        }
    }
    return std::nullopt;
}

// The prefix's power when `text` is `spelling` with a prefix where its '*'
// stands (in front without one).
std::optional<int> MatchPrefixed(std::string_view spelling, std::string_view text, bool symbol) {
    const std::size_t star = spelling.find('*');
    const std::string_view head = star == std::string_view::npos ? std::string_view() : spelling.substr(0, star);
    const std::string_view tail = star == std::string_view::npos ? spelling : spelling.substr(star + 1);
    if (text.size() < head.size() + tail.size()) return std::nullopt;
    const auto equal = symbol ? Exactly : EqualIgnoringCase;
    if (!equal(text.substr(0, head.size()), head) || !equal(text.substr(text.size() - tail.size()), tail)) {
        return std::nullopt;
    }
    return PrefixPower(text.substr(head.size(), text.size() - head.size() - tail.size()), symbol);
}

std::optional<UnitReading> FindPrefixedUnit(int category, std::string_view text) {
    for (const PrefixedUnit& base : PrefixedUnits()) {
        if (base.category != category) continue;
        std::optional<int> power;
        const auto match = [&](bool symbol) {
            ForEachAlias(symbol ? base.symbols : base.names, [&](std::string_view spelling) {
                if (power) return;
                const std::optional<int> found = MatchPrefixed(spelling, text, symbol);
                if (found && TakesPrefix(base.prefixes, *found)) power = found;
            });
        };
        match(true);
        if (!power) match(false);
        if (power) return UnitReading{base.category, base.unit, base.shift + *power * base.power, true};
    }
    return std::nullopt;
}

std::optional<UnitReading> ReadingIn(int category, std::string_view text) {
    if (const std::optional<int> unit = FindCatalogueUnit(category, text)) return UnitReading{category, *unit, 0, false};
    return FindPrefixedUnit(category, text);
}

std::string Replaced(std::string_view spelling, std::string_view prefix) {
    const std::size_t star = spelling.find('*');
    if (star == std::string_view::npos) return std::string(prefix) + std::string(spelling);
    return std::string(spelling.substr(0, star)) + std::string(prefix) + std::string(spelling.substr(star + 1));
}

// Calls `visit(spelling, reading, symbol)` for each prefix the rule allows
// on each spelling of each prefixed unit, the unprefixed one included.
template <typename Visit>
void ForEachPrefixedSpelling(Visit&& visit) {
    for (const PrefixedUnit& base : PrefixedUnits()) {
        const auto withPrefix = [&](std::string_view prefix, int power, bool symbol) {
            const UnitReading reading{base.category, base.unit, base.shift + power * base.power, true};
            ForEachAlias(symbol ? base.symbols : base.names,
                         [&](std::string_view spelling) { visit(Replaced(spelling, prefix), reading, symbol); });
        };
        withPrefix("", 0, true);
        withPrefix("", 0, false);
        for (const SiPrefix& prefix : SiPrefixes()) {
            if (prefix.power == 0 || !TakesPrefix(base.prefixes, prefix.power)) continue;
            ForEachAlias(prefix.symbols, [&](std::string_view symbol) { withPrefix(symbol, prefix.power, true); });
            ForEachAlias(prefix.names, [&](std::string_view name) { withPrefix(name, prefix.power, false); });
        }
    }
}

// ---- Suggestions ----------------------------------------------------------

struct Spelling {
    std::string text;
    int category;
    int unit;
    bool symbol;  // its case counts
};

// Every spelling the resolver knows, catalogue texts first, then alias
// names and symbols, then the prefixed spellings.
const std::vector<Spelling>& AllSpellings() {
    static const std::vector<Spelling> spellings = [] {
        std::vector<Spelling> all;
        for (int c = 0; c < kCategoryCount; ++c) {
            const auto at = static_cast<std::size_t>(c);
            const Category& category = Categories()[at];
            for (int u = 0; u < category.UnitCount(); ++u) {
                all.push_back({std::string(category.fromTexts[static_cast<std::size_t>(u)]), c, u, false});
            }
            for (int u = 0; u < category.UnitCount(); ++u) {
                const UnitAliases& aliases = AllCategoryAliases()[at].units[static_cast<std::size_t>(u)];
                ForEachAlias(aliases.names, [&](std::string_view name) { all.push_back({std::string(name), c, u, false}); });
                ForEachAlias(aliases.symbols,
                             [&](std::string_view symbol) { all.push_back({std::string(symbol), c, u, true}); });
            }
        }
        ForEachPrefixedSpelling([&](std::string spelling, const UnitReading& reading, bool symbol) {
            all.push_back({std::move(spelling), reading.category, reading.unit, symbol});
        });
        return all;
    }();
    return spellings;
}

// The optimal string alignment distance, ignoring ASCII case: insertions,
// deletions, substitutions and swaps of two neighbours, each 1. `rows`
// holds the three rows of the table, kept from call to call.
std::size_t EditDistance(std::string_view a, std::string_view b, std::vector<std::size_t>& rows) {
    const std::size_t width = b.size() + 1;
    rows.assign(3 * width, 0);
    std::size_t* before = rows.data();
    std::size_t* previous = before + width;
    std::size_t* current = previous + width;
    for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = LowerAscii(a[i - 1]) == LowerAscii(b[j - 1]);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && LowerAscii(a[i - 1]) == LowerAscii(b[j - 2]) &&
                LowerAscii(a[i - 2]) == LowerAscii(b[j - 1])) {
                current[j] = std::min(current[j], before[j - 2] + 1);
            }
        }
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[b.size()];
}

// How far a misspelling may be from what was meant: none for one or two
// characters (every short symbol would be near), one up to five, two above.
std::size_t SuggestionReach(std::string_view text) {
    if (text.size() <= 2) return 0;
    return text.size() <= 5 ? 1 : 2;
}

constexpr std::size_t kMostSuggestions = 3;

std::vector<std::string> Suggestions(std::string_view text, int category) {
    const auto inScope = [&](const Spelling& s) { return category == kAnyCategory || s.category == category; };
    std::vector<std::string> found;
    const auto add = [&](const std::string& spelling) {
        if (found.size() < kMostSuggestions && std::find(found.begin(), found.end(), spelling) == found.end()) {
            found.push_back(spelling);
        }
    };
    // A symbol in another case: only the case was wrong.
    for (const Spelling& s : AllSpellings()) {
        if (inScope(s) && s.symbol && EqualIgnoringCase(s.text, text)) add(s.text);
    }
    if (!found.empty()) return found;

    const std::size_t reach = SuggestionReach(text);
    if (reach == 0) return found;
    std::size_t best = reach;
    std::vector<const Spelling*> nearest;
    std::vector<std::pair<int, int>> units;  // one spelling per unit, the first found
    std::vector<std::size_t> rows;
    for (const Spelling& s : AllSpellings()) {
        if (!inScope(s) || s.text.size() + reach < text.size() || s.text.size() > text.size() + reach) continue;
        const std::size_t distance = EditDistance(text, s.text, rows);
        if (distance > best) continue;
        if (distance < best || nearest.empty()) {
            best = distance;
            nearest.clear();
            units.clear();
        }
        if (std::find(units.begin(), units.end(), std::pair(s.category, s.unit)) != units.end()) continue;
        units.emplace_back(s.category, s.unit);
        nearest.push_back(&s);
    }
    for (const Spelling* s : nearest) add(s->text);
    return found;
}

}  // namespace

UnitResolution ResolveUnit(std::string_view text, int category, Suggest suggest) {
    UnitResolution resolution;
    if (category != kAnyCategory) {
        if (!IsIndexIn(category, kCategoryCount)) return resolution;
        if (const std::optional<UnitReading> reading = ReadingIn(category, text)) {
            resolution.readings.push_back(*reading);
            return resolution;
        }
    }
    std::vector<UnitReading>& all = category == kAnyCategory ? resolution.readings : resolution.elsewhere;
    for (int c = 0; c < kCategoryCount; ++c) {
        if (c == category) continue;
        if (const std::optional<UnitReading> reading = ReadingIn(c, text)) all.push_back(*reading);
    }
    if (suggest == Suggest::Yes && resolution.readings.empty() && resolution.elsewhere.empty()) {
        resolution.suggestions = Suggestions(text, category);
    }
    return resolution;
}

std::optional<int> FindCategoryName(std::string_view name) {
    const auto categories = Categories();
    const auto aliases = AllCategoryAliases();
    for (int i = 0; i < kCategoryCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (EqualIgnoringCase(categories[at].name, name) || ListHolds(aliases[at].names, name, EqualIgnoringCase)) {
            return i;
        }
    }
    return std::nullopt;
}

std::vector<std::string> SuggestCategoryNames(std::string_view text) {
    const std::size_t reach = SuggestionReach(text);
    std::vector<std::string> nearest;
    if (reach == 0) return nearest;
    std::size_t best = reach;
    std::vector<std::size_t> rows;
    const auto consider = [&](std::string_view name) {
        const std::size_t distance = EditDistance(text, name, rows);
        if (distance > best) return;
        if (distance < best) nearest.clear();
        best = distance;
        if (nearest.size() < kMostSuggestions) nearest.emplace_back(name);
    };
    for (int c = 0; c < kCategoryCount; ++c) {
        const auto at = static_cast<std::size_t>(c);
        consider(Categories()[at].name);
        ForEachAlias(AllCategoryAliases()[at].names, consider);
    }
    return nearest;
}

std::vector<PrefixedSpelling> AllPrefixedSpellings() {
    std::vector<PrefixedSpelling> all;
    ForEachPrefixedSpelling([&](std::string spelling, const UnitReading& reading, bool symbol) {
        all.push_back({std::move(spelling), reading, symbol});
    });
    return all;
}

}  // namespace quantivo
