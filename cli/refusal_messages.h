#pragma once

#include <string>
#include <string_view>

// What the converter says of a NUMBER it refuses, in terms of its command
// line (the window's warnings send the user to the control panel instead).
namespace quantivo::cli {

// "'1,5' is not a number here: the decimal separator is '.' (see
// --separator)"; for a number of the right form beyond the extended range
// (1e4999, or 1e4931 kPa, which is 1e4934 Pa), that it is out of range.
std::string BadNumberMessage(std::string_view number, char separator);

// "NUMBER is empty: give a number such as 2.5 (the decimal separator is
// '.', see --separator)"
std::string EmptyNumberMessage(char separator);

}  // namespace quantivo::cli
