#include "units/names/name_index.h"

#include <dlfcn.h>
#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <bit>
#include <utility>
#include <cstdlib>
#include <cstring>

#include "units/catalogue_records.h"
#include "units/names/si_prefixes.h"

namespace quantivo {
namespace {

// One spelling of a unit that a command line may give (an entry of the
// index unpacked), as its record in the
// catalogue writes it: a From or To text or an alias, or a prefixed form
// with one SI prefix (or none) where its '*' stands, in front without one:
// head + prefix + tail ("square " "kilo" "metre", "" "k" "Pa").
struct IndexedName {
    std::string_view head;
    std::string_view prefix;
    std::string_view tail;
    std::int8_t category = 0;
    std::int8_t unit = 0;
    std::int8_t shift = 0;  // one typed unit is 10^shift of the catalogue's
    bool symbol = false;    // matched exactly; otherwise ignoring ASCII case
    bool prefixed = false;  // a prefixed form's, not a catalogue name
    // Which of a category's spellings wins where a text reads as several:
    // the catalogue's own (by unit index) before every prefixed form, these
    // in the order of their ranks, symbols before names.
    std::int16_t order = 0;

};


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

// The catalogue's own spellings win over every prefixed form.
constexpr int kFirstPrefixedOrder = 128;

// An entry of the index as the compiler stores it: where its text is in
// the records (no pointers, so that the loader has nothing to relocate),
// with the hash and length of its spelling.
struct PackedName {
    std::int8_t category = 0;
    std::int8_t unit = 0;
    std::int8_t source = 0;    // kFromText, kToText, kSymbols, kNames, or kFirstForm + 2 x form (+ 1 for its names)
    std::int8_t position = 0;  // in the '|'-separated list
    std::int8_t prefix = -1;   // in kSiPrefixes; -1 for none
    std::uint16_t offset = 0;  // of the spelling in its list, and its size
    std::uint8_t size = 0;
    std::uint8_t prefixOffset = 0;  // of the prefix in its list, and its size
    std::uint8_t prefixSize = 0;
    std::int8_t shift = 0;
    bool symbol = false;
    bool prefixed = false;
    std::uint8_t length = 0;
    std::int16_t order = 0;
    std::uint32_t hash = 0;
};

constexpr std::int8_t kFromText = 0, kToText = 1, kSymbolList = 2, kNameList = 3, kFirstForm = 4;

constexpr std::string_view SourceList(const PackedName& packed) {
    const UnitRecord& unit = records::kAllUnits[static_cast<std::size_t>(packed.category)][static_cast<std::size_t>(packed.unit)];
    switch (packed.source) {
        case kFromText: return unit.fromText;
        case kToText: return unit.toText;
        case kSymbolList: return unit.symbols;
        case kNameList: return unit.names;
        default: {
            const PrefixedForm& form = unit.prefixed[static_cast<std::size_t>((packed.source - kFirstForm) / 2)];
            return (packed.source - kFirstForm) % 2 == 0 ? form.symbols : form.names;
        }
    }
}

constexpr std::string_view PrefixList(const PackedName& packed) {
    const SiPrefix& prefix = kSiPrefixes[static_cast<std::size_t>(packed.prefix)];
    return packed.symbol ? prefix.symbols : prefix.names;
}

constexpr IndexedName Unpack(const PackedName& packed) {
    IndexedName name;
    name.category = packed.category;
    name.unit = packed.unit;
    name.shift = packed.shift;
    name.symbol = packed.symbol;
    name.prefixed = packed.prefixed;
    name.order = packed.order;
    const std::string_view spelling = SourceList(packed).substr(packed.offset, packed.size);
    const std::size_t star = packed.prefixed ? spelling.find('*') : std::string_view::npos;  // names may hold a '*' too
    name.head = star == std::string_view::npos ? std::string_view() : spelling.substr(0, star);
    name.tail = star == std::string_view::npos ? spelling : spelling.substr(star + 1);
    if (packed.prefix >= 0) name.prefix = PrefixList(packed).substr(packed.prefixOffset, packed.prefixSize);
    return name;
}

// Where `entry` lies in `list` (an entry of it, a view into it).
constexpr std::size_t OffsetIn(std::string_view list, std::string_view entry) {
    return static_cast<std::size_t>(entry.data() - list.data());
}

// FNV-1a over the spelling's parts in ASCII lower case, symbols too, so
// that one hash of a typed text finds its symbols and names alike.
constexpr std::uint32_t HashStep(std::uint32_t hash, std::string_view part) {
    for (const char c : part) hash = (hash ^ static_cast<unsigned char>(LowerAscii(c))) * 16777619u;
    return hash;
}
constexpr std::uint32_t HashOf(const IndexedName& name) {
    return HashStep(HashStep(HashStep(2166136261u, name.head), name.prefix), name.tail);
}
constexpr std::size_t LengthOf(const IndexedName& n) { return n.head.size() + n.prefix.size() + n.tail.size(); }

constexpr bool SameSpelling(const IndexedName& a, const IndexedName& b) {
    const std::size_t length = LengthOf(a);
    if (length != LengthOf(b)) return false;
    const auto at = [](const IndexedName& n, std::size_t i) {
        if (i < n.head.size()) return n.head[i];
        i -= n.head.size();
        if (i < n.prefix.size()) return n.prefix[i];
        return n.tail[i - n.prefix.size()];
    };
    for (std::size_t i = 0; i < length; ++i) {
        const char x = at(a, i);
        const char y = at(b, i);
        if (a.symbol ? x != y : LowerAscii(x) != LowerAscii(y)) return false;
    }
    return true;
}

// Calls `visit(packed)` for every spelling of one kind (symbols or names)
// in every record, the catalogue's first, then the prefixed ones with each
// prefix their rule allows, the unprefixed one included.
template <typename Visit>
constexpr void EachName(bool symbols, Visit&& visit) {
    const auto finish = [&](PackedName packed) {
        const IndexedName name = Unpack(packed);
        packed.hash = HashOf(name);
        packed.length = static_cast<std::uint8_t>(LengthOf(name));
        if (LengthOf(name) > 255) throw "a spelling too long for the index";
        visit(packed);
    };
    for (std::size_t c = 0; c < kCategoryCount; ++c) {
        for (const UnitRecord& unit : records::kAllUnits[c]) {
            PackedName own;
            own.category = static_cast<std::int8_t>(c);
            own.unit = static_cast<std::int8_t>(unit.index);
            own.symbol = symbols;
            own.order = static_cast<std::int16_t>(unit.index);
            const auto add = [&](std::int8_t source, std::string_view list, std::string_view text, int position) {
                PackedName s = own;
                s.source = source;
                s.position = static_cast<std::int8_t>(position);
                s.offset = static_cast<std::uint16_t>(OffsetIn(list, text));
                s.size = static_cast<std::uint8_t>(text.size());
                if (!text.empty()) finish(s);
            };
            if (symbols) {
                EachEntry(unit.symbols,
                          [&](std::string_view text, int position) { add(kSymbolList, unit.symbols, text, position); });
            } else {
                add(kFromText, unit.fromText, unit.fromText, 0);
                if (unit.toText != unit.fromText) add(kToText, unit.toText, unit.toText, 0);
                EachEntry(unit.names, [&](std::string_view text, int position) { add(kNameList, unit.names, text, position); });
            }
        }
    }
    for (std::size_t c = 0; c < kCategoryCount; ++c) {
        for (const UnitRecord& unit : records::kAllUnits[c]) {
            for (std::size_t f = 0; f < unit.prefixed.size(); ++f) {
                const PrefixedForm& form = unit.prefixed[f];
                if (form.rank < 0) continue;
                const std::string_view list = symbols ? form.symbols : form.names;
                EachEntry(list, [&](std::string_view spelling, int position) {
                    if (spelling.empty()) return;
                    PackedName s;
                    s.offset = static_cast<std::uint16_t>(OffsetIn(list, spelling));
                    s.size = static_cast<std::uint8_t>(spelling.size());
                    s.category = static_cast<std::int8_t>(c);
                    s.unit = static_cast<std::int8_t>(unit.index);
                    s.source = static_cast<std::int8_t>(kFirstForm + 2 * static_cast<int>(f) + (symbols ? 0 : 1));
                    s.position = static_cast<std::int8_t>(position);
                    s.symbol = symbols;
                    s.prefixed = true;
                    s.order = static_cast<std::int16_t>(kFirstPrefixedOrder + form.rank * 64 + (symbols ? 0 : 32) + position);
                    s.shift = static_cast<std::int8_t>(form.shift);
                    finish(s);
                    for (std::size_t p = 0; p < std::size(kSiPrefixes); ++p) {
                        const SiPrefix& prefix = kSiPrefixes[p];
                        if (!TakesPrefix(form.prefixes, prefix.power)) continue;
                        const std::string_view prefixes = symbols ? prefix.symbols : prefix.names;
                        EachEntry(prefixes, [&](std::string_view text, int) {
                            PackedName withPrefix = s;
                            withPrefix.prefix = static_cast<std::int8_t>(p);
                            withPrefix.prefixOffset = static_cast<std::uint8_t>(OffsetIn(prefixes, text));
                            withPrefix.prefixSize = static_cast<std::uint8_t>(text.size());
                            withPrefix.shift = static_cast<std::int8_t>(form.shift + prefix.power * form.power);
                            finish(withPrefix);
                        });
                    }
                });
            }
        }
    }
}

constexpr std::size_t NameCount() {
    std::size_t count = 0;
    EachName(true, [&](const PackedName&) { ++count; });
    EachName(false, [&](const PackedName&) { ++count; });
    return count;
}

// Every spelling, symbols and names, those that win first, and the
// open-addressed hash table over them (slot: 1 + the entry, or 0 for none).
struct NameTable {
    static constexpr std::size_t kCount = NameCount();
    static constexpr std::size_t kSlots = std::bit_ceil(kCount * 2);

