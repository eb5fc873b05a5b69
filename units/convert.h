#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "number/number.h"

namespace quantivo {

struct CellRule;  // units/cell.h

// What a conversion comes to, before anyone shows it: Overflow where a
// product or a temperature formula step leaves the extended range. Nothing
// here throws.
enum class ConvertStatus { EmptyText, BadNumber, NoCell, Converted, Overflow };

// What one Convert press comes to, with its result text.
struct ConvertOutcome {
    ConvertStatus status;
    std::string text;  // the result text; empty unless status is Converted

    bool operator==(const ConvertOutcome&) const = default;
};

// Converts the typed text from unit `from` to unit `to` of `category`.
// Indices may be -1 (no selection) or out of range: that is NoCell.
ConvertOutcome ConvertText(int category, int from, int to, std::string_view typedText);

// The same conversion for callers that convert many texts: nothing is
// allocated. The result text is written into `buffer` (kConvertBufferSize
// characters), or, for an identity cell, is `typedText` itself.
struct ConvertedText {
    ConvertStatus status;
    std::string_view text;  // empty unless status is Converted
};

inline constexpr std::size_t kConvertBufferSize = 32;

ConvertedText ConvertTextInto(int category, int from, int to, std::string_view typedText,
                              char* buffer);

// What a conversion does with the x87 status flags pending when it begins:
// clear them, or leave them pending (see ReadNumberTextValue), for a caller
// that converts many texts in a row and clears them once after them all
// with ClearFloatingPointFlags.
enum class PendingFlags { Clear, Leave };

// The same for a text with readable bytes behind it (PaddedText, as lines
// inside a read buffer are), which is read in 16-byte words or eight digits
// at a time; and, for either text, with the pending flags left as they are.
ConvertedText ConvertTextInto(int category, int from, int to, PaddedText typedText, char* buffer,
                              PendingFlags flags = PendingFlags::Clear);
ConvertedText ConvertTextInto(int category, int from, int to, std::string_view typedText, char* buffer,
                              PendingFlags flags);

// The same with the pair's cell rule (FindCellRule of its category, `from`
// and `to`) found by the caller, who keeps it for many texts of the pair.
ConvertedText ConvertTextInto(const CellRule& cell, int from, int to, PaddedText typedText, char* buffer,
                              PendingFlags flags);

// The decimal shifts of a pair of units as typed with SI prefixes or as
// decimal units (see units/names/resolution.h), exact by construction:
// - `from` moves the typed number's decimal point, as a text operation
//   before the number rules read it: the text's exponent grows by `from`,
//   and the value is what the number rules give for that exponent (the
//   power-of-ten step reaches it; an exponent the grammar would not take,
//   such as 1e-4998 moved to 1e-5001, reads as the value it stands for);
// - `to` moves the decimal exponent of the result that the catalogue's
//   unit gives, its significant digits unchanged: 3.048E-1 m is 3.048E+2
//   mm. A result that the catalogue shows as 0.000E+0 (a zero, or a value
//   below the normal extended range) stays 0.000E+0.
// A unit into itself with two different shifts is no identity: the read
// value is shown in the exponent format, as a factor of exactly 1 would
// show it, and then moved. A temperature takes no shift: NoCell.
struct DecimalShifts {
    int from = 0;
    int to = 0;

    bool operator==(const DecimalShifts&) const = default;
};

ConvertedText ConvertTextInto(int category, int from, int to, DecimalShifts shifts, std::string_view typedText,
                              char* buffer);
ConvertOutcome ConvertText(int category, int from, int to, DecimalShifts shifts, std::string_view typedText);

}  // namespace quantivo
