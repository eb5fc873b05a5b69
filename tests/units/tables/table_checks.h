#pragma once

// Checks shared by the factor-table tests. Conversions are named the way the
// user picks them, by category and From-list texts, so a case reads like the
// conversion it stands for and a table laid out in the wrong order shows up.

#include <gtest/gtest.h>

#include <locale.h>

#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

#include "units/catalogue.h"
#include "units/convert.h"
#include "number/decimal_separator.h"
#include "units/factor_table.h"
#include "testing/hex_float.h"

namespace quantivo::table_checks {

// The category's position in the category list, or -1.
inline int CategoryIndex(std::string_view name) {
    const auto categories = Categories();
    for (std::size_t c = 0; c < categories.size(); ++c) {
        if (categories[c].name == name) return static_cast<int>(c);
    }
    return -1;
}

// The unit's position in its category's From list (which the To list
// shares), or -1.
inline int UnitIndex(int category, std::string_view name) {
    if (!IsIndexIn(category, kCategoryCount)) return -1;
    const auto texts = Categories()[static_cast<std::size_t>(category)].fromTexts;
    for (std::size_t u = 0; u < texts.size(); ++u) {
        if (texts[u] == name) return static_cast<int>(u);
    }
    return -1;
}

// The extended value nearest to a decimal written with a full stop. glibc's
// strtold rounds correctly, so this is the listed number to the last bit;
// the C locale is given explicitly so the user's separator plays no part.
inline long double NearestExtended(const std::string& decimal) {
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    char* end = nullptr;
    const long double value = strtold_l(decimal.c_str(), &end, cLocale);
    EXPECT_EQ(*end, '\0') << "not a number: " << decimal;
    return value;
}

struct Cell {
    int category = -1, from = -1, to = -1;
    bool Found() const { return category >= 0 && from >= 0 && to >= 0; }
};

inline Cell FindCell(std::string_view category, std::string_view from, std::string_view to) {
    const int c = CategoryIndex(category);
    return {c, UnitIndex(c, from), UnitIndex(c, to)};
}

// One conversion and the text the result box then shows.
struct Conversion {
    const char* category;
    const char* from;
    const char* to;
    const char* typed;
    const char* shown;
};

inline void ExpectShown(const Conversion& c) {
    SCOPED_TRACE(::testing::Message() << c.category << ": " << c.typed << " " << c.from << " -> " << c.to);
    const Cell cell = FindCell(c.category, c.from, c.to);
    ASSERT_TRUE(cell.Found()) << "no such category or unit";
    EXPECT_EQ(ConvertText(cell.category, cell.from, cell.to, c.typed),
              (ConvertOutcome{ConvertStatus::Converted, c.shown}));
}

// A factor that deliberately differs from the textbook value: the cell must
// hold the listed number itself (its nearest extended value, as the compiler
// reads the literal), and 1 converted through it shows that number.
struct ListedFactor {
    const char* category;
    const char* from;
    const char* to;
    long double listed;
    const char* shownForOne;
};

inline void ExpectListed(const ListedFactor& c) {
    SCOPED_TRACE(::testing::Message() << c.category << ": " << c.from << " -> " << c.to);
    const Cell cell = FindCell(c.category, c.from, c.to);
    ASSERT_TRUE(cell.Found()) << "no such category or unit";
    const FactorTable* table = Categories()[static_cast<std::size_t>(cell.category)].factors;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(HexFloat(table->FactorAt(cell.from, cell.to)), HexFloat(c.listed));
    EXPECT_EQ(ConvertText(cell.category, cell.from, cell.to, "1"),
              (ConvertOutcome{ConvertStatus::Converted, c.shownForOne}));
}

// A cell held as 1/x, x being the factor of the reverse pair: the reverse
// cell is x, and this cell is 1 divided by x in extended precision, to the
// last bit. x is read through a volatile so the division happens here, at
// run time, rather than being folded by the compiler.
inline void ExpectReciprocalOfReverse(std::string_view category, std::string_view from, std::string_view to,
                                      long double reverseFactor) {
    SCOPED_TRACE(::testing::Message() << category << ": " << from << " -> " << to << " = 1/" << reverseFactor);
    const Cell cell = FindCell(category, from, to);
    ASSERT_TRUE(cell.Found()) << "no such category or unit";
    const FactorTable* table = Categories()[static_cast<std::size_t>(cell.category)].factors;
    ASSERT_NE(table, nullptr);
    volatile long double x = reverseFactor;
    const long double reciprocal = 1.0L / x;
    EXPECT_EQ(HexFloat(table->FactorAt(cell.to, cell.from)), HexFloat(reverseFactor));
    EXPECT_EQ(HexFloat(table->FactorAt(cell.from, cell.to)), HexFloat(reciprocal));
}

// Results are written with the full stop in every table test.
class TableTest : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator('.'); }
    void TearDown() override { SetDecimalSeparator('.'); }
};

}  // namespace quantivo::table_checks
