// quantivo-convert: the converter's engine for scripts and terminals.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/batch/standard_batch.h"
#include "cli/catalogue_listing.h"
#include "cli/completion.h"
#include "cli/exit_status.h"
#include "cli/help_text.h"
#include "cli/io/out_of_memory.h"
#include "cli/io/standard_output.h"
#include "cli/json_output.h"
#include "cli/refusal_messages.h"
#include "cli/selection.h"
#include "cli/text/shell_quote.h"
#include "cli/unit_lookup.h"
#include "number/decimal_separator.h"
#include "number/errors.h"
#include "units/cell.h"
#include "units/convert.h"
#include "units/names/resolution.h"

namespace {

using namespace quantivo;
using namespace quantivo::cli;

// With --json, wrong usage also answers on standard output, as one
// document beside the usual message.
bool jsonWanted = false;

int UsageError(std::string_view problem) {
    std::fprintf(stderr, "quantivo-convert: %.*s\nTry 'quantivo-convert --help' for more information.\n",
                 static_cast<int>(problem.size()), problem.data());
    if (jsonWanted) Print(UsageErrorJson(problem, kExitUsage) + "\n");
    return kExitUsage;
}

// --json among the options, for a command line that could not be read in
// whole.
bool AsksForJson(const std::vector<std::string_view>& args) {
    for (const std::string_view arg : args) {
        if (arg == "--") return false;
        if (arg == "--json") return true;
    }
    return false;
}

// The operands a mode takes, or the message that says what is missing or
// left over.
std::string CheckOperandCount(const Arguments& arguments) {
    struct Range {
        std::size_t least, most;
        const char* expected;
    };
    const Range range = arguments.mode == Mode::Convert  ? Range{3, 4, "[CATEGORY] FROM TO NUMBER"}
                        : arguments.mode == Mode::Factor ? Range{2, 3, "[CATEGORY] FROM TO after --factor"}
                        : arguments.mode == Mode::List   ? Range{0, 1, "at most a CATEGORY after --list"}
                                                         : Range{0, 0, "no operand"};
    const std::vector<std::string_view>& operands = arguments.operands;
    if (operands.size() > range.most) {
        return "extra operand " + ShellQuoted(operands[range.most]) + " (expected " + range.expected + ")";
    }
    if (operands.size() >= range.least) return "";
    if (operands.empty()) return std::string("missing operand (expected ") + range.expected + ")";
    return "missing operand after " + ShellQuoted(operands.back()) + " (expected " + range.expected + ")";
}

int ListCatalogue(const Arguments& arguments) {
    std::optional<int> category;
    if (!arguments.operands.empty()) {
        const std::string_view text = arguments.operands[0];
        category = ParseIndex(text);
        if (!category) category = FindCategoryName(text);
        if (!category) return UsageError(UnknownCategory(text));
        if (!IsIndexIn(*category, kCategoryCount)) {
            return UsageError(CategoryIndexOutside(text));
        }
    }
    if (arguments.json) {
        Print(CatalogueJson(category) + "\n");
    } else {
        PrintCatalogue(category);
    }
    return kExitConverted;
}

// A pair typed with prefixes also shows the power of ten that the product
// is moved by: "decimal" for a unit into itself with another prefix.
int ShowFactor(const Selection& s, bool json) {
    const Cell cell = FindCell(s.category, s.from, s.to);
    if (json) {
        Print(FactorJson(s, cell) + "\n");
        return kExitConverted;
    }
    const int shift = s.shifts.from - s.shifts.to;
    const std::string power = shift == 0 ? "" : "\t1e" + std::to_string(shift);
    switch (cell.kind) {
        case Cell::Kind::None:
            Print("none\n");
            break;
        case Cell::Kind::Identity:
            Print(shift == 0 ? "identity\n" : "decimal" + power + "\n");
            break;
        case Cell::Kind::Formula:
            Print("formula\n");
            break;
        case Cell::Kind::Factor:
            // The C locale is in force: the program never calls setlocale.
            PrintFormatted("%La\t%.21Lg%s\n", cell.factor, cell.factor, power.c_str());
            break;
    }
    return kExitConverted;
}

struct Answer {
    std::string_view status;  // as a batch answers
    int exitStatus;
    std::string text;         // the result, or the refusal's message
};

// The refusals' messages speak of the command line; the window keeps its
// own texts.
Answer Convert(const Selection& s, std::string_view number) {
    ConvertOutcome outcome = ConvertText(s.category, s.from, s.to, s.shifts, number);
    switch (outcome.status) {
        case ConvertStatus::Converted:
            return {"Converted", kExitConverted, std::move(outcome.text)};
        case ConvertStatus::EmptyText:
            return {"EmptyText", kExitRefused, EmptyNumberMessage(DecimalSeparator())};
        case ConvertStatus::BadNumber:
            return {"BadNumber", kExitRefused, BadNumberMessage(number, DecimalSeparator())};
        case ConvertStatus::Overflow:
            return {"EOverflow", kExitOverflow, std::string(kOverflowMessage) + "."};
        case ConvertStatus::NoCell:
            break;
    }
    return {"NoCell", kExitRefused, "no conversion between these units"};
}

int ConvertOnce(const Selection& s, std::string_view number, bool json) {
    const Answer answer = Convert(s, number);
    const bool converted = answer.exitStatus == kExitConverted;
    if (json) {
        Print(ConversionJson(s, number, answer.status, answer.exitStatus,
                             converted ? std::optional<std::string_view>(answer.text) : std::nullopt, answer.text) +
              "\n");
    } else if (converted) {
        Print(answer.text + "\n");
    } else {
        // The number's own messages name it already.
        const bool namesNumber = answer.status == "BadNumber" || answer.status == "EmptyText";
        std::fprintf(stderr, "quantivo-convert: %s%s\n", namesNumber ? "" : (ShellQuoted(number) + ": ").c_str(),
                     answer.text.c_str());
    }
    return answer.exitStatus;
}

int Run(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--complete") {
        PrintCompletions(std::span(args).subspan(1));
        return kExitConverted;
    }
    ReadDecimalSeparatorFromLocale();
    const ParsedArguments parsed = ParseArguments(args);
    jsonWanted = parsed.error.empty() ? parsed.arguments.json : AsksForJson(args);
    if (!parsed.error.empty()) return UsageError(parsed.error);
    const Arguments& arguments = parsed.arguments;
    if (arguments.separator) SetDecimalSeparator(*arguments.separator);
    if (const std::string problem = CheckOperandCount(arguments); !problem.empty()) return UsageError(problem);

    std::span<const std::string_view> operands = arguments.operands;
    switch (arguments.mode) {
        case Mode::Help:
            Print(kHelpText);
            return kExitConverted;
        case Mode::Version:
            PrintFormatted(kVersionFormat, QUANTIVO_VERSION);
            return kExitConverted;
        case Mode::List:
            return ListCatalogue(arguments);
        case Mode::Batch:
            LetAllocationsFail();  // it answers a line too long for memory itself
            return RunBatchOnStandardStreams(arguments.json);
        case Mode::Factor:
        case Mode::Convert:
            break;
    }
    const bool converting = arguments.mode == Mode::Convert;
    const SelectionResult selection = converting ? ResolveConversion(operands) : ResolveSelection(operands);
    if (!selection.selection) return UsageError(selection.error);
    if (!converting) return ShowFactor(*selection.selection, arguments.json);
    return ConvertOnce(*selection.selection, operands.back(), arguments.json);
}

}  // namespace

// The ending signals' handlers come with the first write that needs them
// (see EndSignalsAtLineEnds): a single answer needs none.
int main(int argc, char** argv) {
    EndProgramWhenMemoryRunsOut();
    return FinishOutput(Run(argc, argv));
}
