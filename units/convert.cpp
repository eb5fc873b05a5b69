#include "units/convert.h"

#include <optional>

#include "units/cell.h"
#include "number/errors.h"
#include "number/number.h"

namespace quantivo {
namespace {

constexpr int kFormulaPrecision = 15;  // the temperature formulas
static_assert(kConvertBufferSize >= kMaxFormattedLength);

std::string_view TextOf(std::string_view text) { return text; }
std::string_view TextOf(PaddedText text) { return text.text; }

// The conversions into a buffer, for a plain or a padded text, and with
// the pending flags cleared or left.
template <typename Text>
ConvertedText Convert(int category, int from, int to, Text text, char* buffer, PendingFlags flags) {
    const std::string_view typedText = TextOf(text);
    if (typedText.empty()) return {ConvertStatus::EmptyText, {}};
    if (flags == PendingFlags::Clear) ClearFloatingPointFlags();
    NumberText typed;
    if (!ParseNumberText(text, DecimalSeparator(), typed)) return {ConvertStatus::BadNumber, {}};
    const CellRule cell = FindCellRule(category, from, to);
    if (cell.kind == Cell::Kind::Factor) {
        if (const std::size_t length = FormatProductOfTextInto(typed, *cell.factor, buffer); length != 0)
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
    const std::optional<std::size_t> length = FormatProductInto(x, *cell.factor, buffer);
    if (!length) return {ConvertStatus::Overflow, {}};
    return {ConvertStatus::Converted, {buffer, *length}};
}

}  // namespace

ConvertedText ConvertTextInto(int category, int from, int to, std::string_view typedText, char* buffer) {
    return Convert(category, from, to, typedText, buffer, PendingFlags::Clear);
}

ConvertedText ConvertTextInto(int category, int from, int to, std::string_view typedText, char* buffer,
                              PendingFlags flags) {
    return Convert(category, from, to, typedText, buffer, flags);
}

ConvertedText ConvertTextInto(int category, int from, int to, PaddedText typedText, char* buffer, PendingFlags flags) {
    return Convert(category, from, to, typedText, buffer, flags);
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
