#include "app/session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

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

void StartNoSessionBus() {
    if (FindSessionBus(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR")) != SessionBus::None) return;
    // An address of no transport: libdbus refuses it at once, where an
    // unset one would make it autolaunch a bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace quantivo
