#include "cli/unit_lookup.h"

#include <charconv>
#include <climits>

#include "units/unit_aliases.h"

namespace quantivo::cli {
namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

// True when one entry of the '|'-separated `list` equals `name`.
template <typename Equal>
bool ListHolds(std::string_view list, std::string_view name, Equal equal) {
    bool found = false;
    ForEachAlias(list, [&](std::string_view alias) { found = found || equal(alias, name); });
    return found;
}

bool Exactly(std::string_view a, std::string_view b) { return a == b; }

}  // namespace

std::optional<int> ParseIndex(std::string_view text) {
    // Names are the usual non-index: turned away before the full reading.
    if (text.empty() || (text.front() != '+' && text.front() != '-' && (text.front() < '0' || text.front() > '9'))) {
        return std::nullopt;
    }
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) return -1;
    if (error != std::errc{}) return std::nullopt;
    if (value < INT_MIN || value > INT_MAX) return -1;
    return static_cast<int>(value);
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

std::optional<int> FindUnitName(int category, std::string_view name) {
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

UnitMatches FindUnitsNamed(std::string_view name) {
    UnitMatches matches;
    for (int c = 0; c < kCategoryCount; ++c) {
        if (const std::optional<int> unit = FindUnitName(c, name)) matches.Add({c, *unit});
    }
    return matches;
}

}  // namespace quantivo::cli
