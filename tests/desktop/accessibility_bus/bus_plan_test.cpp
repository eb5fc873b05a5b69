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

using quantivo::BridgeBus;
using quantivo::BusSetUp;
using quantivo::ChooseBridgeBus;
using quantivo::DisplayAccessibilityBus;
using quantivo::FindSessionBus;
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

TEST(SessionBus, TheBridgeIsGivenTheSessionsBusElseTheDisplaysOnlyChecked) {
    using Found = DisplayAccessibilityBus::Found;
    struct ChoiceCase {
        const char* name;
        bool sessionBus;
        const char* sessions;               // the session's own accessibility bus, or empty
        DisplayAccessibilityBus onDisplay;  // the accessibility bus that the X display advertises
        const char* address;
        bool holdOffDisplay;
    };
    const char* const display = "unix:abstract=/tmp/dbus-a11y,guid=0123456789abcdef0123456789abcdef";
    const char* const sessions = "unix:path=/run/user/1000/at-spi/bus_0,guid=00112233445566778899aabbccddeeff";
    const DisplayAccessibilityBus usable{Found::Usable, display};
    const DisplayAccessibilityBus refused{Found::Refused, {}};
    const ChoiceCase cases[] = {
        {"the session's bus alone", true, sessions, {}, sessions, false},
        {"the session's bus before the display's", true, sessions, usable, sessions, false},
        {"a refused property leaves the session's bus", true, sessions, refused, sessions, false},
        {"the display's bus beside a session bus without one", true, "", usable, display, false},
        {"the display's bus without a session bus", false, "", usable, display, false},
        // The bridge would read the property itself beside a session bus.
        {"a session bus without an accessibility bus", true, "", {}, "", true},
        {"a session bus and a refused property", true, "", refused, "", true},
        {"no bus at all", false, "", {}, "", false},
        {"no session bus and a refused property", false, "", refused, "", false},
    };
    for (const ChoiceCase& c : cases) {
        const BridgeBus bus = ChooseBridgeBus(c.sessionBus, c.sessions, c.onDisplay);
        EXPECT_EQ(bus.address, c.address) << c.name;
        EXPECT_EQ(bus.holdOffDisplay, c.holdOffDisplay) << c.name;
    }
}

TEST(SessionBus, StartingSetsTheVariablesOnlyWithoutABusAndLeavesTheUsersOwn) {
    unsetenv("AT_SPI_BUS_ADDRESS");
    unsetenv("DBUS_FATAL_WARNINGS");
    const RuntimeDirectory empty(RuntimeDirectory::Bus::Missing);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("XDG_RUNTIME_DIR", empty.Path(), 1);
    const char* const arguments[] = {"quantivo", "-display", ":7"};
    BusSetUp setUp = quantivo::SetUpBuses(3, arguments);
    ASSERT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr);
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
    EXPECT_FALSE(setUp.sessionBus);
    EXPECT_EQ(setUp.display, ":7");
    EXPECT_EQ(std::getenv("AT_SPI_BUS_ADDRESS"), nullptr);
    // libdbus's checks warn instead of aborting.
    EXPECT_STREQ(std::getenv("DBUS_FATAL_WARNINGS"), "0");

    // A bus that exists is used as it is.
    const RuntimeDirectory withBus(RuntimeDirectory::Bus::Socket);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("XDG_RUNTIME_DIR", withBus.Path(), 1);
    setUp = quantivo::SetUpBuses(0, nullptr);
    EXPECT_TRUE(setUp.sessionBus);
    EXPECT_EQ(setUp.display, "");
    EXPECT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/elsewhere", 1);
    setUp = quantivo::SetUpBuses(0, nullptr);
    EXPECT_TRUE(setUp.sessionBus);
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/elsewhere");

    // The user's own variables, whatever they hold, stay as they are.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("XDG_RUNTIME_DIR", empty.Path(), 1);
    setenv("AT_SPI_BUS_ADDRESS", "unixexec:path=/usr/bin/true", 1);
    setenv("DBUS_FATAL_WARNINGS", "1", 1);
    setUp = quantivo::SetUpBuses(0, nullptr);
    EXPECT_TRUE(setUp.userAccessibilityBus);
    EXPECT_STREQ(std::getenv("AT_SPI_BUS_ADDRESS"), "unixexec:path=/usr/bin/true");
    EXPECT_STREQ(std::getenv("DBUS_FATAL_WARNINGS"), "1");
    unsetenv("AT_SPI_BUS_ADDRESS");
    unsetenv("DBUS_FATAL_WARNINGS");
}

}  // namespace
