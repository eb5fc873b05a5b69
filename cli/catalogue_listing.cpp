#include "cli/catalogue_listing.h"

#include <string>

#include "cli/io/standard_output.h"
#include "units/catalogue.h"
#include "units/names/aliases.h"

namespace quantivo::cli {
namespace {

void AppendAliases(std::string& line, std::string_view list) {
    ForEachAlias(list, [&](std::string_view alias) { (line += '\t') += alias; });
}

void PrintCategory(int category) {
    const auto at = static_cast<std::size_t>(category);
    const Category& units = Categories()[at];
    const CategoryAliases& aliases = AllCategoryAliases()[at];
    std::string text = std::to_string(category) + '\t' + std::string(units.name);
    AppendAliases(text, aliases.names);
    text += '\n';
    for (std::size_t u = 0; u < units.fromTexts.size(); ++u) {
        ((((text += '\t') += std::to_string(u)) += '\t') += units.fromTexts[u]) += '\t';
        text += units.toTexts[u];
        AppendAliases(text, aliases.units[u].symbols);
        AppendAliases(text, aliases.units[u].names);
        text += '\n';
    }
    Print(text);
}

}  // namespace

void PrintCatalogue(std::optional<int> category) {
    for (int c = 0; c < kCategoryCount; ++c) {
        if (!category || *category == c) PrintCategory(c);
    }
}

}  // namespace quantivo::cli
