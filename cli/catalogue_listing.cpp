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

// `items` after `line`, whose last line already takes `used` columns,
// separated by commas and blanks and wrapped at `width`: each further line
// begins with `indent` blanks. An item wider than a whole line has one to
// itself.
void AppendWrapped(std::string& line, const std::vector<std::string>& items, std::size_t used, std::size_t indent,
                   std::size_t width) {
    bool first = used <= indent;  // on its line, after the indent alone
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string item = items[i] + (i + 1 < items.size() ? "," : "");
        if (!first && used + 1 + Width(item) > width) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            line += '\n';
            line.append(indent, ' ');
            used = indent;
            first = true;
        } else if (!first) {
            line += ' ';
            ++used;
        }
        line += item;
        used += Width(item);
        first = false;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    line += '\n';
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
    // Too narrow for the spellings beside the other columns: they go under
    // them instead, a little indented.
    std::size_t widest = 24;  // the narrowest column the spellings get
    for (const Row& row : rows) {
        for (const std::string& spelling : row.spellings) widest = std::max(widest, Width(spelling) + 1);
    }
    const bool beside = indent + widest <= width;
    std::string text;
    const auto line = [&](const std::vector<std::string>& cells, const std::vector<std::string>& spellings) {
        std::string out;
        for (std::size_t c = 0; c < cells.size(); ++c) Pad(out, cells[c], widths[c] + kGap);
        if (beside || spellings.empty()) {
            AppendWrapped(out, spellings, indent, indent, width);
        } else {
            while (!out.empty() && out.back() == ' ') out.pop_back();
            out += "\n    ";
            AppendWrapped(out, spellings, 4, 4, width);
        }
        text += out;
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
    std::vector<std::string> others;
    for (const std::string_view name : Distinct(AllCategoryAliases()[at].names, false, seen)) others.emplace_back(name);
    text += '\n';
    if (!others.empty()) {
        text += "Also: ";
        AppendWrapped(text, others, 6, 6, width);
    }
    text += '\n';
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
