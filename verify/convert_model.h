#pragma once

#include <string>
#include <string_view>

#include "verify/extended.h"

namespace quantivo::verify {

// What one conversion comes to; Overflow stands for the failure that leaves
// the operation.
struct ModelOutcome {
    enum class Kind { EmptyText, BadNumber, NoCell, Converted, Overflow };

    Kind kind;
    std::string text;
};

// The cell of a selected pair as the model sees it. The factor is a given
// input, taken from the category's table.
struct ModelCell {
    enum class Kind { None, Identity, Temperature, Factor };

    Kind kind = Kind::None;
    int from = 0;  // temperature units: 0 Celsius, 1 Farenheit, 2 Kelvin
    int to = 0;
    long double factor = 0.0L;
};

// Empty text, then reading, then the cell: the typed text itself, x times
// the factor in the exponent format at 4 digits, or a temperature formula
// in the general format at 15 digits; each step rounded and checked.
ModelOutcome ModelConvertText(const ModelCell& cell, std::string_view text, char separator);

// The temperature formulas, left to right, each step rounded and checked.
Extended ModelTemperature(const Extended& x, int from, int to, StepFlags& flags);

}  // namespace quantivo::verify
