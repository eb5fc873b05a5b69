#include "cli/unit_lookup.h"

#include <charconv>
#include <climits>

#include "units/names/resolution.h"

namespace quantivo::cli {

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

UnitMatches FindUnitsNamed(std::string_view name) {
    UnitMatches matches;
    for (const UnitReading& reading : ResolveUnit(name).readings) {
        if (!reading.prefixed) matches.Add({reading.category, reading.unit});
    }
    return matches;
}

}  // namespace quantivo::cli
