#include "units/names/resolution.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "units/catalogue.h"
#include "units/names/aliases.h"
#include "units/names/name_index.h"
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

using CategorySet = std::vector<int>;

// True when one entry of the '|'-separated `list` equals `name`.
template <typename Equal>
bool ListHolds(std::string_view list, std::string_view name, Equal equal) {
    bool found = false;
    ForEachAlias(list, [&](std::string_view alias) { found = found || equal(alias, name); });
    return found;
}

// The best reading of a text in each category, as the index's order ranks
// them.
struct Best {
    std::array<std::optional<UnitReading>, kCategoryCount> readings;
    std::array<int, kCategoryCount> orders{};
};

// The readings of the index's hits, the best of each category.
void Collect(const IndexHits& hits, Best& best) {
    for (int i = 0; i < hits.count; ++i) {
        const IndexHit& s = hits.entries[static_cast<std::size_t>(i)];
        const auto c = static_cast<std::size_t>(s.category);
        if (best.readings[c] && best.orders[c] <= s.order) continue;
        best.readings[c] = UnitReading{s.category, s.unit, s.shift, s.prefixed};
        best.orders[c] = s.order;
    }
}

// The hits of `text` normalised, if it is not ASCII: its NFKC form for the
// symbols, that case folded for the names.
std::optional<IndexHits> NormalHits(std::string_view text) {
    const std::optional<std::string> symbolForm = NormalSymbolForm(text);
    if (!symbolForm) return std::nullopt;
    const std::optional<std::string> nameForm = NormalNameForm(text);
    return FindIndexed(*symbolForm, nameForm ? std::optional<std::string_view>(*nameForm) : std::optional<std::string_view>(*symbolForm));
}

// The reading of `text` in one category, by the same rules as ReadingsOf.
std::optional<UnitReading> ReadingIn(const IndexHits& hits, int category) {
    std::optional<UnitReading> reading;
    int order = 0;
    for (int i = 0; i < hits.count; ++i) {
        const IndexHit& s = hits.entries[static_cast<std::size_t>(i)];
        if (s.category != category || (reading && order <= s.order)) continue;
        reading = UnitReading{s.category, s.unit, s.shift, s.prefixed};
        order = s.order;
    }
    return reading;
}

Best ReadingsOf(std::string_view text) {
    Best best;
    Collect(FindIndexed(text), best);
    // A text that names nothing as its bytes stand is read again normalised,
    // category by category (Ω as the OHM SIGN, ² as 2, fullwidth letters).
    const std::optional<IndexHits> normalHits = NormalHits(text);
    if (!normalHits) return best;
    Best normal;
    Collect(*normalHits, normal);
    for (std::size_t c = 0; c < kCategoryCount; ++c) {
        if (!best.readings[c]) best.readings[c] = normal.readings[c];
    }
    return best;
}

std::string Replaced(std::string_view spelling, std::string_view prefix) {
    const std::size_t star = spelling.find('*');
    if (star == std::string_view::npos) return std::string(prefix) + std::string(spelling);
    return std::string(spelling.substr(0, star)) + std::string(prefix) + std::string(spelling.substr(star + 1));
}

// Calls `visit(spelling, reading, symbol, prefix)` for each prefix the rule allows
// on each spelling of each prefixed unit, the unprefixed one included.
template <typename Visit>
void ForEachPrefixedSpelling(Visit&& visit) {
    for (const PrefixedUnit& base : PrefixedUnits()) {
        const auto withPrefix = [&](std::string_view prefix, int power, bool symbol) {
            const UnitReading reading{base.category, base.unit, base.shift + power * base.power, true};
            ForEachAlias(symbol ? base.symbols : base.names,
                         [&](std::string_view spelling) { visit(Replaced(spelling, prefix), reading, symbol, prefix); });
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
    UnitReading reading;
    bool symbol;         // its case counts
    std::string prefix;  // the SI prefix in front of a prefixed form's base, if any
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
                all.push_back({std::string(category.fromTexts[static_cast<std::size_t>(u)]), {c, u, 0, false}, false, {}});
            }
            for (int u = 0; u < category.UnitCount(); ++u) {
                const UnitAliases& aliases = AllCategoryAliases()[at].units[static_cast<std::size_t>(u)];
                const UnitReading reading{c, u, 0, false};
                ForEachAlias(aliases.names, [&](std::string_view name) { all.push_back({std::string(name), reading, false, {}}); });
                ForEachAlias(aliases.symbols,
                             [&](std::string_view symbol) { all.push_back({std::string(symbol), reading, true, {}}); });
            }
        }
        ForEachPrefixedSpelling([&](std::string spelling, const UnitReading& reading, bool symbol, std::string_view prefix) {
            all.push_back({std::move(spelling), reading, symbol, std::string(prefix)});
        });
        return all;
    }();
    return spellings;
}

