#include "cli/unit_lookup.h"

#include <charconv>
#include <climits>

#include "core/catalogue.h"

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

}  // namespace

std::optional<int> ParseIndex(std::string_view text) {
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

std::optional<int> FindCategory(std::string_view argument) {
    if (const std::optional<int> index = ParseIndex(argument)) return index;
    const auto categories = Categories();
    for (int i = 0; i < kCategoryCount; ++i) {
        if (EqualIgnoringCase(categories[static_cast<std::size_t>(i)].name, argument)) return i;
    }
    return std::nullopt;
}

std::optional<int> FindUnit(int category, std::string_view argument) {
    if (const std::optional<int> index = ParseIndex(argument)) return index;
    if (!IsIndexIn(category, kCategoryCount)) return std::nullopt;
    const Category& units = Categories()[static_cast<std::size_t>(category)];
    for (int i = 0; i < units.UnitCount(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (EqualIgnoringCase(units.fromTexts[at], argument) || EqualIgnoringCase(units.toTexts[at], argument)) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace quantivo::cli
