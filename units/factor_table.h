#pragma once

#include <limits>
#include <span>

namespace quantivo {

// Marks a diagonal cell: converting a unit into itself shows the typed text
// unchanged, so the cell holds no factor. Any value would do; a NaN makes a
// misuse as a factor impossible to miss.
inline constexpr long double Same = std::numeric_limits<long double>::quiet_NaN();

// The conversions of one category with `unitCount` units: row-major cells,
// row = From index, column = To index. Each off-diagonal cell is the factor
// that a value in the From unit is multiplied by; each pair has its own
// constant, so a cell and its reverse need not be reciprocals.
struct FactorTable {
    int unitCount;
    std::span<const long double> cells;

    // By reference, so that a caller reads the factor's bits from the table.
    const long double& FactorAt(int from, int to) const { return cells[static_cast<std::size_t>(from * unitCount + to)]; }
};

}  // namespace quantivo
