#include "cli/refusal_messages.h"

#include "cli/text/shell_quote.h"
#include "number/number.h"

namespace quantivo::cli {

std::string BadNumberMessage(std::string_view number, char separator) {
    const std::string quoted = ShellQuoted(number);
    if (NumberText parsed; ParseNumberText(number, separator, parsed)) {
        return quoted + " is out of range here: numbers reach about 1.19e4932 (of the catalogue's unit)";
    }
    return quoted + " is not a number here: the decimal separator is '" + separator + "' (see --separator)";
}

std::string EmptyNumberMessage(char separator) {
    return std::string("NUMBER is empty: give a number such as 2") + separator + "5 (the decimal separator is '" +
           separator + "', see --separator)";
}

}  // namespace quantivo::cli
