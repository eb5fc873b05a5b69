#pragma once

#include <string>

namespace quantivo {

// The X display that Qt's xcb platform connects to: the one named by the
// last -display (or --display) of the command line, read as Qt reads it;
// null without one, for DISPLAY's.
const char* DisplayInArguments(int argc, const char* const* argv);

// The address of the accessibility bus that the X display `display`
// (DISPLAY's when null or empty) advertises on its root window (the AT_SPI_BUS
// property), or empty without a display or without one advertised.
std::string AccessibilityBusOnDisplay(const char* display);

}  // namespace quantivo
