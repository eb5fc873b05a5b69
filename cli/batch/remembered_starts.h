#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "cli/batch/plain_indices.h"
#include "units/catalogue.h"
#include "units/cell.h"

namespace quantivo::cli {

// The starts of the plain lines seen (their three index fields as typed),
// with the indices they read and their cell rule, in a table by a hash of
// the start. Scripts convert columns of values for a few unit pairs, and
// the 922 cells each have one start in plain digits, so nearly every line
// begins as one before: comparing two words is cheaper than reading three
// numbers and finding their cell. A start is remembered only once its line
// was read as plain; a later line matches it only where its first bytes
// are those digits and tabs, which also puts its third tab inside the line,
// since a line is followed by a line end or zeros, never by either.
class RememberedStarts {
public:
    RememberedStarts() : entries_(new Entry[kEntries]()) {}

    // As TakePlainIndices, giving the indices of the units and the cell
    // rule of the three; false for a line that is not plain, left as it was.
    bool Take(std::string_view& line, int& from, int& to, CellRule& rule) {
        LineStart start;
        if (!ReadLineStart(line.data(), start)) return false;
        Entry& entry = entries_[SlotOf(start)];
        if (entry.words[0] == start.words[0] && entry.words[1] == start.words[1]) {
            from = entry.from;
            to = entry.to;
            const auto kind = static_cast<Cell::Kind>(entry.kind);
            rule = {kind, entry.factor, kind == Cell::Kind::Formula ? Categories()[entry.category].formula : nullptr};
            line.remove_prefix(start.length);
            return true;
        }
        std::array<int, 3> indices;
        if (!TakePlainIndices(line, indices)) return false;
        rule = FindCellRule(indices[0], indices[1], indices[2]);
        from = indices[1];
        to = indices[2];
        // Plain fields have at most four digits, so every index fits.
        entry = {{start.words[0], start.words[1]},
                 rule.factor,
                 static_cast<std::int16_t>(rule.kind == Cell::Kind::Formula ? indices[0] : 0),
                 static_cast<std::int16_t>(from),
                 static_cast<std::int16_t>(to),
                 static_cast<std::uint8_t>(rule.kind)};
        return true;
    }

    // The slot of a start, for the tests that bring starts into one slot.
    static std::size_t SlotOf(const LineStart& start) {
        const std::uint64_t mixed = (start.words[0] ^ start.words[1] * 0xC2B2AE3D27D4EB4FULL) * 0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>(mixed >> (64 - kSlotBits));
    }

private:
    // 4096 slots keep nearly every cell apart (a few share a slot and take
    // turns), in 128 KiB.
    static constexpr int kSlotBits = 12;
    static constexpr std::size_t kEntries = std::size_t{1} << kSlotBits;

    struct Entry {
        std::uint64_t words[2];  // zero: no start yet (a start has tabs)
        const long double* factor;
        std::int16_t category;  // for a formula
        std::int16_t from;
        std::int16_t to;
        std::uint8_t kind;  // a Cell::Kind
    };
    static_assert(sizeof(Entry) == 32);

    std::unique_ptr<Entry[]> entries_;
};

}  // namespace quantivo::cli
