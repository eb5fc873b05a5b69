#include "units/convert.h"

#include <optional>

#include "units/catalogue.h"
#include "number/kernels/checked_arithmetic.h"
#include "number/decimal_separator.h"
#include "number/errors.h"
#include "number/kernels/exact_extended.h"
#include "units/factor_table.h"
#include "number/format_number.h"
#include "number/kernels/fpu_scope.h"
#include "number/number_text.h"
#include "number/kernels/quick_product.h"
#include "number/read_number.h"
#include "units/temperature.h"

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

// The conversions into a buffer. For many texts in a row (`batch`), the
// flags are left pending and the texts are padded.
template <bool batch>
ConvertedText Convert(int category, int from, int to, std::string_view typedText, char* buffer) {
    if (typedText.empty()) return {ConvertStatus::EmptyText, {}};
    if (!batch) ClearFloatingPointFlags();
    NumberText typed;
    const bool parsed = batch ? ParsePaddedNumberText(typedText, DecimalSeparator(), typed)
                              : ParseNumberText(typedText, DecimalSeparator(), typed);
    if (!parsed) return {ConvertStatus::BadNumber, {}};
    // The cell as FindCell gives it, without copying its factor out.
    const bool inCategory = IsIndexIn(category, kCategoryCount);
    const int units = inCategory ? Categories()[static_cast<std::size_t>(category)].UnitCount() : 0;
    const bool hasCell = inCategory && IsIndexIn(from, units) && IsIndexIn(to, units);
    const FactorTable* table = hasCell && from != to ? FactorTableFor(category) : nullptr;
    if (table != nullptr && RoundsToNearestExtended()) {
        if (const std::size_t length = FormatProductQuickly(typed, table->FactorAt(from, to), buffer); length != 0)
            return {ConvertStatus::Converted, {buffer, length}};
    }

    // Read before the look-up's verdict: a bad text is refused even without
    // a cell.
    ReadValue x;
    if (!ReadNumberTextValue(typed, x)) return {ConvertStatus::BadNumber, {}};
    if (!hasCell) return {ConvertStatus::NoCell, {}};
    if (from == to) return {ConvertStatus::Converted, typedText};
    if (category == kTemperatureCategory) {
        long double value;
        try {
            value = ConvertTemperature(x.Value(), static_cast<TemperatureUnit>(from), static_cast<TemperatureUnit>(to));
        } catch (const EOverflow&) {
            return {ConvertStatus::Overflow, {}};
        }
        return {ConvertStatus::Converted, {buffer, FormatGeneralInto(value, kTemperaturePrecision, buffer)}};
    }
    if (table == nullptr) return {ConvertStatus::NoCell, {}};
    const std::optional<std::size_t> length = FormatProduct(x, table->FactorAt(from, to), buffer);
    if (!length) return {ConvertStatus::Overflow, {}};
    return {ConvertStatus::Converted, {buffer, *length}};
}

}  // namespace

ConvertedText ConvertTextInto(int category, int from, int to, std::string_view typedText, char* buffer) {
    return Convert<false>(category, from, to, typedText, buffer);
}

ConvertedText ConvertPaddedTextIntoLeavingFlags(int category, int from, int to, std::string_view typedText,
                                                char* buffer) {
    return Convert<true>(category, from, to, typedText, buffer);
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
