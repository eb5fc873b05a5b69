// The space and time tables: Area, Length, Plane angle, Speed, Solid angle
// and Time, as the user sees them converted, and the cells that are kept as
// listed although a textbook would give another value.

#include <gtest/gtest.h>

#include "units/convert.h"
#include "number/errors.h"
#include "tests/units/tables/table_checks.h"

namespace quantivo {
namespace {

using namespace table_checks;

class SpaceTimeTableTest : public TableTest {};

TEST_F(SpaceTimeTableTest, Conversions) {
    const Conversion cases[] = {
        {"Length", "Meter", "Foot", "2", "6.562E+0"},
        {"Length", "Statute mile", "Meter", "-3", "-4.827E+3"},
        {"Length", "Statute mile", "X-unit", "1", "1.610E+16"},
        {"Length", "X-unit", "Statute mile", "1", "6.210E-17"},
        {"Length", "Fathom", "Micron", "1", "1.829E+6"},
        {"Length", "Micron", "Fathom", "1", "5.468E-7"},
        {"Length", "Statute mile", "Rod", "1", "3.300E+2"},
        {"Length", "Foot", "Micron", "1", "3.049E+5"},
        {"Length", "Parsec", "Light-year", "1", "3.220E+0"},
        {"Length", "Parsec", "X-unit", "1", "3.048E+29"},
        {"Length", "X-unit", "Parsec", "1", "3.280E-30"},
        {"Length", "Meter", "Meter", "007", "007"},  // a unit into itself: the text as typed
        {"Area", "Acre", "Sq. m", "1", "4.048E+0"},
        {"Area", "Acre", "Sq. foot", "1", "4.356E+1"},
        {"Area", "Sq. m", "Acre", "1", "2.400E-1"},  // not the reciprocal of 4.048, about 0.247
        {"Area", "Sq. m", "Barn", "1", "1.000E+28"},
        {"Plane angle", "Degree", "Radian", "180", "3.141E+0"},  // 0.01745 per degree, so not 3.142
        {"Plane angle", "Radian", "Second", "1", "2.063E+5"},
        {"Speed", "Km/hour", "Meter/sec", "100", "2.778E+1"},
        {"Solid angle", "Steradian", "Sphere", "1", "7.950E-2"},
        {"Time", "Year", "Day", "1", "3.652E+2"},
        {"Time", "Second", "Year", "1000000", "3.169E-2"},
    };
    for (const Conversion& c : cases) ExpectShown(c);
}

TEST_F(SpaceTimeTableTest, FactorsKeptAsListed) {
    const ListedFactor cases[] = {
        // Acre rests on an acre of about 4.05 square metres, not 4047.
        {"Area", "Acre", "Sq. m", 4.048L, "4.048E+0"},
        {"Area", "Acre", "Sq. foot", 43.56L, "4.356E+1"},
        {"Area", "Acre", "Sq. inch", 6288.2L, "6.288E+3"},
        {"Area", "Acre", "Barn", 4.16e28L, "4.160E+28"},
        {"Area", "Sq. foot", "Acre", 0.02295L, "2.295E-2"},
        {"Area", "Circ. mil", "Acre", 1.252e-10L, "1.252E-10"},
        // Into acres from square metres and barns: 0.24 and 2.4e-29, where the
        // reverse cells' reciprocals are 0.247 and 2.404e-29.
        {"Area", "Sq. m", "Acre", 0.24L, "2.400E-1"},
        {"Area", "Barn", "Acre", 2.4e-29L, "2.400E-29"},

        {"Length", "Statute mile", "Rod", 330.03L, "3.300E+2"},
        {"Length", "Rod", "Statute mile", 0.00303L, "3.030E-3"},
        {"Length", "Statute mile", "Yard", 1760.56L, "1.761E+3"},
        {"Length", "Statute mile", "Fathom", 880.281L, "8.803E+2"},
        {"Length", "Foot", "Micron", 304870.0L, "3.049E+5"},
        {"Length", "Yard", "Micron", 914900.0L, "9.149E+5"},
        // 72.002 and 36.001 show as 72 and 36 would; only the cell tells them apart.
        {"Length", "Fathom", "Inch", 72.002L, "7.200E+1"},
        {"Length", "Yard", "Inch", 36.001L, "3.600E+1"},
        {"Length", "Fathom", "Meter", 1.8287L, "1.829E+0"},
        {"Length", "Yard", "Meter", 0.9143L, "9.143E-1"},
        {"Length", "Parsec", "Light-year", 3.22L, "3.220E+0"},
        {"Length", "Light-year", "Parsec", 0.31L, "3.100E-1"},
        // A parsec of 3.084e16 metres, yet 1e17 feet and 3.048e29 X-units.
        {"Length", "Parsec", "Meter", 3.084e16L, "3.084E+16"},
        {"Length", "Parsec", "Foot", 1e17L, "1.000E+17"},
        {"Length", "Parsec", "X-unit", 3.048e29L, "3.048E+29"},
        {"Length", "Parsec", "Rod", 6.06e15L, "6.060E+15"},
        {"Length", "Rod", "Parsec", 1.6e-16L, "1.600E-16"},
        // An X-unit of 1e-13 metre, yet 2.544e11 per inch and 9.55e28 per light-year.
        {"Length", "Meter", "X-unit", 1e13L, "1.000E+13"},
        {"Length", "Inch", "X-unit", 2.544e11L, "2.544E+11"},
        {"Length", "Light-year", "X-unit", 9.55e28L, "9.550E+28"},

        {"Plane angle", "Degree", "Radian", 0.01745L, "1.745E-2"},
        {"Plane angle", "Radian", "Degree", 57.3L, "5.730E+1"},
        {"Plane angle", "Radian", "Second", 206300.0L, "2.063E+5"},

        {"Solid angle", "Steradian", "Sphere", 0.0795L, "7.950E-2"},

        // The year cells do not share one length of year.
        {"Time", "Year", "Day", 365.2L, "3.652E+2"},
        {"Time", "Year", "Hour", 8766.0L, "8.766E+3"},
        {"Time", "Year", "Minute", 525900.0L, "5.259E+5"},
        {"Time", "Year", "Second", 3.156e7L, "3.156E+7"},
        {"Time", "Day", "Year", 0.002738L, "2.738E-3"},
    };
    for (const ListedFactor& c : cases) ExpectListed(c);
}

TEST_F(SpaceTimeTableTest, OneOverCellsAreReciprocalsOfTheirReverse) {
    ExpectReciprocalOfReverse("Length", "Statute mile", "X-unit", 6.21e-17L);
    ExpectReciprocalOfReverse("Length", "Fathom", "Micron", 5.468e-7L);
}

TEST_F(SpaceTimeTableTest, AProductBeyondTheExtendedRangeOverflows) {
    const Cell cell = FindCell("Area", "Sq. m", "Barn");
    ASSERT_TRUE(cell.Found());
    EXPECT_EQ(ConvertText(cell.category, cell.from, cell.to, "1e4910"), (ConvertOutcome{ConvertStatus::Overflow, ""}));
    EXPECT_EQ(ConvertText(cell.category, cell.from, cell.to, "1e4900"),
              (ConvertOutcome{ConvertStatus::Converted, "1.000E+4928"}));
}

}  // namespace
}  // namespace quantivo
