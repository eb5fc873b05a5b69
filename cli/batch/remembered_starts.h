#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "cli/batch/line_start.h"
#include "cli/batch/start_table.h"
#include "units/cell.h"

namespace quantivo::cli {

// The starts of the lines read (their three fields as typed, by index or
// by name), with the indices they read and their cell rule. Scripts convert
// columns of values for a few unit pairs, and the 922 cells each have one
// start in plain digits, so nearly every line begins as one before:
// comparing a few words is cheaper than reading three fields and finding
// their cell. A start is remembered only once its line was read, and only
// where it holds no line end or zero byte: so a later line that matches it
// holds the whole start, its third tab included, since every line is
// followed by a line end or zeros.
//
// Starts within 16 bytes (every start in plain digits) are kept in 4,096
// slots, 128 KiB, which keep nearly every cell apart; longer ones within 48
// bytes (most starts by names) in 2,048 more of 64 bytes each, made when
// the first such start is remembered.
class RememberedStarts {
public:
    using ShortStarts = StartTable<2, 12>;
    using LongStarts = StartTable<6, 11>;

    // The indices of the units and the cell rule of a line whose start is
    // remembered, and the line left with its text; false for any other
    // line, left as it was. The line lies in a buffer with 32 readable
    // bytes behind it.
    bool Take(std::string_view& line, int& from, int& to, CellRule& rule) const {
        ShortLineStart start;
        if (ReadLineStart(line.data(), start)) return shortStarts_.Find(start, line, from, to, rule);
        // A line of 16 bytes or more has the 48 behind its start readable.
        LongLineStart longStart;
        return longStarts_ != nullptr && line.size() >= 16 && ReadLineStart(line.data(), longStart) &&
               longStarts_->Find(longStart, line, from, to, rule);
    }

    // Remembers the start of `line`, read into these indices and their
    // cell rule.
    void Remember(std::string_view line, int category, int from, int to, const CellRule& rule) {
        ShortLineStart start;
        if (ReadLineStart(line.data(), start)) {
            shortStarts_.Remember(start, category, from, to, rule);
            return;
        }
        LongLineStart longStart;
        if (line.size() < 16 || !ReadLineStart(line.data(), longStart)) return;
        if (longStarts_ == nullptr) longStarts_ = std::make_unique<LongStarts>();
        longStarts_->Remember(longStart, category, from, to, rule);
    }

private:
    ShortStarts shortStarts_;
    std::unique_ptr<LongStarts> longStarts_;
};

}  // namespace quantivo::cli
