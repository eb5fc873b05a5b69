#include "desktop/accessibility_bus/bus_plan.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "desktop/accessibility_bus/address.h"
#include "desktop/accessibility_bus/probe.h"
#include "desktop/x11/display_accessibility_bus.h"

namespace quantivo {

namespace {

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

constexpr const char* kNoBus = "disabled:";

}  // namespace

SessionBus FindSessionBus(const char* address, const char* runtimeDirectory) {
    if (IsSet(address)) return SessionBus::Given;
    if (!IsSet(runtimeDirectory)) return SessionBus::None;
    const std::string socket = std::string(runtimeDirectory) + "/bus";
    struct stat status {};
    if (stat(socket.c_str(), &status) != 0) return SessionBus::None;
    return S_ISSOCK(status.st_mode) && status.st_uid == getuid() ? SessionBus::InRuntimeDirectory : SessionBus::None;
}

DisplayAccessibilityBus CheckDisplayAccessibilityBus(std::string_view property, std::chrono::milliseconds patience) {
    if (property.empty()) return {};
    const std::optional<AccessibilityBusAddress> address = ReadAccessibilityBusAddress(property);
    if (!address || !AccessibilityBusAnswers(*address, patience)) return {DisplayAccessibilityBus::Found::Refused, {}};
    return {DisplayAccessibilityBus::Found::Usable, WriteAccessibilityBusAddress(*address)};
}

BusVariables PlanBuses(SessionBus found, const DisplayAccessibilityBus& onDisplay) {
    BusVariables variables;
    switch (onDisplay.found) {
        case DisplayAccessibilityBus::Found::None:
            break;
        case DisplayAccessibilityBus::Found::Refused:
            variables.bridgeConnection = kNoBus;
            break;
        case DisplayAccessibilityBus::Found::Usable:
            variables.bridgeConnection = onDisplay.address;
            break;
    }
    if (found == SessionBus::None) {
        // An address of no transport: libdbus refuses it at once, where an
        // unset one would make it autolaunch a bus.
        variables.sessionBusAddress = kNoBus;
        // Without a session bus the bridge looks for its bus in this
        // variable alone. Beside one the variable stays unset: the bridge
        // would take its bus from it and look no further, and Qt 6.4's
        // bridge, so pointed, connects but never starts; it finds the
        // connection opened for it instead.
        variables.accessibilityBusAddress = variables.bridgeConnection;
    }
    return variables;
}

std::string SetUpBuses(int argc, const char* const* argv) {
    const SessionBus found = FindSessionBus(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"));
    const DisplayAccessibilityBus onDisplay =
        IsSet(std::getenv("AT_SPI_BUS_ADDRESS"))
            ? DisplayAccessibilityBus{}
            : CheckDisplayAccessibilityBus(AccessibilityBusOnDisplay(DisplayInArguments(argc, argv)),
                                           kAccessibilityBusPatience);
    const BusVariables variables = PlanBuses(found, onDisplay);
    if (!variables.sessionBusAddress.empty()) setenv("DBUS_SESSION_BUS_ADDRESS", variables.sessionBusAddress.c_str(), 1);
    if (!variables.accessibilityBusAddress.empty()) setenv("AT_SPI_BUS_ADDRESS", variables.accessibilityBusAddress.c_str(), 1);
    return variables.bridgeConnection;
}

}  // namespace quantivo
