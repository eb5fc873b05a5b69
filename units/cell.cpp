#include "units/cell.h"

#include "units/catalogue.h"
#include "units/factor_table.h"

namespace quantivo {

Cell FindCell(int category, int from, int to) {
    if (!IsIndexIn(category, kCategoryCount)) return {Cell::Kind::None};
    const int units = Categories()[static_cast<std::size_t>(category)].UnitCount();
    if (!IsIndexIn(from, units) || !IsIndexIn(to, units)) return {Cell::Kind::None};
    if (from == to) return {Cell::Kind::Identity};
    if (category == kTemperatureCategory) return {Cell::Kind::Formula};
    const FactorTable* table = FactorTableFor(category);
    if (table == nullptr) return {Cell::Kind::None};
    return {Cell::Kind::Factor, table->Factor(from, to)};
}

}  // namespace quantivo
