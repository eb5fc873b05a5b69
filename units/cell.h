#pragma once

namespace quantivo {

// How a selected pair of units converts: the typed text as it is, a
// temperature formula, a factor, or not at all (an index out of range, or
// a category without a table).
struct Cell {
    enum class Kind { None, Identity, Formula, Factor };

    Kind kind;
    long double factor = 0.0L;  // for Kind::Factor
};

Cell FindCell(int category, int from, int to);

}  // namespace quantivo
