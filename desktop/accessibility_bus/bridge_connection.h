#pragma once

#include <chrono>
#include <string>

namespace quantivo {

// Opens Qt's connection to the accessibility bus at `address` under the
// name its AT-SPI bridge gives it, before the bridge asks for it: the
// bridge then takes this connection as it is, connected or failed, and
// opens none of its own. A bus that answered the start-up's probe could
// still take this connection and never answer it, or never take it, and
// libdbus would wait for ever with the window not yet shown: once
// `patience` has passed, the sockets that the connection opened are shut
// down and a connect() still waiting is interrupted, which makes libdbus
// give up at once. To be called once the application object exists and
// before the first window is made.
void OpenAccessibilityBridgeConnection(const std::string& address, std::chrono::milliseconds patience);

}  // namespace quantivo
