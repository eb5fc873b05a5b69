#include "core/convert.h"

#include <optional>

#include "core/cell.h"
#include "core/checked_arithmetic.h"
#include "core/format_number.h"
#include "core/read_number.h"
#include "core/temperature.h"

namespace quantivo {
namespace {

constexpr int kFactorPrecision = 4;
constexpr int kTemperaturePrecision = 15;

}  // namespace

ConvertOutcome ConvertText(int category, int from, int to, std::string_view typedText) {
    using Kind = ConvertOutcome::Kind;
    if (typedText.empty()) return {Kind::EmptyText, {}};
    // Read before the look-up: a bad text is refused even without a cell.
    const std::optional<long double> x = TryReadNumber(typedText);
    if (!x) return {Kind::BadNumber, {}};
    const Cell cell = FindCell(category, from, to);
    switch (cell.kind) {
        case Cell::Kind::None:
            return {Kind::NoCell, {}};
        case Cell::Kind::Identity:
            return {Kind::Converted, std::string(typedText)};
        case Cell::Kind::Formula: {
            const long double value =
                ConvertTemperature(*x, static_cast<TemperatureUnit>(from), static_cast<TemperatureUnit>(to));
            return {Kind::Converted, FormatGeneral(value, kTemperaturePrecision)};
        }
        case Cell::Kind::Factor:
            break;
    }
    return {Kind::Converted, FormatExponent(CheckedMultiply(*x, cell.factor), kFactorPrecision)};
}

}  // namespace quantivo