    std::array<PackedName, kCount> entries{};
    std::size_t kept = 0;
    std::array<std::uint16_t, kSlots> slots{};

    constexpr NameTable() {
        std::array<PackedName, kCount> all{};
        std::size_t at = 0;
        EachName(true, [&](const PackedName& s) { all[at++] = s; });
        EachName(false, [&](const PackedName& s) { all[at++] = s; });
        std::sort(all.begin(), all.end(), [](const PackedName& a, const PackedName& b) {
            return a.category != b.category ? a.category < b.category : a.order < b.order;
        });
        static_assert(kCount < 65535);
        for (const PackedName& name : all) {
            std::size_t slot = name.hash & (kSlots - 1);
            bool hidden = false;  // by one of its category that wins
            for (; slots[slot] != 0; slot = (slot + 1) & (kSlots - 1)) {
                const PackedName& other = entries[slots[slot] - 1u];
                if (other.category == name.category && other.symbol == name.symbol && other.hash == name.hash &&
                    SameSpelling(Unpack(other), Unpack(name))) {
                    hidden = true;
                }
            }
            if (hidden) continue;
            entries[kept] = name;
            slots[slot] = static_cast<std::uint16_t>(++kept);
        }
    }
};

constexpr NameTable kNameTable;

bool PartEqual(std::string_view typed, std::string_view part, bool symbol) {
    if (symbol) return typed == part;
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (LowerAscii(typed[i]) != LowerAscii(part[i])) return false;
    }
    return true;
}

// True when `text`, of the entry's length, is its spelling.
bool Spells(const IndexedName& name, std::string_view text) {
    const std::size_t tailAt = name.head.size() + name.prefix.size();
    return PartEqual(text.substr(0, name.head.size()), name.head, name.symbol) &&
           PartEqual(text.substr(name.head.size(), name.prefix.size()), name.prefix, name.symbol) &&
           PartEqual(text.substr(tailAt), name.tail, name.symbol);
}

// The entries spelled `text`; `kinds` says which: symbols, names or both.
template <typename Take>
void Find(std::string_view text, Take&& take) {
    if (text.size() > 255) return;
    const std::uint32_t hash = HashStep(2166136261u, text);
    constexpr std::size_t mask = NameTable::kSlots - 1;
    for (std::size_t slot = hash & mask; kNameTable.slots[slot] != 0; slot = (slot + 1) & mask) {
        const PackedName& entry = kNameTable.entries[kNameTable.slots[slot] - 1u];
        if (entry.hash != hash || entry.length != text.size()) continue;
        if (Spells(Unpack(entry), text)) take(entry);
    }
}

// A category's name or one of its alias names, with the category.
struct IndexedCategoryName {
    std::string_view text;
    std::int8_t category = 0;
};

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

// A hash table over them (slot: 1 + the name, or 0).
constexpr auto CategorySlots() {
    std::array<std::uint8_t, std::bit_ceil(kCategoryNames.size() * 2)> slots{};
    for (std::size_t i = 0; i < kCategoryNames.size(); ++i) {
        std::size_t slot = HashStep(2166136261u, kCategoryNames[i].text) & (slots.size() - 1);
        while (slots[slot] != 0) slot = (slot + 1) & (slots.size() - 1);
        slots[slot] = static_cast<std::uint8_t>(i + 1);
    }
    return slots;
}
constexpr auto kCategorySlots = CategorySlots();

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

std::optional<int> FindIndexedCategory(std::string_view text) {
    constexpr std::size_t mask = kCategorySlots.size() - 1;
    for (std::size_t slot = HashStep(2166136261u, text) & mask; kCategorySlots[slot] != 0; slot = (slot + 1) & mask) {
        const IndexedCategoryName& name = kCategoryNames[kCategorySlots[slot] - 1u];
        if (name.text.size() == text.size() && PartEqual(text, name.text, false)) return name.category;
    }
    return std::nullopt;
}

IndexHits FindIndexed(std::string_view text, std::optional<std::string_view> nameForm) {
    IndexHits hits;
    const auto take = [&](const PackedName& entry) {
        if (hits.count < static_cast<int>(hits.entries.size())) {
            hits.entries[static_cast<std::size_t>(hits.count++)] = {entry.category, entry.unit, entry.shift, entry.prefixed,
                                                                    entry.order};
        }
    };
    if (!nameForm) {
        Find(text, take);
        return hits;
    }
    Find(text, [&](const PackedName& entry) {
        if (entry.symbol) take(entry);
    });
    Find(*nameForm, [&](const PackedName& entry) {
        if (!entry.symbol) take(entry);
    });
    return hits;
}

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
