// quantivo-convert: the converter's engine for scripts and terminals.

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/exit_status.h"
#include "cli/standard_batch.h"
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
    "2 wrong arguments, 3 floating point overflow, 4 reading or writing failed.\n";

int UsageError(const char* problem) {
    std::fprintf(stderr, "quantivo-convert: %s\n%s", problem, kUsage);
    return kExitUsage;
}

// The separator must leave the number grammar and the batch format
// unambiguous: no digit, sign, exponent letter, blank or line character.
bool IsUsableSeparator(std::string_view text) {
    if (text.size() != 1) return false;
    const char c = text[0];
    return std::strchr("0123456789+-eE \t\r\n", c) == nullptr && c != '\0';
}

struct Selection {
    int category;
    int from;
    int to;
};

std::optional<Selection> FindSelection(const char* category, const char* from, const char* to) {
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
        std::printf("%d\t%.*s\n", c, static_cast<int>(category.name.size()), category.name.data());
        for (int u = 0; u < category.UnitCount(); ++u) {
            const std::string_view from = category.fromTexts[static_cast<std::size_t>(u)];
            const std::string_view to = category.toTexts[static_cast<std::size_t>(u)];
            std::printf("\t%d\t%.*s\t%.*s\n", u, static_cast<int>(from.size()), from.data(),
                        static_cast<int>(to.size()), to.data());
        }
    }
    return kExitConverted;
}

int ShowFactor(const Selection& s) {
    const Cell cell = FindCell(s.category, s.from, s.to);
    switch (cell.kind) {
        case Cell::Kind::None:
            std::puts("none");
            break;
        case Cell::Kind::Identity:
            std::puts("identity");
            break;
        case Cell::Kind::Formula:
            std::puts("formula");
            break;
        case Cell::Kind::Factor:
            // The C locale is in force: the program never calls setlocale.
            std::printf("%La\t%.21Lg\n", cell.factor, cell.factor);
            break;
    }
    return kExitConverted;
}

int ConvertOnce(const Selection& s, std::string_view text) {
    try {
        const ConvertOutcome outcome = ConvertText(s.category, s.from, s.to, text);
        switch (outcome.kind) {
            case ConvertOutcome::Kind::Converted:
                std::printf("%s\n", outcome.text.c_str());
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

int Run(int argc, char** argv) {
    std::vector<const char*> args(argv + 1, argv + argc);
    ReadDecimalSeparatorFromLocale();

    for (std::size_t i = 0; i < args.size(); ++i) {
        if (std::strcmp(args[i], "--separator") != 0) continue;
        if (i + 1 >= args.size()) return UsageError("--separator needs a character");
        if (!IsUsableSeparator(args[i + 1])) return UsageError("the separator must be one character other than a digit, sign, e, E or blank");
        SetDecimalSeparator(args[i + 1][0]);
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        break;
    }

    if (args.empty()) return UsageError("missing arguments");
    const std::string_view first = args[0];
    if (first == "--help" && args.size() == 1) {
        std::printf("%s\n%s", kUsage, kHelp);
        return kExitConverted;
    }
    if (first == "--version" && args.size() == 1) {
        std::printf("quantivo-convert %s\n", QUANTIVO_VERSION);
        return kExitConverted;
    }
    if (first == "--list" && args.size() == 1) return ListCatalogue();
    if (first == "--batch" && args.size() == 1) return cli::RunBatchOnStandardStreams();
    if (first == "--factor" && args.size() == 4) {
        const std::optional<Selection> selection = FindSelection(args[1], args[2], args[3]);
        if (!selection) return UsageError("unknown category or unit");
        return ShowFactor(*selection);
    }
    if (first == "--") {
        args.erase(args.begin());  // ends the options, as usual
    } else if (first.starts_with("--")) {
        return UsageError("unknown option");
    }
    if (args.size() != 4) return UsageError("expected CATEGORY FROM TO TEXT");
    const std::optional<Selection> selection = FindSelection(args[0], args[1], args[2]);
    if (!selection) return UsageError("unknown category or unit");
    return ConvertOnce(*selection, args[3]);
}

}  // namespace

int main(int argc, char** argv) { return Run(argc, argv); }
