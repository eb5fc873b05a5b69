#include "units/cell.h"

namespace quantivo {

Cell FindCell(int category, int from, int to) {
    const CellRule rule = FindCellRule(category, from, to);
    return {rule.kind, rule.kind == Cell::Kind::Factor ? *rule.factor : 0.0L};
}

}  // namespace quantivo
