// Where the program looks for a session bus before its accessibility
// bridge would make libdbus launch one.

#include "desktop/accessibility_bus/bus_plan.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using quantivo::BusVariables;
using quantivo::DisplayAccessibilityBus;
using quantivo::FindSessionBus;
using quantivo::PlanBuses;
using quantivo::SessionBus;

// A private runtime directory whose "bus" is what a case asks for.
class RuntimeDirectory {
public:
    enum class Bus { Missing, Socket, File, Directory };

    explicit RuntimeDirectory(Bus bus) {
        char pattern[] = "/tmp/quantivo-runtime-XXXXXX";
        path_ = mkdtemp(pattern);
        const std::string socketPath = path_ + "/bus";
        switch (bus) {
            case Bus::Missing:
                break;
            case Bus::Socket: {
                socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
                EXPECT_EQ(bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
                break;
            }
            case Bus::File:
                std::ofstream(socketPath) << "not a socket";
                break;
            case Bus::Directory:
                std::filesystem::create_directory(socketPath);
                break;
        }
    }
    ~RuntimeDirectory() {
        if (socket_ >= 0) close(socket_);
        std::filesystem::remove_all(path_);
    }
    const char* Path() const { return path_.c_str(); }

private:
    std::string path_;
    int socket_ = -1;
};

struct BusCase {
    const char* name;
    const char* address;               // DBUS_SESSION_BUS_ADDRESS, null when unset
    bool runtimeDirectorySet;          // XDG_RUNTIME_DIR names the directory below
    RuntimeDirectory::Bus bus;
    SessionBus expected;
};

TEST(SessionBus, FoundWhereLibdbusWouldFindItAndNowhereElse) {
    using Bus = RuntimeDirectory::Bus;
    const BusCase cases[] = {
        {"an address given", "unix:path=/run/user/1000/bus", true, Bus::Missing, SessionBus::Given},
        {"an address given beside a socket", "unix:abstract=/tmp/dbus-x", true, Bus::Socket, SessionBus::Given},
        {"the user's bus socket", nullptr, true, Bus::Socket, SessionBus::InRuntimeDirectory},
        {"an empty address is none", "", true, Bus::Socket, SessionBus::InRuntimeDirectory},
        {"no socket in the runtime directory", nullptr, true, Bus::Missing, SessionBus::None},
        {"a plain file named bus", nullptr, true, Bus::File, SessionBus::None},
        {"a directory named bus", nullptr, true, Bus::Directory, SessionBus::None},
        {"no runtime directory", nullptr, false, Bus::Socket, SessionBus::None},
        {"an empty address and no runtime directory", "", false, Bus::Missing, SessionBus::None},
    };
    for (const BusCase& c : cases) {
        const RuntimeDirectory directory(c.bus);
        EXPECT_EQ(FindSessionBus(c.address, c.runtimeDirectorySet ? directory.Path() : nullptr), c.expected) << c.name;
    }
    EXPECT_EQ(FindSessionBus(nullptr, ""), SessionBus::None) << "an empty runtime directory";
}

TEST(SessionBus, WithoutABusNoneIsStartedAndTheDisplaysAccessibilityBusIsUsedOnlyChecked) {
    using Found = DisplayAccessibilityBus::Found;
    struct PlanCase {
        const char* name;
        SessionBus found;
        DisplayAccessibilityBus onDisplay;  // the accessibility bus that the X display advertises
        const char* sessionBusAddress;
        const char* accessibilityBusAddress;
        const char* bridgeConnection;
    };
    const char* const display = "unix:abstract=/tmp/dbus-a11y,guid=0123456789abcdef0123456789abcdef";
    const DisplayAccessibilityBus usable{Found::Usable, display};
    const DisplayAccessibilityBus refused{Found::Refused, {}};
    const PlanCase cases[] = {
        {"a session bus given", SessionBus::Given, {}, "", "", ""},
        {"the user's bus socket", SessionBus::InRuntimeDirectory, {}, "", "", ""},
        // Beside a session bus the bridge would read the property itself.
        {"a session bus given, and one on the display", SessionBus::Given, usable, "", "", display},
        {"the user's bus socket, and one on the display", SessionBus::InRuntimeDirectory, usable, "", "", display},
        {"a session bus given, and one refused on the display", SessionBus::Given, refused, "", "", "disabled:"},
        {"the user's bus socket, and one refused", SessionBus::InRuntimeDirectory, refused, "", "", "disabled:"},
        {"no bus at all", SessionBus::None, {}, "disabled:", "", ""},
        {"no session bus, one on the display", SessionBus::None, usable, "disabled:", display, display},
        {"no session bus, one refused on the display", SessionBus::None, refused, "disabled:", "disabled:", "disabled:"},
    };
    for (const PlanCase& c : cases) {
        const BusVariables variables = PlanBuses(c.found, c.onDisplay);
        EXPECT_EQ(variables.sessionBusAddress, c.sessionBusAddress) << c.name;
        EXPECT_EQ(variables.accessibilityBusAddress, c.accessibilityBusAddress) << c.name;
        EXPECT_EQ(variables.bridgeConnection, c.bridgeConnection) << c.name;
    }
}

TEST(SessionBus, StartingSetsTheVariablesOnlyWithoutABus) {
    unsetenv("DISPLAY");  // no display to ask for an accessibility bus
    unsetenv("AT_SPI_BUS_ADDRESS");
    const RuntimeDirectory empty(RuntimeDirectory::Bus::Missing);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("XDG_RUNTIME_DIR", empty.Path(), 1);
    quantivo::SetUpBuses(0, nullptr);
    ASSERT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr);
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
    EXPECT_EQ(std::getenv("AT_SPI_BUS_ADDRESS"), nullptr);

    // A bus that exists is used as it is.
    const RuntimeDirectory withBus(RuntimeDirectory::Bus::Socket);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("XDG_RUNTIME_DIR", withBus.Path(), 1);
    quantivo::SetUpBuses(0, nullptr);
    EXPECT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/elsewhere", 1);
    quantivo::SetUpBuses(0, nullptr);
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/elsewhere");

    // The user's own accessibility bus, whatever it is, stays as it is.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("XDG_RUNTIME_DIR", empty.Path(), 1);
    setenv("AT_SPI_BUS_ADDRESS", "unixexec:path=/usr/bin/true", 1);
    EXPECT_EQ(quantivo::SetUpBuses(0, nullptr), "");
    EXPECT_STREQ(std::getenv("AT_SPI_BUS_ADDRESS"), "unixexec:path=/usr/bin/true");
    unsetenv("AT_SPI_BUS_ADDRESS");
}

}  // namespace
