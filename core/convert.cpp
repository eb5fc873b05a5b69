#include "core/convert.h"

#include <optional>

#include "core/cell.h"
#include "core/checked_arithmetic.h"
#include "core/errors.h"
#include "core/exact_extended.h"
#include "core/factor_table.h"
#include "core/format_number.h"
#include "core/fpu_scope.h"
#include "core/read_number.h"
#include "core/temperature.h"

namespace quantivo {
namespace {

constexpr int kFactorPrecision = 4;
constexpr int kTemperaturePrecision = 15;
static_assert(kConvertBufferSize >= kMaxFormattedLength);

// x x k formatted with four digits; nothing when the product overflows.
// Normal operands and product under the usual control word are worked out
// in integers, which leaves no status flag for the next read to clear.
// The factor is taken by reference so that its bits are read from its table.
std::optional<std::size_t> FormatProduct(const ReadValue& x, const long double& k, char* out) {
    if (x.isNormal && RoundsToNearestExtended()) {
        const ExtendedBits bits = ExtendedBits::Of(k);
        if (const std::optional<ExactExtended> factor = ExactExtended::Of(bits)) {
            const ExactExtended product = MultiplyExactly(x.magnitude, *factor);
            if (product.IsNormal()) return FormatExponentInto(product, x.negative != bits.negative, kFactorPrecision, out);
        }
    }
    try {
        return FormatExponentInto(CheckedMultiply(x.Value(), k), kFactorPrecision, out);
    } catch (const EOverflow&) {
        return std::nullopt;
    }
}

}  // namespace

ConvertedText ConvertTextInto(int category, int from, int to, std::string_view typedText,
                              char* buffer) {
    if (typedText.empty()) return {ConvertStatus::EmptyText, {}};
    // Read before the look-up: a bad text is refused even without a cell.
    const std::optional<ReadValue> x = TryReadNumberValue(typedText);
    if (!x) return {ConvertStatus::BadNumber, {}};
    const Cell cell = FindCell(category, from, to);
    switch (cell.kind) {
        case Cell::Kind::None:
            return {ConvertStatus::NoCell, {}};
        case Cell::Kind::Identity:
            return {ConvertStatus::Converted, typedText};
        case Cell::Kind::Formula: {
            long double value;
            try {
                value = ConvertTemperature(x->Value(), static_cast<TemperatureUnit>(from), static_cast<TemperatureUnit>(to));
            } catch (const EOverflow&) {
                return {ConvertStatus::Overflow, {}};
            }
            return {ConvertStatus::Converted, {buffer, FormatGeneralInto(value, kTemperaturePrecision, buffer)}};
        }
        case Cell::Kind::Factor:
            break;
    }
    const std::optional<std::size_t> length = FormatProduct(*x, FactorTableFor(category)->FactorAt(from, to), buffer);
    if (!length) return {ConvertStatus::Overflow, {}};
    return {ConvertStatus::Converted, {buffer, *length}};
}

ConvertOutcome ConvertText(int category, int from, int to, std::string_view typedText) {
    using Kind = ConvertOutcome::Kind;
    char buffer[kConvertBufferSize];
    const ConvertedText converted = ConvertTextInto(category, from, to, typedText, buffer);
    switch (converted.status) {
        case ConvertStatus::EmptyText:
            return {Kind::EmptyText, {}};
        case ConvertStatus::BadNumber:
            return {Kind::BadNumber, {}};
        case ConvertStatus::NoCell:
            return {Kind::NoCell, {}};
        case ConvertStatus::Converted:
            break;
        case ConvertStatus::Overflow:
            throw EOverflow();
    }
    return {Kind::Converted, std::string(converted.text)};
}

}  // namespace quantivo
