#include "app/session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "app/display_accessibility_bus.h"

namespace quantivo {

namespace {

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

SessionBus FindSessionBus(const char* address, const char* runtimeDirectory) {
    if (IsSet(address)) return SessionBus::Given;
    if (!IsSet(runtimeDirectory)) return SessionBus::None;
    const std::string socket = std::string(runtimeDirectory) + "/bus";
    struct stat status {};
    if (stat(socket.c_str(), &status) != 0) return SessionBus::None;
    return S_ISSOCK(status.st_mode) && status.st_uid == getuid() ? SessionBus::InRuntimeDirectory : SessionBus::None;
}

BusVariables PlanBuses(SessionBus found, std::string_view accessibilityBusOnDisplay) {
    if (found != SessionBus::None) return {};
    // An address of no transport: libdbus refuses it at once, where an
    // unset one would make it autolaunch a bus.
    return {"disabled:", std::string(accessibilityBusOnDisplay)};
}

void StartNoSessionBus() {
    const SessionBus found = FindSessionBus(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"));
    if (found != SessionBus::None) return;
    const BusVariables variables =
        PlanBuses(found, IsSet(std::getenv("AT_SPI_BUS_ADDRESS")) ? std::string() : AccessibilityBusOnDisplay());
    if (!variables.sessionBusAddress.empty()) setenv("DBUS_SESSION_BUS_ADDRESS", variables.sessionBusAddress.c_str(), 1);
    if (!variables.accessibilityBusAddress.empty()) setenv("AT_SPI_BUS_ADDRESS", variables.accessibilityBusAddress.c_str(), 1);
}

}  // namespace quantivo
