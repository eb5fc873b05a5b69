#pragma once

// What --help and --version print.
namespace quantivo::cli {

inline constexpr const char* kHelpText =
    "Usage: quantivo-convert [OPTION]... [CATEGORY] FROM TO NUMBER\n"
    "  or:  quantivo-convert [OPTION]... --factor [CATEGORY] FROM TO\n"
    "  or:  quantivo-convert [OPTION]... --list [CATEGORY]\n"
    "  or:  quantivo-convert [OPTION]... --batch\n"
    "Convert NUMBER from the unit FROM into the unit TO.\n"
    "\n"
    "CATEGORY, FROM and TO are 0-based indices or names, as --list shows them:\n"
    "the catalogue's names and the aliases beside them (symbols such as m, ft,\n"
    "degC, kWh; spellings such as metre, meter, feet). Names ignore case, but\n"
    "symbols do not: mH is a millihenry, G a gauss and g a gram. SI prefixes go\n"
    "on the SI units and a few others (mm, kPa, nF, kcal, kilojoule), and the\n"
    "hectare (ha) and the tonne (t) are known; the catalogue's own names come\n"
    "first (cm, kW, min). Without a CATEGORY, FROM and TO must be names, and the\n"
    "category is the one they share; where they share several (minute, second),\n"
    "give it. NUMBER is read with the locale's decimal separator. The result is\n"
    "written as the window shows it: four significant digits in exponent form,\n"
    "temperatures with up to fifteen digits, a unit into itself as typed.\n"
    "\n"
    "  --batch          read CATEGORY<TAB>FROM<TAB>TO<TAB>NUMBER lines from\n"
    "                   standard input, by index or by name; write one line\n"
    "                   each: Converted<TAB>result, EmptyText, BadNumber,\n"
    "                   NoCell, EOverflow or Error<TAB>reason\n"
    "  --factor         show how the pair converts: identity, formula, none, or\n"
    "                   the factor as a hexadecimal float and to 21 digits\n"
    "  --list           list the categories, or CATEGORY, with the indices,\n"
    "                   names and aliases of their units, separated by tabs\n"
    "  --json           write a JSON document instead (with --batch, one JSON\n"
    "                   object per input line; on wrong usage, one with the\n"
    "                   message besides)\n"
    "  --separator=C    use C as the decimal separator instead of the locale's\n"
    "  -h, --help       display this help and exit\n"
    "  -V, --version    output version information and exit\n"
    "\n"
    "Options may also be written with their value as the next argument\n"
    "(--separator C); '--' ends the options.\n"
    "\n"
    "Examples:\n"
    "  quantivo-convert m ft 2                  6.562E+0\n"
    "  quantivo-convert degC degF 37            98.6\n"
    "  quantivo-convert Length metre feet 2     6.562E+0\n"
    "  quantivo-convert 22 0 1 37               98.6\n"
    "\n"
    "Exit status:\n"
    " 0  converted, or the listing, factor, help or version was written\n"
    " 1  the number was refused, or there is no conversion for the pair\n"
    " 2  wrong arguments: an unknown option, category or unit, an index outside\n"
    "    the catalogue, a wrong number of operands, an unusable separator\n"
    " 3  floating point overflow\n"
    " 4  reading the input or writing the output failed\n";

inline constexpr const char* kVersionFormat =
    "quantivo-convert (Quantivo) %s\n"
    "Copyright (c) 2026 The Quantivo authors\n"
    "License: MIT <https://opensource.org/licenses/MIT>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

}  // namespace quantivo::cli
