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

BridgeBus ChooseBridgeBus(bool sessionBus, std::string_view sessionsAccessibilityBus,
                          const DisplayAccessibilityBus& onDisplay) {
    if (!sessionsAccessibilityBus.empty()) return {std::string(sessionsAccessibilityBus), false};
    if (onDisplay.found == DisplayAccessibilityBus::Found::Usable) return {onDisplay.address, false};
    // Without a session bus, and without the variable, the bridge gives up
    // before it reads the property.
    return {{}, sessionBus};
}

BusSetUp SetUpBuses(int argc, const char* const* argv) {
    BusSetUp setUp;
    const SessionBus found = FindSessionBus(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"));
    setUp.sessionBus = found != SessionBus::None;
    // An address of no transport: libdbus refuses it at once, where an
    // unset one would make it autolaunch a bus.
    if (!setUp.sessionBus) setenv("DBUS_SESSION_BUS_ADDRESS", kNoBus, 1);
    setUp.userAccessibilityBus = IsSet(std::getenv("AT_SPI_BUS_ADDRESS"));
    if (const char* display = DisplayInArguments(argc, argv)) setUp.display = display;
    // libdbus reads this once, at its first warning: "0" makes its checks
    // warn instead of aborting.
    if (!IsSet(std::getenv("DBUS_FATAL_WARNINGS"))) setenv("DBUS_FATAL_WARNINGS", "0", 1);
    return setUp;
}

}  // namespace quantivo
