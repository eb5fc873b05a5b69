#include "verify/checker.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>

#include "number/decimal_separator.h"
#include "number/errors.h"
#include "number/number.h"
#include "units/catalogue.h"
#include "units/convert.h"
#include "units/factor_table.h"
#include "verify/convert_model.h"
#include "verify/format_model.h"
#include "verify/read_model.h"
#include "verify/x87_state.h"

namespace quantivo::verify {

std::string Printable(std::string_view text) {
    auto escape = [](std::string_view part) {
        std::string out;
        for (char c : part) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 32 && byte < 127 && c != '\\') {
                out += c;
            } else {
                char code[8];
                std::snprintf(code, sizeof code, "\\x%02X", byte);
                out += code;
            }
        }
        return out;
    };
    if (text.size() <= 120) return "\"" + escape(text) + "\"";
    return "\"" + escape(text.substr(0, 50)) + "\"...(" + std::to_string(text.size()) + " chars)...\"" +
           escape(text.substr(text.size() - 50)) + "\"";
}

void Checker::Mismatch(const std::string& what) {
    ++tally_->mismatches;
    if (tally_->mismatches <= reportsPerClass_) std::printf("  MISMATCH [%s] %s\n", tally_->name.c_str(), what.c_str());
}

namespace {

std::string Sep(char separator) { return std::string("sep '") + separator + "'"; }

std::string DescribeRead(const std::optional<Encoding>& result) { return result ? Describe(*result) : "refused"; }

const char* KindName(ModelOutcome::Kind kind) {
    switch (kind) {
        case ModelOutcome::Kind::EmptyText: return "EmptyText";
        case ModelOutcome::Kind::BadNumber: return "BadNumber";
        case ModelOutcome::Kind::NoCell: return "NoCell";
        case ModelOutcome::Kind::Converted: return "Converted";
        case ModelOutcome::Kind::Overflow: return "EOverflow";
    }
    return "?";
}

ModelOutcome EngineConvert(int category, int from, int to, std::string_view text) {
    const ConvertOutcome outcome = ConvertText(category, from, to, text);
    switch (outcome.status) {
        case ConvertStatus::EmptyText: return {ModelOutcome::Kind::EmptyText, outcome.text};
        case ConvertStatus::BadNumber: return {ModelOutcome::Kind::BadNumber, outcome.text};
        case ConvertStatus::NoCell: return {ModelOutcome::Kind::NoCell, outcome.text};
        case ConvertStatus::Converted: return {ModelOutcome::Kind::Converted, outcome.text};
        case ConvertStatus::Overflow: return {ModelOutcome::Kind::Overflow, kOverflowMessage};
    }
    return {ModelOutcome::Kind::NoCell, "unknown outcome"};
}

// The cell as the model takes it: indices checked against the catalogue's
// unit counts, the diagonal, the temperature category, else the factor.
ModelCell CellFor(int category, int from, int to, bool& missingTable) {
    ModelCell cell;
    missingTable = false;
    if (category < 0 || category >= kCategoryCount) return cell;
    const int units = Categories()[static_cast<std::size_t>(category)].UnitCount();
    if (from < 0 || from >= units || to < 0 || to >= units) return cell;
    if (from == to) {
        cell.kind = ModelCell::Kind::Identity;
    } else if (category == TemperatureCategory()) {
        cell.kind = ModelCell::Kind::Temperature;
        cell.from = from;
        cell.to = to;
    } else if (const FactorTable* table = Categories()[static_cast<std::size_t>(category)].factors) {
        cell.kind = ModelCell::Kind::Factor;
        cell.factor = table->FactorAt(from, to);
    } else {
        missingTable = true;
    }
    return cell;
}

}  // namespace

