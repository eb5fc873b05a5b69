#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/selection.h"
#include "units/cell.h"

// The converter's answers as JSON documents, for scripts that would rather
// not parse text. Each function returns one document, without a line end.
// Every document and record carries "schema_version"; a refusal's text is
// its "message" in each of them.
namespace quantivo::cli {

// Raised when a field changes name or meaning; new fields leave it.
inline constexpr int kJsonSchemaVersion = 2;

// A one-shot conversion: `status` is a batch answer's name (Converted,
// EmptyText, BadNumber, NoCell, EOverflow); `result` only for Converted,
// `message` the refusal's text otherwise.
std::string ConversionJson(const Selection& selection, std::string_view text, std::string_view status,
                           int exitStatus, std::optional<std::string_view> result, std::string_view message);

// The catalogue with every alias, or one category of it.
std::string CatalogueJson(std::optional<int> category);

// How a pair converts; a factor with its exact 80-bit pattern.
std::string FactorJson(const Selection& selection, const Cell& cell);

// Wrong usage (an unknown unit, an ambiguous name, a bad option): status
// "Error", the message and the exit status.
std::string UsageErrorJson(std::string_view message, int exitStatus);

}  // namespace quantivo::cli
