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

// What the start-up has found before the application object exists. Without
// a session bus libdbus would launch one (dbus-launch --autolaunch) for the
// bridge, and that bus would outlive the program: DBUS_SESSION_BUS_ADDRESS
// gets an address that starts nothing instead.
struct BusSetUp {
    bool sessionBus = false;            // a session bus found, or given by the user
    bool userAccessibilityBus = false;  // AT_SPI_BUS_ADDRESS set by the user, used as it is
    std::string display;                // the display named on the command line, or empty for DISPLAY's
};

// Finds the buses and sets the variables, before the application object
// is made, from the environment and the command line (`argc`, `argv`), which
// may name the display (Qt takes that option out of them). libdbus also
// stops aborting the program when a server's answers lead it into one of
// its checks (a bus that fails the Hello of a connection that libdbus then
// drops): a variable the user has set for that stays as it is.
BusSetUp SetUpBuses(int argc, const char* const* argv);

// Where Qt's AT-SPI bridge is to find its accessibility bus. Qt 6.4's
// bridge takes AT_SPI_BUS_ADDRESS before anything else; without it, beside
// a session bus, it reads the display's property itself, unchecked and
// after the start-up has read it, so that a value set in between would
// reach libdbus. So the bridge is given the session's own accessibility
// bus (org.a11y.Bus), else the display's once checked, in that variable;
// with neither, beside a session bus, its own reading of the property is
// met by a connection that reaches nothing (`holdOffDisplay`), which is
// dropped once the bridge has started, so that an accessibility bus that
// the session starts later is still found. A refused property never takes
// the session's bus away.
struct BridgeBus {
    std::string address;  // for AT_SPI_BUS_ADDRESS and the bridge's connection, or empty for none
    bool holdOffDisplay = false;
};
BridgeBus ChooseBridgeBus(bool sessionBus, std::string_view sessionsAccessibilityBus,
                          const DisplayAccessibilityBus& onDisplay);

}  // namespace quantivo
