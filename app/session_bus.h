#pragma once

#include <string>
#include <string_view>

namespace quantivo {

// Where the desktop's session bus is, found as libdbus finds it: the
// address in DBUS_SESSION_BUS_ADDRESS, else the user's bus socket
// $XDG_RUNTIME_DIR/bus (a socket owned by this user), else none.
enum class SessionBus { Given, InRuntimeDirectory, None };

// `address` and `runtimeDirectory` are the two variables' values, null
// when unset; an empty value counts as unset, as for libdbus.
SessionBus FindSessionBus(const char* address, const char* runtimeDirectory);

// The variables to set before the application starts; empty ones stay
// as they are. Without a session bus libdbus would launch one (dbus-launch
// --autolaunch) for Qt's accessibility bridge, and that bus would outlive
// the program: it gets an address that starts nothing instead. The one
// way to assistive technology left then is an accessibility bus that the
// X display advertises (for a program run as another user, such as root);
// the bridge is pointed at it directly.
struct BusVariables {
    std::string sessionBusAddress;        // DBUS_SESSION_BUS_ADDRESS
    std::string accessibilityBusAddress;  // AT_SPI_BUS_ADDRESS
};
BusVariables PlanBuses(SessionBus found, std::string_view accessibilityBusOnDisplay);

// Finds the buses and sets the variables, before the application object
// is made.
void StartNoSessionBus();

}  // namespace quantivo
