#pragma once

#include <chrono>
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

// The accessibility bus that the X display advertises on its root window,
// once checked: none advertised; one refused, being no address of the form
// an accessibility bus publishes or a bus that does not answer in time; or
// one to use, its address written anew for libdbus.
struct DisplayAccessibilityBus {
    enum class Found { None, Refused, Usable };
    Found found = Found::None;
    std::string address;  // when Usable
};

// Checks the root window's property, `property` (empty when there is
// none): its address and then, within `patience`, the bus's answer.
DisplayAccessibilityBus CheckDisplayAccessibilityBus(std::string_view property, std::chrono::milliseconds patience);

// The variables to set before the application starts (empty ones stay as
// they are), and the connection to open for Qt's accessibility bridge
// before it asks for one. Without a session bus libdbus would launch one
// (dbus-launch --autolaunch) for the bridge, and that bus would outlive
// the program: it gets an address that starts nothing instead. The one
// way to assistive technology left then is an accessibility bus that the
// X display advertises (for a program run as another user, such as root);
// the bridge is pointed at it directly. Beside a session bus the bridge
// finds its bus through the session bus and reads the display's property
// too, unchecked. So wherever the display advertises a bus, the bridge's
// connection is opened beforehand, to the checked address or, when it was
// refused, to one that reaches nothing; the bridge then takes that one.
struct BusVariables {
    std::string sessionBusAddress;        // DBUS_SESSION_BUS_ADDRESS
    std::string accessibilityBusAddress;  // AT_SPI_BUS_ADDRESS
    std::string bridgeConnection;         // the address to open for the bridge, or empty for none
};
BusVariables PlanBuses(SessionBus found, const DisplayAccessibilityBus& onDisplay);

// Finds the buses and sets the variables, before the application object
// is made, from the environment and the command line (`argc`, `argv`), which
// may name the display. An AT_SPI_BUS_ADDRESS that the user set stays as
// it is, and the display is not asked then. Returns the address of the
// connection to open for the bridge once the application object exists
// (OpenAccessibilityBridgeConnection), or empty for none.
std::string SetUpBuses(int argc, const char* const* argv);

}  // namespace quantivo
