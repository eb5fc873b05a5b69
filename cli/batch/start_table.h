#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "cli/batch/line_start.h"
#include "units/catalogue.h"
#include "units/cell.h"

namespace quantivo::cli {

// Line starts of kWords words with the indices they read and their cell
// rule, in 2^kSlotBits slots by a hash of the start; starts that share a
// slot take turns in it.
template <std::size_t kWords, int kSlotBits>
class StartTable {
public:
    using Start = LineStart<kWords>;

    StartTable() : entries_(new Entry[kEntries]()) {}

    // The indices of the units and the cell rule of a remembered start,
    // and the line left with its text; false for a start not remembered.
    bool Find(const Start& start, std::string_view& line, int& from, int& to, CellRule& rule) const {
        const Entry& entry = entries_[SlotOf(start)];
        for (std::size_t word = 0; word < kWords; ++word) {
            if (entry.words[word] != start.words[word]) return false;
        }
        from = entry.from;
        to = entry.to;
        const auto kind = static_cast<Cell::Kind>(entry.kind);
        rule = {kind, entry.factor, kind == Cell::Kind::Formula ? Categories()[entry.category].formula : nullptr};
        line.remove_prefix(start.length);
        return true;
    }

    // Remembers a start with what it read. A start with a line end or a
    // zero byte, or with indices beyond 16 bits (no cell has them), is not
    // remembered.
    void Remember(const Start& start, int category, int from, int to, const CellRule& rule) {
        if (start.HoldsLineEndOrZero()) return;
        for (const int index : {category, from, to}) {
            if (index < INT16_MIN || index > INT16_MAX) return;
        }
        Entry& entry = entries_[SlotOf(start)];
        for (std::size_t word = 0; word < kWords; ++word) entry.words[word] = start.words[word];
        entry.factor = rule.factor;
        entry.category = static_cast<std::int16_t>(category);
        entry.from = static_cast<std::int16_t>(from);
        entry.to = static_cast<std::int16_t>(to);
        entry.kind = static_cast<std::uint8_t>(rule.kind);
    }

    // The slot of a start, for the tests that bring starts into one slot.
    static std::size_t SlotOf(const Start& start) {
        std::uint64_t mixed = start.words[0];
        for (std::size_t word = 1; word < kWords; ++word)
            mixed = (mixed ^ start.words[word] * 0xC2B2AE3D27D4EB4FULL) * 0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>(mixed >> (64 - kSlotBits));
    }

private:
    static constexpr std::size_t kEntries = std::size_t{1} << kSlotBits;

    struct Entry {
        std::uint64_t words[kWords];  // zero: no start yet (a start has tabs)
        const long double* factor;
        std::int16_t category;
        std::int16_t from;
        std::int16_t to;
        std::uint8_t kind;  // a Cell::Kind
    };
    static_assert(sizeof(Entry) == 8 * kWords + 16);

    std::unique_ptr<Entry[]> entries_;
};

}  // namespace quantivo::cli
