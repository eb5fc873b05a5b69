#include "cli/arguments.h"

#include <algorithm>
#include <array>

#include "cli/text/shell_quote.h"
#include "number/decimal_separator.h"

namespace quantivo::cli {
namespace {

struct ModeOption {
    std::string_view name;
    Mode mode;
};

constexpr std::array<ModeOption, 5> kModeOptions = {{
    {"batch", Mode::Batch},
    {"list", Mode::List},
    {"factor", Mode::Factor},
    {"help", Mode::Help},
    {"version", Mode::Version},
}};

class Parser {
public:
    explicit Parser(const std::vector<std::string_view>& args) : args_(args) {}

    ParsedArguments Parse() {
        bool optionsEnded = false;
        for (next_ = 0; next_ < args_.size() && result_.error.empty();) {
            const std::string_view arg = args_[next_++];
            if (optionsEnded) {
                result_.arguments.operands.push_back(arg);
            } else if (arg == "--") {
                optionsEnded = true;
            } else if (arg.starts_with("--")) {
                LongOption(arg);
            } else if (arg == "-h") {
                SetMode(Mode::Help, arg);
            } else if (arg == "-V") {
                SetMode(Mode::Version, arg);
            } else {
                result_.arguments.operands.push_back(arg);
            }
        }
        return std::move(result_);
    }

private:
    static bool IsInformational(Mode mode) { return mode == Mode::Help || mode == Mode::Version; }

    void LongOption(std::string_view arg) {
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(2, equals == std::string_view::npos ? arg.npos : equals - 2);
        const std::optional<std::string_view> value =
            equals == std::string_view::npos ? std::nullopt : std::optional(arg.substr(equals + 1));
        if (name == "separator") {
            Separator(value);
            return;
        }
        const auto mode = std::find_if(kModeOptions.begin(), kModeOptions.end(),
                                       [&](const ModeOption& option) { return option.name == name; });
        if (mode == kModeOptions.end() && name != "json") {
            Fail("unrecognized option " + ShellQuoted(arg));
        } else if (value) {
            Fail("option " + ShellQuoted("--" + std::string(name)) + " doesn't allow an argument");
        } else if (mode == kModeOptions.end()) {
            result_.arguments.json = true;
        } else {
            SetMode(mode->mode, arg);
        }
    }

    void Separator(std::optional<std::string_view> value) {
        if (!value) {
            if (next_ == args_.size()) {
                Fail("option '--separator' requires an argument");
                return;
            }
            value = args_[next_++];
        }
        if (!IsUsableSeparator(*value)) {
            Fail("invalid separator " + ShellQuoted(*value) +
                 ": it must be one character other than a digit, sign, e, E or blank");
            return;
        }
        result_.arguments.separator = (*value)[0];
    }

    void SetMode(Mode mode, std::string_view arg) {
        Mode& current = result_.arguments.mode;
        if (IsInformational(current) && !IsInformational(mode)) return;
        if (current != Mode::Convert && current != mode && !IsInformational(mode)) {
            Fail(ShellQuoted(modeArg_) + " and " + ShellQuoted(arg) + " cannot be combined");
            return;
        }
        current = mode;
        modeArg_ = arg;
    }

    void Fail(std::string message) { result_.error = std::move(message); }

    const std::vector<std::string_view>& args_;
    std::size_t next_ = 0;
    ParsedArguments result_;
    std::string_view modeArg_;
};

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string_view>& args) { return Parser(args).Parse(); }

}  // namespace quantivo::cli
