#include "core/factor_table.h"

namespace quantivo {

// Filled as the tables of each group of categories are added.
const FactorTable* FactorTableFor(int category) {
    (void)category;
    return nullptr;
}

}  // namespace quantivo
