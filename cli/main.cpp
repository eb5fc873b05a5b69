// quantivo-convert: the converter's engine for scripts and terminals.

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/exit_status.h"
#include "cli/standard_output.h"
#include "cli/unit_lookup.h"
#include "core/catalogue.h"
#include "core/convert.h"
#include "core/decimal_separator.h"
#include "core/errors.h"
#include "core/cell.h"
#include "core/messages.h"

namespace {

using namespace quantivo;

using cli::kExitConverted;
using cli::kExitIoError;
using cli::kExitOverflow;
using cli::kExitRefused;
using cli::kExitUsage;

constexpr const char* kUsage =
    "Usage: quantivo-convert [--separator C] CATEGORY FROM TO TEXT\n"
    "       quantivo-convert [--separator C] --batch\n"
    "       quantivo-convert --list\n"
    "       quantivo-convert --factor CATEGORY FROM TO\n"
    "       quantivo-convert --help | --version\n";

constexpr const char* kHelp =
    "Converts a number from one unit into another.\n"
    "\n"
    "CATEGORY, FROM and TO are 0-based indices or names (ignoring case), as\n"
    "--list shows them. TEXT is the number as it would be typed, read with the\n"
    "locale's decimal separator. The result is written as the converter's\n"
    "window shows it: four significant digits in exponent form, temperatures\n"
    "with up to fifteen digits, a unit into itself as typed.\n"
    "\n"
    "  --batch          read CATEGORY<TAB>FROM<TAB>TO<TAB>TEXT lines from standard\n"
    "                   input; write one line each: Converted<TAB>result,\n"
    "                   EmptyText, BadNumber, NoCell, EOverflow or Error<TAB>reason\n"
    "  --separator C    use C as the decimal separator instead of the locale's\n"
    "  --list           list the categories and their units with their indices\n"
    "  --factor C F T   show how a pair converts: identity, formula, none, or the\n"
    "                   factor as a hexadecimal float and to 21 digits\n"
    "  --help           show this help\n"
    "  --version        show the version\n"
    "\n"
    "Exit status: 0 converted, 1 input refused or no conversion for the pair,\n"
    "2 wrong arguments, 3 floating point overflow, 4 reading the input or\n"
    "writing the output failed.\n";

int UsageError(std::string_view problem) {
    std::fprintf(stderr, "quantivo-convert: %.*s\n%s", static_cast<int>(problem.size()), problem.data(), kUsage);
    return kExitUsage;
}

struct Selection {
    int category;
    int from;
    int to;
};

std::optional<Selection> FindSelection(std::string_view category, std::string_view from, std::string_view to) {
    const std::optional<int> c = cli::FindCategory(category);
    if (!c) return std::nullopt;
    const std::optional<int> f = cli::FindUnit(*c, from);
    const std::optional<int> t = cli::FindUnit(*c, to);
    if (!f || !t) return std::nullopt;
    return Selection{*c, *f, *t};
}

int ListCatalogue() {
    const auto categories = Categories();
    for (int c = 0; c < kCategoryCount; ++c) {
        const Category& category = categories[static_cast<std::size_t>(c)];
        cli::PrintFormatted("%d\t%.*s\n", c, static_cast<int>(category.name.size()), category.name.data());
        for (int u = 0; u < category.UnitCount(); ++u) {
            const std::string_view from = category.fromTexts[static_cast<std::size_t>(u)];
            const std::string_view to = category.toTexts[static_cast<std::size_t>(u)];
            cli::PrintFormatted("\t%d\t%.*s\t%.*s\n", u, static_cast<int>(from.size()), from.data(),
                        static_cast<int>(to.size()), to.data());
        }
    }
    return kExitConverted;
}

int ShowFactor(const Selection& s) {
    const Cell cell = FindCell(s.category, s.from, s.to);
    switch (cell.kind) {
        case Cell::Kind::None:
            cli::Print("none\n");
            break;
        case Cell::Kind::Identity:
            cli::Print("identity\n");
            break;
        case Cell::Kind::Formula:
            cli::Print("formula\n");
            break;
        case Cell::Kind::Factor:
            // The C locale is in force: the program never calls setlocale.
            cli::PrintFormatted("%La\t%.21Lg\n", cell.factor, cell.factor);
            break;
    }
    return kExitConverted;
}

int ConvertOnce(const Selection& s, std::string_view text) {
    try {
        const ConvertOutcome outcome = ConvertText(s.category, s.from, s.to, text);
        switch (outcome.kind) {
            case ConvertOutcome::Kind::Converted:
                cli::PrintFormatted("%s\n", outcome.text.c_str());
                return kExitConverted;
            case ConvertOutcome::Kind::EmptyText:
                std::fprintf(stderr, "%.*s\n", static_cast<int>(kEmptyTextWarning.size()), kEmptyTextWarning.data());
                return kExitRefused;
            case ConvertOutcome::Kind::BadNumber:
                std::fprintf(stderr, "%.*s\n", static_cast<int>(kBadNumberWarning.size()), kBadNumberWarning.data());
                return kExitRefused;
            case ConvertOutcome::Kind::NoCell:
                std::fputs("quantivo-convert: no conversion between these units\n", stderr);
                return kExitRefused;
        }
    } catch (const EOverflow& overflow) {
        std::fprintf(stderr, "%s.\n", overflow.what());
        return kExitOverflow;
    }
    return kExitRefused;
}

// The operands each mode takes, or an error naming the first one missing
// or left over.
std::string CheckOperandCount(const cli::Arguments& arguments) {
    const std::size_t expected = arguments.mode == cli::Mode::Convert  ? 4
                                 : arguments.mode == cli::Mode::Factor ? 3
                                                                       : 0;
    const std::size_t given = arguments.operands.size();
    if (given < expected) return given == 0 ? "missing operand" : "missing operand after '" + std::string(arguments.operands.back()) + "'";
    if (given > expected) return "extra operand '" + std::string(arguments.operands[expected]) + "'";
    return "";
}

int Run(int argc, char** argv) {
    ReadDecimalSeparatorFromLocale();
    const cli::ParsedArguments parsed = cli::ParseArguments(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!parsed.error.empty()) return UsageError(parsed.error);
    const cli::Arguments& arguments = parsed.arguments;
    if (arguments.separator) SetDecimalSeparator(*arguments.separator);

    if (arguments.mode == cli::Mode::Help) {
        cli::PrintFormatted("%s\n%s", kUsage, kHelp);
        return kExitConverted;
    }
    if (arguments.mode == cli::Mode::Version) {
        cli::PrintFormatted("quantivo-convert %s\n", QUANTIVO_VERSION);
        return kExitConverted;
    }
    if (const std::string problem = CheckOperandCount(arguments); !problem.empty()) return UsageError(problem);
    const std::vector<std::string_view>& operands = arguments.operands;
    switch (arguments.mode) {
        case cli::Mode::List:
            return ListCatalogue();
        case cli::Mode::Batch:
            if (!cli::RunBatch(stdin, stdout)) {
                std::perror("quantivo-convert");
                return kExitIoError;
            }
            return kExitConverted;
        case cli::Mode::Factor: {
            const std::optional<Selection> selection = FindSelection(operands[0], operands[1], operands[2]);
            if (!selection) return UsageError("unknown category or unit");
            return ShowFactor(*selection);
        }
        default: {
            const std::optional<Selection> selection = FindSelection(operands[0], operands[1], operands[2]);
            if (!selection) return UsageError("unknown category or unit");
            return ConvertOnce(*selection, operands[3]);
        }
    }
}

}  // namespace

int main(int argc, char** argv) { return quantivo::cli::FinishOutput(Run(argc, argv)); }
