// The table of line starts the batch remembers: starts that share a slot
// take turns in it, each keeping its own indices and cell; a start that
// could run past its line is not remembered.

#include "cli/batch/remembered_starts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "units/catalogue.h"
#include "units/cell.h"

namespace {

using quantivo::CellRule;
using quantivo::cli::LongLineStart;
using quantivo::cli::RememberedStarts;
using quantivo::cli::ShortLineStart;

struct PlainStart {
    int category, from, to;
    std::string text;  // as typed, with its three tabs
};

PlainStart Typed(int category, int from, int to, int fieldWidth = 0) {
    const auto field = [fieldWidth](int value) {
        std::string digits = std::to_string(value);
        return std::string(digits.size() < static_cast<std::size_t>(fieldWidth) ? fieldWidth - digits.size() : 0, '0') +
               digits;
    };
    return {category, from, to, field(category) + "\t" + field(from) + "\t" + field(to) + "\t"};
}

// The table and slot of a start, read as the batch reads it: from a line
// with room behind it.
std::pair<bool, std::size_t> SlotOf(const PlainStart& start) {
    const std::string line = start.text + std::string(48, '\n');
    ShortLineStart shortStart{};
    if (quantivo::cli::ReadLineStart(line.data(), shortStart))
        return {false, RememberedStarts::ShortStarts::SlotOf(shortStart)};
    LongLineStart longStart{};
    EXPECT_TRUE(quantivo::cli::ReadLineStart(line.data(), longStart)) << start.text;
    return {true, RememberedStarts::LongStarts::SlotOf(longStart)};
}

// Two of the starts that share a slot, the first of a cell that exists.
std::optional<std::pair<PlainStart, PlainStart>> SharingASlot(const std::vector<PlainStart>& existing,
                                                              const std::vector<PlainStart>& others) {
    std::vector<std::pair<bool, std::size_t>> otherSlots;
    for (const PlainStart& b : others) otherSlots.push_back(SlotOf(b));
    for (const PlainStart& a : existing) {
        const auto slot = SlotOf(a);
        for (std::size_t i = 0; i < others.size(); ++i) {
            if (a.text != others[i].text && slot == otherSlots[i]) return std::pair{a, others[i]};
        }
    }
    return std::nullopt;
}

// Gives each start's line twice in turn, as the batch does: a start not
// remembered is read and remembered, and then found. Several times over;
// what is found is held against the cell found directly.
void ExpectOwnCells(const PlainStart& a, const PlainStart& b) {
    RememberedStarts starts;
    for (int round = 0; round < 3; ++round) {
        for (const PlainStart* start : {&a, &a, &b, &b}) {
            const std::string buffer = start->text + "2" + std::string(48, '\n');
            std::string_view line(buffer.data(), start->text.size() + 1);
            const CellRule expected = quantivo::FindCellRule(start->category, start->from, start->to);
            int from = -1;
            int to = -1;
            CellRule rule{};
            if (!starts.Take(line, from, to, rule)) {
                EXPECT_EQ(line.size(), start->text.size() + 1) << start->text;
                starts.Remember(line, start->category, start->from, start->to, expected);
                ASSERT_TRUE(starts.Take(line, from, to, rule)) << start->text << " was not remembered";
            }
            EXPECT_EQ(line, "2") << start->text;
            EXPECT_EQ(from, start->from) << start->text;
            EXPECT_EQ(to, start->to) << start->text;
            EXPECT_EQ(rule.kind, expected.kind) << start->text;
            EXPECT_EQ(rule.factor, expected.factor) << start->text;
            EXPECT_EQ(rule.formula, expected.formula) << start->text;
        }
    }
}

// A start that holds a line end or a zero byte is never remembered: a line
// cut short before its third tab would otherwise match it.
TEST(RememberedStartsTest, StartsWithALineEndOrZeroAreNotRemembered) {
    const std::string texts[] = {"1\t2\r\t3\t", "1\t2\n\t3\t", std::string("1\t\0\t3\t", 6),
                                 "Length\tmetre\tfoot\r\t"};
    for (const std::string& text : texts) {
        RememberedStarts starts;
        const std::string buffer = text + "2" + std::string(48, '\n');
        std::string_view line(buffer.data(), text.size() + 1);
        starts.Remember(line, 1, 2, 3, quantivo::FindCellRule(1, 2, 3));
        int from = 0;
        int to = 0;
        CellRule rule{};
        EXPECT_FALSE(starts.Take(line, from, to, rule));
    }
}

TEST(RememberedStartsTest, StartsSharingASlotKeepTheirOwnCells) {
    std::vector<PlainStart> cells;
    for (int c = 0; c < static_cast<int>(quantivo::kCategoryCount); ++c) {
        const int units = quantivo::Categories()[static_cast<std::size_t>(c)].UnitCount();
        for (int from = 0; from < units; ++from) {
            for (int to = 0; to < units; ++to) cells.push_back(Typed(c, from, to));
        }
    }
    // Two cells of the catalogue.
    const auto cellsTogether = SharingASlot(cells, cells);
    ASSERT_TRUE(cellsTogether.has_value());
    ExpectOwnCells(cellsTogether->first, cellsTogether->second);

    // Starts of one category and From unit with each To: those of a cell
    // other than the identity beside units beyond the category's, written
    // `width` digits wide.
    struct Case {
        const char* what;
        int category, from, units, beyond, width;
    };
    const Case cases[] = {
        {"first eight bytes alike, \"0011\\t000\", differing behind", 11, 1, 15, 10000, 4},
        {"a temperature formula", 22, 1, 3, 10000, 0},
        {"17 to 48 bytes, as most by names, alike in their first 24", 11, 1, 15, 100000, 9},
    };
    for (const Case& c : cases) {
        std::vector<PlainStart> existing;
        std::vector<PlainStart> beyond;
        for (int to = 0; to < c.units; ++to) {
            if (to != c.from) existing.push_back(Typed(c.category, c.from, to, c.width));
        }
        for (int to = c.units; to < c.beyond; ++to) beyond.push_back(Typed(c.category, c.from, to, c.width));
        const auto together = SharingASlot(existing, beyond);
        ASSERT_TRUE(together.has_value()) << c.what;
        ExpectOwnCells(together->first, together->second);
    }
}

}  // namespace