// The code points of a text (a stray byte of invalid UTF-8 counts as one),
// ASCII letters in lower case.
std::u32string FoldedCodePoints(std::string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (length == 1 || i + length > text.size()) {
            points.push_back(static_cast<char32_t>(static_cast<unsigned char>(LowerAscii(text[i]))));
            ++i;
            continue;
        }
        char32_t point = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

// The optimal string alignment distance between code points: insertions,
// deletions, substitutions and swaps of two neighbours, each 1. `rows`
// holds the three rows of the table, kept from call to call.
std::size_t EditDistance(std::u32string_view a, std::u32string_view b, std::vector<std::size_t>& rows) {
    const std::size_t width = b.size() + 1;
    rows.assign(3 * width, 0);
    std::size_t* before = rows.data();
    std::size_t* previous = before + width;
    std::size_t* current = previous + width;
    for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = a[i - 1] == b[j - 1];
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                current[j] = std::min(current[j], before[j - 2] + 1);
            }
        }
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[b.size()];
}

// How far a misspelling may be from what was meant, in code points: none
// for one or two (every short symbol would be near), one up to five, two
// above.
std::size_t SuggestionReach(std::size_t length) {
    if (length <= 2) return 0;
    return length <= 5 ? 1 : 2;
}

// True when `text` is an SI prefix: a symbol exactly, a name in any case.
bool IsPrefix(std::string_view text, bool symbol) {
    for (const SiPrefix& prefix : SiPrefixes()) {
        if (ListHolds(prefix.symbols, text, Exactly) || (!symbol && ListHolds(prefix.names, text, EqualIgnoringCase))) {
            return true;
        }
    }
    return false;
}

// True when `text` and `spelling` differ only in what stands where a prefix
// would: once their common start and end are set aside, what is left of each
// is nothing or an SI prefix (N/mm2 and N/m2, mcg and mg, decimetre and
// decametre). Offering one for the other would point a power of ten off.
bool DifferOnlyByPrefix(std::string_view text, std::string_view spelling) {
    std::size_t start = 0;
    while (start < text.size() && start < spelling.size() && LowerAscii(text[start]) == LowerAscii(spelling[start])) ++start;
    std::size_t end = 0;
    while (end < text.size() - start && end < spelling.size() - start &&
           LowerAscii(text[text.size() - 1 - end]) == LowerAscii(spelling[spelling.size() - 1 - end])) {
        ++end;
    }
    const std::string_view a = text.substr(start, text.size() - start - end);
    const std::string_view b = spelling.substr(start, spelling.size() - start - end);
    const auto prefixOrNothing = [](std::string_view part) {
        return part.empty() || IsPrefix(part, true) || IsPrefix(part, false);
    };
    return prefixOrNothing(a) && prefixOrNothing(b);
}

constexpr std::size_t kMostSuggestions = 3;

// What the suggestions point to: each must point to one magnitude.
struct Pointed {
    int category;
    int unit;
    int shift;
    bool operator==(const Pointed&) const = default;
};
Pointed PointedBy(const Spelling& s) { return {s.reading.category, s.reading.unit, s.reading.shift}; }

