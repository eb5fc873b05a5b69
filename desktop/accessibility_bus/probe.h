#pragma once

#include <chrono>

#include "desktop/accessibility_bus/address.h"

namespace quantivo {

// How long the start-up waits for an accessibility bus that the display
// advertises. A bus that runs answers the whole handshake below in about a
// millisecond, a loaded machine in some tens; a quarter of a second leaves
// room for that and is still a pause no one notices, once, at start-up,
// and only when the bus does not answer at all.
inline constexpr std::chrono::milliseconds kAccessibilityBusPatience{250};

// Whether a bus listens at `address` and answers, within `patience` in
// all, each step of the start of a connection as libdbus makes it for
// Qt's accessibility bridge: the connection itself, the EXTERNAL
// authentication (the server's GUID the one in the address, where it
// names one), the offer to pass file descriptors, and the Hello that
// registers the connection on the bus. libdbus waits for those without a
// limit, so a bus that accepted and never answered would hold the
// program before its first window forever.
bool AccessibilityBusAnswers(const AccessibilityBusAddress& address, std::chrono::milliseconds patience);

}  // namespace quantivo
