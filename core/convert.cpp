#include "core/convert.h"

#include <optional>

#include "core/catalogue.h"
#include "core/checked_arithmetic.h"
#include "core/factor_table.h"
#include "core/format_number.h"
#include "core/read_number.h"
#include "core/temperature.h"

namespace quantivo {
namespace {

constexpr int kFactorPrecision = 4;
constexpr int kTemperaturePrecision = 15;

bool HasCell(int category, int from, int to) {
    if (!IsIndexIn(category, kCategoryCount)) return false;
    const int units = Categories()[static_cast<std::size_t>(category)].UnitCount();
    if (!IsIndexIn(from, units) || !IsIndexIn(to, units)) return false;
    return from == to || category == kTemperatureCategory || FactorTableFor(category) != nullptr;
}

}  // namespace

ConvertOutcome ConvertText(int category, int from, int to, std::string_view typedText) {
    using Kind = ConvertOutcome::Kind;
    if (typedText.empty()) return {Kind::EmptyText, {}};
    // Read before the look-up: a bad text is refused even without a cell.
    const std::optional<long double> x = TryReadNumber(typedText);
    if (!x) return {Kind::BadNumber, {}};
    if (!HasCell(category, from, to)) return {Kind::NoCell, {}};

    if (from == to) return {Kind::Converted, std::string(typedText)};
    if (category == kTemperatureCategory) {
        const long double value =
            ConvertTemperature(*x, static_cast<TemperatureUnit>(from), static_cast<TemperatureUnit>(to));
        return {Kind::Converted, FormatGeneral(value, kTemperaturePrecision)};
    }
    const long double factor = FactorTableFor(category)->Factor(from, to);
    return {Kind::Converted, FormatExponent(CheckedMultiply(*x, factor), kFactorPrecision)};
}

}  // namespace quantivo
