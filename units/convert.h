#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "number/number.h"

namespace quantivo {

// What one Convert press comes to, before any window shows it.
struct ConvertOutcome {
    enum class Kind { EmptyText, BadNumber, NoCell, Converted };

    Kind kind;
    std::string text;  // the result text; empty unless kind is Converted

    bool operator==(const ConvertOutcome&) const = default;
};

// Converts the typed text from unit `from` to unit `to` of `category`.
// Indices may be -1 (no selection) or out of range: that is NoCell.
// Throws EOverflow when a product or a temperature formula step leaves the
// extended range; it is deliberately not caught here.
ConvertOutcome ConvertText(int category, int from, int to, std::string_view typedText);

// The same conversion for callers that convert many texts: nothing is
// allocated and nothing thrown. The result text is written into `buffer`
// (kConvertBufferSize characters), or, for an identity cell, is `typedText`
// itself; an overflow is a status.
enum class ConvertStatus { EmptyText, BadNumber, NoCell, Converted, Overflow };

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
// inside a read buffer are), whose digits are read eight at a time; and,
// for either text, with the pending flags left as they are.
ConvertedText ConvertTextInto(int category, int from, int to, PaddedText typedText, char* buffer,
                              PendingFlags flags = PendingFlags::Clear);
ConvertedText ConvertTextInto(int category, int from, int to, std::string_view typedText, char* buffer,
                              PendingFlags flags);

}  // namespace quantivo
