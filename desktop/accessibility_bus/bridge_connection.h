#pragma once

#include <functional>

#include "desktop/accessibility_bus/bus_plan.h"

namespace quantivo {

// Starts Qt's AT-SPI bridge on the accessibility bus that `setUp` leads
// to (ChooseBridgeBus), before the first window is made and once the
// application object exists. The session's accessibility bus is asked for
// on the session bus, within kAccessibilityBusPatience, and the display's
// property is read once and checked only without one. The bridge's
// connection is opened before the bridge asks for it, and the bridge then
// takes it as it is, connected or failed, and opens none of its own. A bus
// that answered the check could still take this connection and never
// answer it, or never take it, and libdbus would wait for ever with the
// window not yet shown: once the patience has passed, the sockets that the
// connection opened are shut down and a connect() still waiting is
// interrupted, which makes libdbus give up at once. Qt 6.4's bridge, given
// its bus in AT_SPI_BUS_ADDRESS, connects but misses its own signal to
// start; it is started here, its registration with the bus's registry
// held to the same patience. `onBridgeMade` runs once the bridge exists,
// and again once it has been started here, so that the program can put
// its own handling of the bridge's objects in front of them.
void StartAccessibilityBridge(const BusSetUp& setUp, const std::function<void()>& onBridgeMade);

}  // namespace quantivo
