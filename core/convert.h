#pragma once

#include <string>
#include <string_view>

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

}  // namespace quantivo
