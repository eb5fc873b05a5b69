#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "cli/batch/line_start.h"
#include "units/catalogue.h"
#include "units/cell.h"

namespace quantivo::cli {

// The starts of the lines read (their three fields as typed, by index or
// by name), with the indices they read and their cell rule, in a table by
// a hash of the start. Scripts convert columns of values for a few unit
// pairs, and the 922 cells each have one start in plain digits, so nearly
// every line begins as one before: comparing two words is cheaper than
// reading three fields and finding their cell. A start is remembered only
// once its line was read, and only where it holds no line end or zero
// byte: so a later line that matches it holds the whole start, its third
// tab included, since every line is followed by a line end or zeros.
class RememberedStarts {
public:
    RememberedStarts() : entries_(new Entry[kEntries]()) {}

    // The indices of the units and the cell rule of a line whose start is
    // remembered, and the line left with its text; false for any other
    // line, left as it was.
    bool Take(std::string_view& line, int& from, int& to, CellRule& rule) const {
        LineStart start;
        if (!ReadLineStart(line.data(), start)) return false;
        const Entry& entry = entries_[SlotOf(start)];
        if (entry.words[0] != start.words[0] || entry.words[1] != start.words[1]) return false;
        from = entry.from;
        to = entry.to;
        const auto kind = static_cast<Cell::Kind>(entry.kind);
        rule = {kind, entry.factor, kind == Cell::Kind::Formula ? Categories()[entry.category].formula : nullptr};
        line.remove_prefix(start.length);
        return true;
    }

    // Remembers the start of the line at `line`, read into these indices
    // and their cell rule. A start with a line end or a zero byte, or with
    // indices beyond 16 bits (no cell has them), is not remembered.
    void Remember(const char* line, int category, int from, int to, const CellRule& rule) {
        LineStart start;
        if (!ReadLineStart(line, start) || start.HoldsLineEndOrZero()) return;
        for (const int index : {category, from, to}) {
            if (index < INT16_MIN || index > INT16_MAX) return;
        }
        entries_[SlotOf(start)] = {{start.words[0], start.words[1]},
                                   rule.factor,
                                   static_cast<std::int16_t>(category),
                                   static_cast<std::int16_t>(from),
                                   static_cast<std::int16_t>(to),
                                   static_cast<std::uint8_t>(rule.kind)};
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
        std::int16_t category;
        std::int16_t from;
        std::int16_t to;
        std::uint8_t kind;  // a Cell::Kind
    };
    static_assert(sizeof(Entry) == 32);

    std::unique_ptr<Entry[]> entries_;
};

}  // namespace quantivo::cli
