#include "units/names/name_index.h"

#include <dlfcn.h>
#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "units/catalogue_records.h"

namespace quantivo {
namespace {

constexpr char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool LessIgnoringCase(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(LowerAscii(a[i]));
        const auto y = static_cast<unsigned char>(LowerAscii(b[i]));
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

constexpr bool LessExactly(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

// Calls `visit(entry, position)` for each entry of a '|'-separated list.
template <typename Visit>
constexpr void EachEntry(std::string_view list, Visit&& visit) {
    int position = 0;
    while (!list.empty()) {
        const std::size_t bar = list.find('|');
        visit(list.substr(0, bar), position++);
        if (bar == std::string_view::npos) break;
        list.remove_prefix(bar + 1);
    }
}

// The catalogue's own spellings sort before every prefixed form.
constexpr int kFirstPrefixedOrder = 128;

// Calls `visit(spelling)` for every spelling of one kind (symbols or names)
// in every record.
template <typename Visit>
constexpr void EachSpelling(bool symbols, Visit&& visit) {
    for (std::size_t c = 0; c < kCategoryCount; ++c) {
        for (const UnitRecord& unit : records::kAllUnits[c]) {
            IndexedSpelling own;
            own.category = static_cast<std::int8_t>(c);
            own.unit = static_cast<std::int8_t>(unit.index);
            own.symbol = symbols;
            own.order = static_cast<std::int16_t>(unit.index);
            const auto add = [&](std::string_view text, int) {
                IndexedSpelling s = own;
                s.text = text;
                if (!text.empty()) visit(s);
            };
            if (symbols) {
                EachEntry(unit.symbols, add);
            } else {
                add(unit.fromText, 0);
                if (unit.toText != unit.fromText) add(unit.toText, 0);
                EachEntry(unit.names, add);
            }
            for (const PrefixedForm& form : unit.prefixed) {
                if (form.rank < 0) continue;
                EachEntry(symbols ? form.symbols : form.names, [&](std::string_view spelling, int position) {
                    IndexedSpelling s = own;
                    const std::size_t star = spelling.find('*');
                    s.head = star == std::string_view::npos ? std::string_view() : spelling.substr(0, star);
                    s.text = star == std::string_view::npos ? spelling : spelling.substr(star + 1);
                    s.prefixed = true;
                    s.order = static_cast<std::int16_t>(kFirstPrefixedOrder + form.rank * 64 + (symbols ? 0 : 32) + position);
                    s.shift = static_cast<std::int8_t>(form.shift);
                    s.power = static_cast<std::int8_t>(form.power);
                    s.prefixes = form.prefixes;
                    if (!spelling.empty()) visit(s);
                });
            }
        }
    }
}

template <bool kSymbols>
constexpr std::size_t SpellingCount() {
    std::size_t count = 0;
    EachSpelling(kSymbols, [&](const IndexedSpelling&) { ++count; });
    return count;
}

template <bool kSymbols>
constexpr auto SortedSpellings() {
    std::array<IndexedSpelling, SpellingCount<kSymbols>()> all{};
    std::size_t at = 0;
    EachSpelling(kSymbols, [&](const IndexedSpelling& s) { all[at++] = s; });
    std::sort(all.begin(), all.end(), [](const IndexedSpelling& a, const IndexedSpelling& b) {
        return kSymbols ? LessExactly(a.text, b.text) : LessIgnoringCase(a.text, b.text);
    });
    return all;
}

constexpr auto kSymbols = SortedSpellings<true>();
constexpr auto kNames = SortedSpellings<false>();


constexpr std::size_t CategoryNameCount() {
    std::size_t count = kCategoryCount;
    for (const std::string_view list : records::kCategoryAliasNames) EachEntry(list, [&](std::string_view, int) { ++count; });
    return count;
}

constexpr auto SortedCategoryNames() {
    std::array<IndexedCategoryName, CategoryNameCount()> all{};
    std::size_t at = 0;
    for (std::size_t c = 0; c < kCategoryCount; ++c) {
        all[at++] = {records::kCategoryNames[c], static_cast<std::int8_t>(c)};
        EachEntry(records::kCategoryAliasNames[c], [&](std::string_view name, int) { all[at++] = {name, static_cast<std::int8_t>(c)}; });
    }
    std::sort(all.begin(), all.end(),
                     [](const IndexedCategoryName& a, const IndexedCategoryName& b) { return LessIgnoringCase(a.text, b.text); });
    return all;
}

constexpr auto kCategoryNames = SortedCategoryNames();

bool AllAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

using MapFunction = utf8proc_ssize_t (*)(const utf8proc_uint8_t*, utf8proc_ssize_t, utf8proc_uint8_t**,
                                        utf8proc_option_t);

// utf8proc's utf8proc_map, from the library loaded when a text that is not
// ASCII first asks for it: a library linked in would cost every run of the
// converter its loading, most of which type ASCII alone. Null without it.
MapFunction Utf8procMap() {
    static const MapFunction map = [] {
        void* library = dlopen("libutf8proc.so." UTF8PROC_SONAME_MAJOR, RTLD_NOW | RTLD_LOCAL);
        void* symbol = library == nullptr ? nullptr : dlsym(library, "utf8proc_map");
        MapFunction function = nullptr;
        static_assert(sizeof function == sizeof symbol);
        std::memcpy(&function, &symbol, sizeof function);
        return function;
    }();
    return map;
}

std::optional<std::string> Normalised(std::string_view text, bool fold) {
    if (AllAscii(text)) return std::nullopt;
    const MapFunction map = Utf8procMap();
    if (map == nullptr) return std::nullopt;
    utf8proc_uint8_t* mapped = nullptr;
    const int options = UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT | (fold ? UTF8PROC_CASEFOLD : 0);
    const utf8proc_ssize_t length =
        map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), static_cast<utf8proc_ssize_t>(text.size()),
                     &mapped, static_cast<utf8proc_option_t>(options));
    if (length < 0) return std::nullopt;  // not UTF-8
    std::string normal(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length));
    std::free(mapped);
    return normal;
}

std::string FoldedAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = LowerAscii(c);
    return lower;
}

}  // namespace

std::span<const IndexedSpelling> IndexedSymbols() { return kSymbols; }
std::span<const IndexedSpelling> IndexedNames() { return kNames; }
std::span<const IndexedCategoryName> IndexedCategoryNames() { return kCategoryNames; }

std::optional<std::string> NormalSymbolForm(std::string_view text) { return Normalised(text, false); }
std::optional<std::string> NormalNameForm(std::string_view text) { return Normalised(text, true); }

bool SameSymbol(std::string_view a, std::string_view b) {
    return NormalSymbolForm(a).value_or(std::string(a)) == NormalSymbolForm(b).value_or(std::string(b));
}

bool SameName(std::string_view a, std::string_view b) {
    return FoldedAscii(NormalNameForm(a).value_or(std::string(a))) == FoldedAscii(NormalNameForm(b).value_or(std::string(b)));
}

std::vector<std::string_view> DistinctSpellings(std::string_view list, bool symbols, std::vector<std::string_view>& seen) {
    std::vector<std::string_view> kept;
    EachEntry(list, [&](std::string_view spelling, int) {
        const bool twin = std::any_of(seen.begin(), seen.end(), [&](std::string_view other) {
            return symbols ? SameSymbol(spelling, other) : SameName(spelling, other);
        });
        if (twin || spelling.empty()) return;
        seen.push_back(spelling);
        kept.push_back(spelling);
    });
    return kept;
}

}  // namespace quantivo
