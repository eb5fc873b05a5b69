#include "cli/json_output.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include <nlohmann/json.hpp>

#include "units/catalogue.h"
#include "units/names/aliases.h"
#include "units/names/name_index.h"

namespace quantivo::cli {
namespace {

// Keys in the order written, which reads better than sorted.
using json = nlohmann::ordered_json;

// Typed texts are echoed as given; bytes that are not UTF-8 become U+FFFD
// rather than making the document invalid.
std::string Dump(const json& document) { return document.dump(-1, ' ', false, json::error_handler_t::replace); }

// Each spelling once: a twin after normalisation (µm, μm) is left out.
json AliasList(std::string_view list, bool symbols) {
    json entries = json::array();
    std::vector<std::string_view> seen;
    for (const std::string_view alias : DistinctSpellings(list, symbols, seen)) entries.push_back(alias);
    return entries;
}

json CategoryHead(int category) {
    const auto at = static_cast<std::size_t>(category);
    return {{"index", category}, {"name", Categories()[at].name}, {"aliases", AliasList(AllCategoryAliases()[at].names, false)}};
}

json UnitJson(int category, int unit) {
    const Category& units = Categories()[static_cast<std::size_t>(category)];
    const UnitAliases& aliases = AllCategoryAliases()[static_cast<std::size_t>(category)].units[static_cast<std::size_t>(unit)];
    const auto at = static_cast<std::size_t>(unit);
    return {{"index", unit},
            {"name", units.fromTexts[at]},
            {"to_list_name", units.toTexts[at]},
            {"symbols", AliasList(aliases.symbols, true)},
            {"aliases", AliasList(aliases.names, false)}};
}

json CategoryJson(int category) {
    json entry = CategoryHead(category);
    json units = json::array();
    for (int u = 0; u < Categories()[static_cast<std::size_t>(category)].UnitCount(); ++u) {
        units.push_back(UnitJson(category, u));
    }
    entry["units"] = std::move(units);
    return entry;
}

// A unit typed with a prefix or as a decimal unit is its catalogue unit and
// the power of ten of one typed unit in it.
json SelectedUnitJson(int category, int unit, int shift) {
    json entry = UnitJson(category, unit);
    entry["decimal_shift"] = shift;
    return entry;
}

json SelectionJson(const Selection& s) {
    return {{"schema_version", kJsonSchemaVersion},
            {"category", CategoryHead(s.category)},
            {"from", SelectedUnitJson(s.category, s.from, s.shifts.from)},
            {"to", SelectedUnitJson(s.category, s.to, s.shifts.to)}};
}

// The x87 extended value's ten bytes, sign and exponent first, in hex.
std::string ExtendedBits(long double value) {
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    std::string hex;
    for (int i = 9; i >= 0; --i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
        hex += pair;
    }
    return "0x" + hex;
}

std::string Printed(const char* format, long double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);  // the C locale: the program never calls setlocale
    return text;
}

}  // namespace

std::string ConversionJson(const Selection& selection, std::string_view text, std::string_view status,
                           int exitStatus, std::optional<std::string_view> result, std::string_view message) {
    json document = SelectionJson(selection);
    document["status"] = status;
    document["exit_status"] = exitStatus;
    document["text"] = text;
    document["result"] = result ? json(*result) : json(nullptr);
    if (!result) document["message"] = message;
    return Dump(document);
}

std::string CatalogueJson(std::optional<int> category) {
    json categories = json::array();
    for (int c = 0; c < kCategoryCount; ++c) {
        if (!category || *category == c) categories.push_back(CategoryJson(c));
    }
    return Dump({{"schema_version", kJsonSchemaVersion}, {"categories", std::move(categories)}});
}

std::string FactorJson(const Selection& selection, const Cell& cell) {
    json document = SelectionJson(selection);
    // The power of ten that the product is moved by, besides the factor.
    const int shift = selection.shifts.from - selection.shifts.to;
    switch (cell.kind) {
        case Cell::Kind::None:
            document["kind"] = "none";
            break;
        case Cell::Kind::Identity:
            document["kind"] = shift == 0 ? "identity" : "decimal";
            break;
        case Cell::Kind::Formula:
            document["kind"] = "formula";
            break;
        case Cell::Kind::Factor:
            document["kind"] = "factor";
            document["factor"] = {{"hex", Printed("%La", cell.factor)},
                                  {"decimal", Printed("%.21Lg", cell.factor)},
                                  {"bits", ExtendedBits(cell.factor)}};
            break;
    }
    document["decimal_shift"] = shift;
    return Dump(document);
}

std::string UsageErrorJson(std::string_view message, int exitStatus) {
    return Dump({{"schema_version", kJsonSchemaVersion},
                 {"status", "Error"},
                 {"exit_status", exitStatus},
                 {"message", message}});
}

}  // namespace quantivo::cli
