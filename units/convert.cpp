#include "units/convert.h"

#include <optional>

#include "units/cell.h"
#include "number/kernels/checked_arithmetic.h"
#include "number/decimal_separator.h"
#include "number/errors.h"
#include "number/kernels/exact_extended.h"
#include "number/format_number.h"
#include "number/kernels/fpu_scope.h"
#include "number/number_text.h"
#include "number/kernels/quick_product.h"
#include "number/read_number.h"

namespace quantivo {
namespace {

constexpr int kFactorPrecision = 4;
constexpr int kFormulaPrecision = 15;  // the temperature formulas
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
    const CellRule cell = FindCellRule(category, from, to);
    if (cell.kind == Cell::Kind::Factor && RoundsToNearestExtended()) {
        if (const std::size_t length = FormatProductQuickly(typed, *cell.factor, buffer); length != 0)
            return {ConvertStatus::Converted, {buffer, length}};
    }

    // Read before the look-up's verdict: a bad text is refused even without
    // a cell.
    ReadValue x;
    if (!ReadNumberTextValue(typed, x)) return {ConvertStatus::BadNumber, {}};
    switch (cell.kind) {
        case Cell::Kind::None:
            return {ConvertStatus::NoCell, {}};
        case Cell::Kind::Identity:
            return {ConvertStatus::Converted, typedText};
        case Cell::Kind::Formula: {
            long double value;
            try {
                value = cell.formula(x.Value(), from, to);
            } catch (const EOverflow&) {
                return {ConvertStatus::Overflow, {}};
            }
            return {ConvertStatus::Converted, {buffer, FormatGeneralInto(value, kFormulaPrecision, buffer)}};
        }
        case Cell::Kind::Factor:
            break;
    }
    const std::optional<std::size_t> length = FormatProduct(x, *cell.factor, buffer);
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
