#include "cli/batch/batch_names.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "cli/text/shell_quote.h"
#include "cli/unit_lookup.h"
#include "units/catalogue.h"
#include "units/names/resolution.h"

namespace quantivo::cli {
namespace {

// Looking a name up walks the catalogue and its aliases, which costs far
// more than converting the line; batches repeat a few names over and over,
// so the answers for recent names are kept. A fixed table of short names,
// zero until used: nothing to set up for a run that never names a unit.
class NameCache {
public:
    static constexpr std::size_t kLongest = 30;

    struct Found {
        int index;  // -1 for no match
        int shift;
    };

    // `scope` tells categories (kCategoryCount) from the units of each
    // category. Nothing: not kept.
    std::optional<Found> Find(int scope, std::string_view text) {
        const Entry* entry = Lookup(scope, text);
        if (entry == nullptr || entry->length == 0) return std::nullopt;
        return Found{entry->index, entry->shift};
    }
    // Once the table is crowded, further names are looked up every time.
    void Keep(int scope, std::string_view text, Found found) {
        if (text.empty() || text.size() > kLongest) return;
        Entry* entry = Lookup(scope, text);
        if (entry == nullptr) return;
        entry->scope = static_cast<std::uint8_t>(scope);
        entry->length = static_cast<std::uint8_t>(text.size());
        entry->index = static_cast<std::int8_t>(found.index);
        entry->shift = static_cast<std::int8_t>(found.shift);  // prefixes reach 10^±90, squared or cubed
        std::memcpy(entry->text, text.data(), text.size());
    }

private:
    struct Entry {
        std::uint8_t scope;
        std::uint8_t length;  // 0: empty
        std::int8_t index;
        std::int8_t shift;
        char text[kLongest];
    };
    static constexpr std::size_t kSlots = 4096;
    static constexpr std::size_t kProbes = 8;

    // The entry that holds `text`, or the empty one where it would go;
    // null when neither is within reach.
    Entry* Lookup(int scope, std::string_view text) {
        const std::size_t slot = Slot(scope, text);
        for (std::size_t probe = 0; probe < kProbes; ++probe) {
            Entry& entry = entries_[(slot + probe) & (kSlots - 1)];
            if (entry.length == 0) return &entry;
            if (entry.scope == scope && entry.length == text.size() &&
                std::memcmp(entry.text, text.data(), text.size()) == 0) {
                return &entry;
            }
        }
        return nullptr;
    }

    static std::size_t Slot(int scope, std::string_view text) {
        std::uint64_t hash = 14695981039346656037ull ^ static_cast<std::uint64_t>(scope);  // FNV-1a
        for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return static_cast<std::size_t>(hash ^ (hash >> 29)) & (kSlots - 1);
    }

    Entry entries_[kSlots];
};

NameCache cache;  // static storage: zeroed, never initialised at run time

NameCache::Found Look(bool category, int scope, std::string_view text) {
    if (category) return {FindCategoryName(text).value_or(-1), 0};
    const UnitResolution resolution = ResolveUnit(text, scope);
    if (resolution.readings.empty()) return {-1, 0};
    return {resolution.readings.front().unit, resolution.readings.front().shift};
}

// A field that no index could be: it holds a byte other than digits, signs,
// full stops and blanks.
bool LooksLikeName(std::string_view text) {
    for (const char c : text) {
        if ((c < '0' || c > '9') && c != '+' && c != '-' && c != '.' && c != ' ') return true;
    }
    return false;
}

}  // namespace

bool ReadNamedField(std::size_t field, std::string_view text, std::array<int, 3>& indices, std::array<int, 3>& shifts) {
    const bool category = field == 0;
    if (!category && !IsIndexIn(indices[0], kCategoryCount)) return false;
    const int scope = category ? kCategoryCount : indices[0];
    std::optional<NameCache::Found> found = cache.Find(scope, text);
    if (!found) {
        found = Look(category, scope, text);
        cache.Keep(scope, text, *found);
    }
    if (found->index < 0) return false;
    indices[field] = found->index;
    shifts[field] = found->shift;
    return true;
}

std::string FieldError(std::size_t field, std::string_view text, const std::array<int, 3>& indices) {
    static constexpr std::string_view kNames[] = {"CATEGORY", "FROM", "TO"};
    static constexpr std::string_view kIndexErrors[] = {
        "category index is not an integer",
        "from index is not an integer",
        "to index is not an integer",
    };
    if (!LooksLikeName(text)) return std::string(kIndexErrors[field]);
    const std::string named = ShellQuoted(text) + " in " + std::string(kNames[field]);
    if (field == 0) return "unknown category " + named;
    if (!IsIndexIn(indices[0], kCategoryCount)) return "unit " + named + " needs a CATEGORY of the catalogue";
    return "unknown unit " + named;
}

}  // namespace quantivo::cli
