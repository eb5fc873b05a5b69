#pragma once

namespace quantivo {

// Where the desktop's session bus is, found as libdbus finds it: the
// address in DBUS_SESSION_BUS_ADDRESS, else the user's bus socket
// $XDG_RUNTIME_DIR/bus (a socket owned by this user), else none.
enum class SessionBus { Given, InRuntimeDirectory, None };

// `address` and `runtimeDirectory` are the two variables' values, null
// when unset; an empty value counts as unset, as for libdbus.
SessionBus FindSessionBus(const char* address, const char* runtimeDirectory);

// Before the application object is made. Without a session bus libdbus
// would launch one (dbus-launch --autolaunch) for the accessibility
// bridge, and that bus would outlive the program; with no bus there is no
// assistive technology to talk to either, so this makes libdbus start none.
void StartNoSessionBus();

}  // namespace quantivo