std::vector<std::string> Suggestions(std::string_view text, const CategorySet& categories) {
    const auto inScope = [&](const Spelling& s) {
        return std::find(categories.begin(), categories.end(), s.reading.category) != categories.end();
    };
    std::vector<std::string> found;
    std::vector<Pointed> pointed;
    const auto add = [&](const Spelling& s) {
        if (std::find(found.begin(), found.end(), s.text) != found.end()) return;
        pointed.push_back(PointedBy(s));
        if (found.size() < kMostSuggestions) found.push_back(s.text);
    };
    // Spellings that stand for several units of one category, or several
    // sizes of one, leave the choice open: neither is offered (°K: °C or °F;
    // decemetre: decimetre or decametre).
    const auto oneMagnitude = [&] {
        for (const Pointed& p : pointed) {
            for (const Pointed& q : pointed) {
                if (p.category == q.category && (p.unit != q.unit || p.shift != q.shift)) return false;
            }
        }
        return true;
    };

    // A symbol in another case: only the case was wrong, unless the case
    // made one prefix another (mt: Mt, MM: mm) or the texts in other cases
    // stand for units of several sizes.
    bool prefixRecased = false;
    for (const Spelling& s : AllSpellings()) {
        if (!inScope(s) || !s.symbol || !EqualIgnoringCase(s.text, text)) continue;
        const std::string_view typed = text.substr(0, s.prefix.size());
        if (!s.prefix.empty() && typed != s.prefix && IsPrefix(typed, true)) prefixRecased = true;
        add(s);
    }
    if (!found.empty()) {
        if (prefixRecased || !oneMagnitude()) found.clear();
        return found;
    }

    // Names a small edit away; never a symbol, where one letter makes another
    // unit (kip and kp, mi2 and m2), nor a name that differs by a prefix.
    const std::u32string typed = FoldedCodePoints(text);
    const std::size_t reach = SuggestionReach(typed.size());
    if (reach == 0) return found;
    std::size_t best = reach;
    std::vector<const Spelling*> nearest;
    std::vector<std::size_t> rows;
    for (const Spelling& s : AllSpellings()) {
        if (!inScope(s) || s.symbol) continue;
        const std::u32string points = FoldedCodePoints(s.text);
        if (points.size() < 4 || points.size() + reach < typed.size() || points.size() > typed.size() + reach) continue;
        const std::size_t distance = EditDistance(typed, points, rows);
        if (distance > best || DifferOnlyByPrefix(text, s.text)) continue;
        if (distance < best || nearest.empty()) {
            best = distance;
            nearest.clear();
        }
        nearest.push_back(&s);
    }
    for (const Spelling* s : nearest) {
        // One spelling for each size of each unit, the first found.
        if (std::find(pointed.begin(), pointed.end(), PointedBy(*s)) == pointed.end()) add(*s);
    }
    if (!oneMagnitude()) found.clear();
    return found;
}

CategorySet AllCategories() {
    CategorySet all;
    for (int c = 0; c < kCategoryCount; ++c) all.push_back(c);
    return all;
}

}  // namespace

std::optional<UnitReading> ReadUnitIn(std::string_view text, int category) {
    if (!IsIndexIn(category, kCategoryCount)) return std::nullopt;
    if (std::optional<UnitReading> reading = ReadingIn(FindIndexed(text), category)) return reading;
    const std::optional<IndexHits> normalHits = NormalHits(text);
    return normalHits ? ReadingIn(*normalHits, category) : std::nullopt;
}

UnitResolution ResolveUnit(std::string_view text, int category, Suggest suggest) {
    UnitResolution resolution;
    if (category != kAnyCategory && !IsIndexIn(category, kCategoryCount)) return resolution;
    if (category != kAnyCategory) {
        if (const std::optional<UnitReading> reading = ReadUnitIn(text, category)) {
            resolution.readings.push_back(*reading);
            return resolution;
        }
    }
    const Best best = ReadingsOf(text);
    std::vector<UnitReading>& all = category == kAnyCategory ? resolution.readings : resolution.elsewhere;
    for (const std::optional<UnitReading>& reading : best.readings) {
        if (reading) all.push_back(*reading);
    }
    if (suggest == Suggest::Yes && resolution.readings.empty() && resolution.elsewhere.empty()) {
        resolution.suggestions = Suggestions(text, category == kAnyCategory ? AllCategories() : CategorySet{category});
    }
    return resolution;
}

UnitResolution ResolveUnitAmong(std::string_view text, std::span<const int> categories) {
    UnitResolution resolution = ResolveUnit(text);
    if (resolution.readings.empty()) {
        resolution.suggestions = Suggestions(text, categories.empty() ? AllCategories() : CategorySet(categories.begin(), categories.end()));
    }
    return resolution;
}

std::optional<int> FindCategoryName(std::string_view name) {
    if (const std::optional<int> category = FindIndexedCategory(name)) return category;
    if (const std::optional<std::string> folded = NormalNameForm(name)) return FindIndexedCategory(*folded);
    return std::nullopt;
}

std::vector<std::string> SuggestCategoryNames(std::string_view text) {
    const std::size_t reach = SuggestionReach(FoldedCodePoints(text).size());
    std::vector<std::string> nearest;
    if (reach == 0) return nearest;
    std::size_t best = reach;
    std::vector<std::size_t> rows;
    const auto consider = [&](std::string_view name) {
        const std::size_t distance = EditDistance(FoldedCodePoints(text), FoldedCodePoints(name), rows);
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
    ForEachPrefixedSpelling([&](std::string spelling, const UnitReading& reading, bool symbol, std::string_view) {
        all.push_back({std::move(spelling), reading, symbol});
    });
    return all;
}

}  // namespace quantivo
