#include "units/convert.h"

#include <optional>

#include "number/errors.h"
#include "number/number.h"
#include "units/cell.h"

namespace quantivo {
namespace {

constexpr int kFormulaPrecision = 15;  // the temperature formulas
constexpr int kFactorPrecision = 4;    // every other conversion
static_assert(kConvertBufferSize >= kMaxFormattedLength);

std::string_view TextOf(std::string_view text) { return text; }
std::string_view TextOf(PaddedText text) { return text.text; }

// An exponent-format text with its decimal exponent lowered by `shift`:
// d.dddE+x becomes d.dddE+(x - shift). Zero keeps its exponent 0.
std::size_t ShiftExponentInto(char* text, std::size_t length, int shift) {
    if (shift == 0 || text[0] == '0') return length;  // a zero has no sign
    std::size_t e = length;
    while (e > 0 && text[e - 1] != 'E') --e;  // just behind the E
    long long exponent = 0;
    for (std::size_t i = e + 1; i < length; ++i) exponent = exponent * 10 + (text[i] - '0');
    if (text[e] == '-') exponent = -exponent;
    exponent -= shift;
    text[e] = exponent < 0 ? '-' : '+';
    unsigned long long magnitude = static_cast<unsigned long long>(exponent < 0 ? -exponent : exponent);
    char digits[24];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    std::size_t end = e + 1;
    while (count > 0) text[end++] = digits[--count];
    return end;
}

ConvertedText Shifted(ConvertedText converted, char* buffer, int shift) {
    // An identity cell's typed text is its own, never moved.
    if (converted.status != ConvertStatus::Converted || converted.text.data() != buffer) return converted;
    return {converted.status, {buffer, ShiftExponentInto(buffer, converted.text.size(), shift)}};
}

// The steps after the quick product: the text read, and converted as its
// cell says.
ConvertedText ConvertParsed(const CellRule& cell, int from, int to, const NumberText& typed, std::string_view typedText,
                            char* buffer, DecimalShifts shifts) {
    // Read before the look-up's verdict: a bad text is refused even without
    // a cell.
    ReadValue x;
    if (!ReadNumberTextValue(typed, x)) return {ConvertStatus::BadNumber, {}};
    switch (cell.kind) {
        case Cell::Kind::None:
            return {ConvertStatus::NoCell, {}};
        case Cell::Kind::Identity:
            if (shifts.from == shifts.to) return {ConvertStatus::Converted, typedText};
            return {ConvertStatus::Converted, {buffer, FormatExponentInto(x.Value(), kFactorPrecision, buffer)}};
        case Cell::Kind::Formula: {
            if (shifts != DecimalShifts{}) return {ConvertStatus::NoCell, {}};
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

// The conversions into a buffer, for a plain or a padded text, and with
// the pending flags cleared or left; `shifts` as DecimalShifts says, the
// result's own shift left to the caller.
template <typename Text>
ConvertedText Convert(const CellRule& cell, int from, int to, Text text, char* buffer, PendingFlags flags,
                      DecimalShifts shifts = {}) {
    const std::string_view typedText = TextOf(text);
    if (typedText.empty()) return {ConvertStatus::EmptyText, {}};
    if (flags == PendingFlags::Clear) ClearFloatingPointFlags();
    NumberText typed;
    if (!ParseNumberText(text, DecimalSeparator(), typed)) return {ConvertStatus::BadNumber, {}};
    typed.exponent += shifts.from;
    if (cell.kind == Cell::Kind::Factor) {
        if (const std::size_t length = FormatProductOfTextInto(typed, *cell.factor, buffer); length != 0)
            return {ConvertStatus::Converted, {buffer, length}};
    }
    // A unit into itself shows the text as typed once it is surely read.
    if (cell.kind == Cell::Kind::Identity && shifts.from == shifts.to && ReadsSurely(typed))
        return {ConvertStatus::Converted, typedText};
    return ConvertParsed(cell, from, to, typed, typedText, buffer, shifts);
}

}  // namespace

ConvertedText ConvertTextInto(int category, int from, int to, std::string_view typedText, char* buffer) {
    return Convert(FindCellRule(category, from, to), from, to, typedText, buffer, PendingFlags::Clear);
}

ConvertedText ConvertTextInto(int category, int from, int to, std::string_view typedText, char* buffer,
                              PendingFlags flags) {
    return Convert(FindCellRule(category, from, to), from, to, typedText, buffer, flags);
}

ConvertedText ConvertTextInto(int category, int from, int to, PaddedText typedText, char* buffer, PendingFlags flags) {
    return Convert(FindCellRule(category, from, to), from, to, typedText, buffer, flags);
}

ConvertedText ConvertTextInto(const CellRule& cell, int from, int to, PaddedText typedText, char* buffer,
                              PendingFlags flags) {
    return Convert(cell, from, to, typedText, buffer, flags);
}

ConvertedText ConvertTextInto(int category, int from, int to, DecimalShifts shifts, std::string_view typedText,
                              char* buffer) {
    return Shifted(Convert(FindCellRule(category, from, to), from, to, typedText, buffer, PendingFlags::Clear, shifts),
                   buffer, shifts.to);
}

ConvertOutcome ConvertText(int category, int from, int to, std::string_view typedText) {
    return ConvertText(category, from, to, DecimalShifts{}, typedText);
}

ConvertOutcome ConvertText(int category, int from, int to, DecimalShifts shifts, std::string_view typedText) {
    char buffer[kConvertBufferSize];
    const ConvertedText converted = ConvertTextInto(category, from, to, shifts, typedText, buffer);
    return {converted.status, std::string(converted.text)};
}

}  // namespace quantivo