void Checker::CheckRead(std::string_view text, char separator, unsigned short callerControl, bool pendingFlags,
                        bool checkMessage) {
    ++tally_->cases;
    SetDecimalSeparator(separator);
    SetX87ControlWord(callerControl);
    // As the unit keeps it: a reserved bit may read back differently.
    const unsigned short controlBefore = X87ControlWord();
    if (pendingFlags) RaiseX87Flags();
    const std::optional<long double> engine = TryReadNumber(text);
    const unsigned short controlAfter = X87ControlWord();
    const unsigned short statusAfter = X87StatusWord();
    SetX87ControlWord(kX87Default);

    const std::optional<Extended> model = ModelReadNumber(text, separator);
    const std::optional<Encoding> engineBits = engine ? std::optional<Encoding>(EncodingOf(*engine)) : std::nullopt;
    const std::optional<Encoding> modelBits = model ? std::optional<Encoding>(Encode(*model)) : std::nullopt;
    const std::string what =
        "read " + Printable(text) + " " + Sep(separator) + (pendingFlags ? " (flags pending)" : "");
    if (engineBits != modelBits)
        Mismatch(what + ": engine " + DescribeRead(engineBits) + ", model " + DescribeRead(modelBits));
    char words[96];
    if (controlAfter != controlBefore || (statusAfter & kX87ExceptionFlags) != 0) {
        std::snprintf(words, sizeof words, ": caller control %04X, after it control %04X status %04X", controlBefore,
                      controlAfter, statusAfter);
        Mismatch(what + words);
    }
    if (model && checkMessage) {
        // The throwing form reads the same value.
        std::optional<Encoding> thrownForm;
        try {
            thrownForm = EncodingOf(ReadNumber(text));
        } catch (const std::exception&) {
        }
        SetX87ControlWord(kX87Default);
        if (thrownForm != modelBits) Mismatch(what + ": ReadNumber gives " + DescribeRead(thrownForm));
    }
    if (!model && checkMessage) {
        std::string expected = "'" + std::string(text) + "' is not a valid floating point value";
        // what() is a C string: a NUL in the text ends the message there.
        expected.resize(std::min(expected.size(), expected.find('\0')));
        std::string got = "no failure";
        try {
            ReadNumber(text);
        } catch (const EConvertError& error) {
            got = error.what();
        } catch (const std::exception& error) {
            got = std::string("another failure: ") + error.what();
        }
        SetX87ControlWord(kX87Default);
        if (got != expected) Mismatch(what + ": refusal message " + Printable(got));
    }
}

void Checker::CheckFormats(const Encoding& encoding, int precision, char separator) {
    ++tally_->cases;
    SetDecimalSeparator(separator);
    const long double value = LongDoubleOf(encoding);
    const std::string engineExponent = FormatExponent(value, precision);
    const std::string engineGeneral = FormatGeneral(value, precision);
    SetX87ControlWord(kX87Default);
    const Operand operand = Decode(encoding);
    std::string modelExponent, modelGeneral;
    try {
        modelExponent = ModelFormatExponent(operand, precision, separator);
        modelGeneral = ModelFormatGeneral(operand, precision, separator);
    } catch (const std::exception& error) {
        Mismatch("format " + Describe(encoding) + ": the model failed: " + error.what());
        return;
    }
    const std::string what = "format " + Describe(encoding) + " P=" + std::to_string(precision) + " " + Sep(separator);
    if (engineExponent != modelExponent)
        Mismatch(what + " exponent: engine " + engineExponent + ", model " + modelExponent);
    if (engineGeneral != modelGeneral) Mismatch(what + " general: engine " + engineGeneral + ", model " + modelGeneral);
}

void Checker::CheckConvert(int category, int from, int to, std::string_view text, char separator) {
    ++tally_->cases;
    SetDecimalSeparator(separator);
    const ModelOutcome engine = EngineConvert(category, from, to, text);
    SetX87ControlWord(kX87Default);
    bool missingTable = false;
    const ModelCell cell = CellFor(category, from, to, missingTable);
    const std::string what = "convert (" + std::to_string(category) + "," + std::to_string(from) + "," +
                             std::to_string(to) + ") " + Printable(text) + " " + Sep(separator);
    if (missingTable) {
        Mismatch(what + ": the category has no factor table");
        return;
    }
    ModelOutcome model{ModelOutcome::Kind::NoCell, {}};
    try {
        model = ModelConvertText(cell, text, separator);
    } catch (const std::exception& error) {
        Mismatch(what + ": the model failed: " + error.what());
        return;
    }
    if (model.kind == ModelOutcome::Kind::Overflow) model.text = "Floating point overflow";
    if (engine.kind != model.kind || engine.text != model.text)
        Mismatch(what + ": engine " + KindName(engine.kind) + " " + Printable(engine.text) + ", model " +
                 KindName(model.kind) + " " + Printable(model.text));
}

int TemperatureCategory() {
    static const int index = [] {
        const auto categories = Categories();
        for (std::size_t c = 0; c < categories.size(); ++c) {
            if (categories[c].name == "Temperature") return static_cast<int>(c);
        }
        std::fprintf(stderr, "the catalogue has no Temperature category\n");
        std::abort();
    }();
    return index;
}

}  // namespace quantivo::verify
