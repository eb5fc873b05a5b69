#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quantivo::cli {

// What the command line asks for, before any name is looked up.
enum class Mode { Convert, Batch, List, Factor, Help, Version };

struct Arguments {
    Mode mode = Mode::Convert;
    std::optional<char> separator;
    bool json = false;
    std::vector<std::string_view> operands;  // in order; options removed
};

// The command line read the GNU way: long options anywhere before `--`,
// with their value after `=` or in the next argument; -h and -V; every
// other argument, a negative number included, is an operand. --help and
// --version win over the other modes, the last of them counting. On wrong
// usage, `error` holds the message, naming the argument at fault.
struct ParsedArguments {
    Arguments arguments;
    std::string error;
};

ParsedArguments ParseArguments(const std::vector<std::string_view>& args);

}  // namespace quantivo::cli
