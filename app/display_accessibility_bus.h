#pragma once

#include <string>

namespace quantivo {

// The address of the accessibility bus that the X display named by
// DISPLAY advertises on its root window (the AT_SPI_BUS property), or
// empty without a display or without one advertised.
std::string AccessibilityBusOnDisplay();

}  // namespace quantivo
