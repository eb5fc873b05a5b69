#pragma once

#include "units/catalogue.h"

namespace quantivo {

// How a selected pair of units converts: the typed text as it is, a
// formula of the category, a factor of its table, or not at all (an index
// out of range). The one place that decides it.
struct Cell {
    enum class Kind { None, Identity, Formula, Factor };

    Kind kind;
    long double factor = 0.0L;  // for Kind::Factor
};

// The decision with what carrying it out takes: the factor where it lies in
// its table (so that its bits are read from there, not from a copy), or the
// formula. Inlined wherever it is asked: every conversion asks.
struct CellRule {
    Cell::Kind kind;
    const long double* factor = nullptr;  // for Kind::Factor
    UnitFormula formula = nullptr;         // for Kind::Formula
};

[[gnu::always_inline]] inline CellRule FindCellRule(int category, int from, int to) {
    if (!IsIndexIn(category, kCategoryCount)) return {Cell::Kind::None};
    const Category& c = Categories()[static_cast<std::size_t>(category)];
    const int units = c.UnitCount();
    if (!IsIndexIn(from, units) || !IsIndexIn(to, units)) return {Cell::Kind::None};
    if (from == to) return {Cell::Kind::Identity};
    if (c.factors != nullptr) return {Cell::Kind::Factor, &c.factors->FactorAt(from, to)};
    if (c.formula != nullptr) return {Cell::Kind::Formula, nullptr, c.formula};
    return {Cell::Kind::None};
}

Cell FindCell(int category, int from, int to);

}  // namespace quantivo
