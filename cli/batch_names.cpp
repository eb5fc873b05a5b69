#include "cli/batch_names.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "cli/unit_lookup.h"
#include "units/catalogue.h"

namespace quantivo::cli {
namespace {

// Looking a name up walks the catalogue and its aliases, which costs far
// more than converting the line; batches repeat a few names over and over,
// so the answers for recent names are kept. A fixed table of short names,
// zero until used: nothing to set up for a run that never names a unit.
class NameCache {
public:
    static constexpr std::size_t kLongest = 30;

    // `scope` tells categories (kCategoryCount) from the units of each
    // category. Nothing: not kept; otherwise the index, or -1 for no match.
    std::optional<int> Find(int scope, std::string_view text) {
        const Entry* entry = Lookup(scope, text);
        if (entry == nullptr || entry->length == 0) return std::nullopt;
        return entry->index;
    }
    // Once the table is crowded, further names are looked up every time.
    void Keep(int scope, std::string_view text, int index) {
        if (text.empty() || text.size() > kLongest) return;
        Entry* entry = Lookup(scope, text);
        if (entry == nullptr) return;
        entry->scope = static_cast<std::uint8_t>(scope);
        entry->length = static_cast<std::uint8_t>(text.size());
        entry->index = static_cast<std::int8_t>(index);
        std::memcpy(entry->text, text.data(), text.size());
    }

private:
    struct Entry {
        std::uint8_t scope;
        std::uint8_t length;  // 0: empty
        std::int8_t index;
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

}  // namespace

bool ReadNamedField(std::size_t field, std::string_view text, std::array<int, 3>& indices) {
    const bool category = field == 0;
    if (!category && !IsIndexIn(indices[0], kCategoryCount)) return false;
    const int scope = category ? kCategoryCount : indices[0];
    std::optional<int> found = cache.Find(scope, text);
    if (!found) {
        found = (category ? FindCategoryName(text) : FindUnitName(indices[0], text)).value_or(-1);
        cache.Keep(scope, text, *found);
    }
    if (*found < 0) return false;
    indices[field] = *found;
    return true;
}

}  // namespace quantivo::cli
