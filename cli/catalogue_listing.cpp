#include "cli/catalogue_listing.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "cli/io/standard_output.h"
#include "units/catalogue.h"
#include "units/names/aliases.h"
#include "units/names/name_index.h"

namespace quantivo::cli {
namespace {

std::vector<std::string_view> Distinct(std::string_view list, bool symbols, std::vector<std::string_view>& seen) {
    return DistinctSpellings(list, symbols, seen);
}

struct UnitSpellings {
    std::vector<std::string_view> symbols;
    std::vector<std::string_view> names;
};

UnitSpellings SpellingsOf(int category, std::size_t unit) {
    const auto at = static_cast<std::size_t>(category);
    const Category& units = Categories()[at];
    const UnitAliases& aliases = AllCategoryAliases()[at].units[unit];
    std::vector<std::string_view> seenSymbols;
    std::vector<std::string_view> seenNames = {units.fromTexts[unit], units.toTexts[unit]};
    return {Distinct(aliases.symbols, true, seenSymbols), Distinct(aliases.names, false, seenNames)};
}

std::string RecordsOf(int category) {
    const auto at = static_cast<std::size_t>(category);
    const Category& units = Categories()[at];
    std::string text = std::to_string(category) + '\t' + std::string(units.name);
    std::vector<std::string_view> seen = {units.name};
    for (const std::string_view name : Distinct(AllCategoryAliases()[at].names, false, seen)) (text += '\t') += name;
    text += '\n';
    for (std::size_t u = 0; u < units.fromTexts.size(); ++u) {
        ((((text += '\t') += std::to_string(u)) += '\t') += units.fromTexts[u]) += '\t';
        text += units.toTexts[u];
        const UnitSpellings spellings = SpellingsOf(category, u);
        for (const std::string_view symbol : spellings.symbols) (text += '\t') += symbol;
        for (const std::string_view name : spellings.names) (text += '\t') += name;
        text += '\n';
    }
    return text;
}

// Columns on a terminal count characters, not bytes.
std::size_t Width(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void Pad(std::string& line, std::string_view text, std::size_t width) {
    line += text;
    line.append(width > Width(text) ? width - Width(text) : 0, ' ');
}

// Rows of cells, the last cell a list wrapped into what the line leaves.
struct Row {
    std::vector<std::string> cells;
    std::vector<std::string> spellings;
};

std::string Table(const std::vector<std::string>& heads, const std::vector<Row>& rows, std::size_t width) {
    std::vector<std::size_t> widths;
    for (const std::string& head : heads) widths.push_back(Width(head));
    for (const Row& row : rows) {
        for (std::size_t c = 0; c < row.cells.size(); ++c) widths[c] = std::max(widths[c], Width(row.cells[c]));
    }
    constexpr std::size_t kGap = 2;
    std::size_t indent = 0;
    for (std::size_t c = 0; c + 1 < heads.size(); ++c) indent += widths[c] + kGap;
    const std::size_t room = width > indent + 20 ? width - indent : 20;
    std::string text;
    const auto line = [&](const std::vector<std::string>& cells, const std::vector<std::string>& spellings) {
        std::string out;
        for (std::size_t c = 0; c < cells.size(); ++c) Pad(out, cells[c], widths[c] + kGap);
        std::size_t used = 0;
        for (std::size_t s = 0; s < spellings.size(); ++s) {
            const std::string item = spellings[s] + (s + 1 < spellings.size() ? "," : "");
            if (used > 0 && used + 1 + Width(item) > room) {
                while (!out.empty() && out.back() == ' ') out.pop_back();
                out += '\n';
                out.append(indent, ' ');
                used = 0;
            } else if (used > 0) {
                out += ' ';
                ++used;
            }
            out += item;
            used += Width(item);
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        text += out + '\n';
    };
    line(std::vector<std::string>(heads.begin(), heads.end() - 1), {heads.back()});
    for (const Row& row : rows) line(row.cells, row.spellings);
    return text;
}

std::string UnitTable(int category, std::size_t width) {
    const auto at = static_cast<std::size_t>(category);
    const Category& units = Categories()[at];
    std::string text = std::string(units.name) + " (category " + std::to_string(category) + ")";
    std::vector<std::string_view> seen = {units.name};
    const std::vector<std::string_view> others = Distinct(AllCategoryAliases()[at].names, false, seen);
    for (std::size_t i = 0; i < others.size(); ++i) (text += i == 0 ? ", also " : ", ") += others[i];
    text += "\n\n";
    std::vector<Row> rows;
    for (std::size_t u = 0; u < units.fromTexts.size(); ++u) {
        const UnitSpellings spellings = SpellingsOf(category, u);
        Row row;
        row.cells = {std::to_string(u), std::string(units.fromTexts[u]),
                     spellings.symbols.empty() ? std::string("-") : std::string(spellings.symbols.front())};
        if (!SameName(units.toTexts[u], units.fromTexts[u])) row.spellings.emplace_back(units.toTexts[u]);
        for (std::size_t s = 1; s < spellings.symbols.size(); ++s) row.spellings.emplace_back(spellings.symbols[s]);
        for (const std::string_view name : spellings.names) row.spellings.emplace_back(name);
        rows.push_back(std::move(row));
    }
    return text + Table({"#", "Unit", "Symbol", "Other spellings"}, rows, width);
}

std::string CategoryTable(std::size_t width) {
    std::vector<Row> rows;
    for (int c = 0; c < kCategoryCount; ++c) {
        const auto at = static_cast<std::size_t>(c);
        std::vector<std::string_view> seen = {Categories()[at].name};
        Row row;
        row.cells = {std::to_string(c), std::string(Categories()[at].name)};
        for (const std::string_view name : Distinct(AllCategoryAliases()[at].names, false, seen)) row.spellings.emplace_back(name);
        rows.push_back(std::move(row));
    }
    return Table({"#", "Category", "Other names"}, rows, width);
}

// The terminal's width: its own, else COLUMNS, else 80.
std::size_t TerminalWidth() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    if (const char* columns = std::getenv("COLUMNS")) {
        char* end = nullptr;
        const long value = std::strtol(columns, &end, 10);
        if (end != columns && *end == '\0' && value > 0 && value < 10000) return static_cast<std::size_t>(value);
    }
    return 80;
}

}  // namespace

std::string CatalogueRecords(std::optional<int> category) {
    std::string text;
    for (int c = 0; c < kCategoryCount; ++c) {
        if (!category || *category == c) text += RecordsOf(c);
    }
    return text;
}

std::string CatalogueTable(std::optional<int> category, std::size_t width) {
    width = std::max<std::size_t>(width, 40);
    return category ? UnitTable(*category, width) : CategoryTable(width);
}

void PrintCatalogue(std::optional<int> category) {
    Print(isatty(STDOUT_FILENO) ? CatalogueTable(category, TerminalWidth()) : CatalogueRecords(category));
}

}  // namespace quantivo::cli
