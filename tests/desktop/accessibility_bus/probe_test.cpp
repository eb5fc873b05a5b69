// Whether an accessibility bus answers in time: against a real bus, and
// against sockets that each fail a different step of the start of a
// connection, none of which may hold the caller past its patience.

#include "desktop/accessibility_bus/probe.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "desktop/accessibility_bus/bus_plan.h"

namespace {

using namespace std::chrono_literals;
using quantivo::AccessibilityBusAddress;
using quantivo::AccessibilityBusAnswers;
using Kind = AccessibilityBusAddress::Kind;

// Generous: only a probe that hangs takes this long.
constexpr auto kHangGuard = 10s;
constexpr auto kPatience = 300ms;

std::string TemporaryFolder() {
    char pattern[] = "/tmp/quantivo-probe-XXXXXX";
    return mkdtemp(pattern);
}

// A real bus of its own, as a desktop's accessibility bus is one.
class RealBus {
public:
    explicit RealBus(const std::string& listen) {
        const std::string command = "env -u XDG_RUNTIME_DIR dbus-daemon --session --fork --print-pid --print-address --address=" + listen;
        FILE* output = popen(command.c_str(), "r");
        char line[512] = {};
        if (output != nullptr && std::fgets(line, sizeof line, output) != nullptr) address_ = line;
        if (output != nullptr && std::fgets(line, sizeof line, output) != nullptr) pid_ = std::atoi(line);
        if (output != nullptr) pclose(output);
        while (!address_.empty() && address_.back() == '\n') address_.pop_back();
    }
    ~RealBus() {
        if (pid_ > 0) kill(pid_, SIGTERM);
    }
    // The address the bus printed, with its GUID.
    const std::string& Address() const { return address_; }
    std::string Guid() const { return address_.substr(address_.rfind("guid=") + 5); }

private:
    std::string address_;
    pid_t pid_ = 0;
};

// A server on a socket of its own that fails at the step a case names.
enum class Fault {
    Silent,                  // takes the connection and never answers
    AuthenticatesOnly,       // answers the authentication, then nothing
    RejectsAuthentication,   // REJECTED: no mechanism of libdbus's is taken
    IgnoresFileDescriptors,  // answers OK and then not the offer of descriptors
    HangsUpAtHello,          // closes the connection once the Hello comes
    AnswersHelloWithError,   // an error instead of the Hello's return
    NeverAccepts,            // its queue full, no connection is ever taken
    None,                    // answers every step as a bus does
};

class FakeBus {
public:
    explicit FakeBus(Fault fault) : fault_(fault), folder_(TemporaryFolder()) {
        listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = folder_ + "/bus";
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(listener_, 0), 0);
        if (fault == Fault::NeverAccepts) {
            // Fills the queue that the listener never empties.
            for (int& filler : fillers_) {
                filler = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
                connect(filler, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            }
            return;
        }
        EXPECT_EQ(pipe(stop_), 0);
        server_ = std::thread([this] { Serve(); });
    }
    ~FakeBus() {
        if (server_.joinable()) {
            write(stop_[1], "x", 1);
            server_.join();
            close(stop_[0]);
            close(stop_[1]);
        }
        for (const int filler : fillers_) close(filler);
        close(listener_);
        std::filesystem::remove_all(folder_);
    }
    AccessibilityBusAddress Address() const { return {Kind::Path, folder_ + "/bus", ""}; }

private:
    // Waits for the connection or the end of the test; false at the end.
    bool Readable(int socket) const {
        pollfd watched[] = {{socket, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        return poll(watched, 2, -1) > 0 && (watched[1].revents & POLLIN) == 0;
    }
    // The next CR LF line from the client.
    bool ReadLine(int connection, std::string& line) const {
        line.clear();
        char c = 0;
        while (Readable(connection) && read(connection, &c, 1) == 1) {
            line += c;
            if (line.ends_with("\r\n")) return true;
        }
        return false;
    }
    void Serve() {
        if (!Readable(listener_)) return;
        const int connection = accept(listener_, nullptr, nullptr);
        Converse(connection);
        // Kept open, unanswered, until the test ends.
        while (Readable(connection)) {
            char buffer[256];
            if (read(connection, buffer, sizeof buffer) <= 0) break;
        }
        close(connection);
    }
    void Converse(int connection) const {
        const auto say = [connection](const char* text) { write(connection, text, std::strlen(text)); };
        std::string line;
        if (fault_ == Fault::Silent || !ReadLine(connection, line) || !line.starts_with(std::string(1, '\0') + "AUTH")) return;
        if (fault_ == Fault::RejectsAuthentication) return say("REJECTED DBUS_COOKIE_SHA1\r\n");
        say("OK 0123456789abcdef0123456789abcdef\r\n");
        if (fault_ == Fault::AuthenticatesOnly || !ReadLine(connection, line) || fault_ == Fault::IgnoresFileDescriptors) return;
        if (line == "NEGOTIATE_UNIX_FD\r\n") {
            say("AGREE_UNIX_FD\r\n");
            if (!ReadLine(connection, line)) return;
        }
        if (line != "BEGIN\r\n" || !Readable(connection)) return;
        if (fault_ == Fault::HangsUpAtHello) return static_cast<void>(shutdown(connection, SHUT_RDWR));
        // A fixed header: little-endian, a method return or an error, flags, version.
        const char header[16] = {'l', fault_ == Fault::AnswersHelloWithError ? '\3' : '\2', 1, 1};
        write(connection, header, sizeof header);
    }

    Fault fault_;
    std::string folder_;
    int listener_ = -1;
    int stop_[2] = {-1, -1};
    int fillers_[4] = {-1, -1, -1, -1};
    std::thread server_;
};

// The probe's answer, and that it came before the hang guard.
bool Answers(const AccessibilityBusAddress& address) {
    const auto start = std::chrono::steady_clock::now();
    const bool answered = AccessibilityBusAnswers(address, kPatience);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kHangGuard) << address.name;
    return answered;
}

TEST(AccessibilityBusProbe, ARealBusAnswersOnAPathAndInTheAbstractNamespace) {
    const std::string folder = TemporaryFolder();
    const RealBus onPath("unix:path=" + folder + "/bus");
    ASSERT_FALSE(onPath.Address().empty()) << "dbus-daemon did not start";
    EXPECT_TRUE(Answers({Kind::Path, folder + "/bus", ""}));
    EXPECT_TRUE(Answers({Kind::Path, folder + "/bus", onPath.Guid()}));
    // libdbus would refuse a server whose GUID is not the address's.
    EXPECT_FALSE(Answers({Kind::Path, folder + "/bus", "00000000000000000000000000000000"}));

    const std::string abstractName = folder + "/abstract";
    const RealBus abstract("unix:abstract=" + abstractName);
    ASSERT_FALSE(abstract.Address().empty()) << "dbus-daemon did not start";
    EXPECT_TRUE(Answers({Kind::Abstract, abstractName, abstract.Guid()}));
    // The abstract name is exactly its bytes: neither a path nor a longer name.
    EXPECT_FALSE(Answers({Kind::Path, abstractName, ""}));
    EXPECT_FALSE(Answers({Kind::Abstract, abstractName + "x", ""}));
    std::filesystem::remove_all(folder);
}

TEST(AccessibilityBusProbe, NoSocketIsNoAnswer) {
    const std::string folder = TemporaryFolder();
    EXPECT_FALSE(Answers({Kind::Path, folder + "/none", ""}));
    EXPECT_FALSE(Answers({Kind::Path, folder, ""})) << "a folder";
    EXPECT_FALSE(Answers({Kind::Abstract, folder + "/none", ""}));
    std::filesystem::remove_all(folder);
}

TEST(AccessibilityBusProbe, ABusThatStopsAnsweringAtAnyStepIsLeftWithinThePatience) {
    const struct {
        Fault fault;
        const char* name;
    } cases[] = {
        {Fault::Silent, "silent"},
        {Fault::AuthenticatesOnly, "authenticates only"},
        {Fault::RejectsAuthentication, "rejects the authentication"},
        {Fault::IgnoresFileDescriptors, "ignores the offer of descriptors"},
        {Fault::HangsUpAtHello, "hangs up at the Hello"},
        {Fault::AnswersHelloWithError, "answers the Hello with an error"},
        {Fault::NeverAccepts, "never accepts"},
    };
    for (const auto& c : cases) {
        const FakeBus bus(c.fault);
        EXPECT_FALSE(Answers(bus.Address())) << c.name;
    }
    // The same server with no fault: the cases above fail where they say.
    const FakeBus answering(Fault::None);
    EXPECT_TRUE(Answers(answering.Address()));
}

TEST(AccessibilityBusProbe, TheDisplaysPropertyIsUsedOnlyCheckedAndAnswered) {
    using quantivo::CheckDisplayAccessibilityBus;
    using Found = quantivo::DisplayAccessibilityBus::Found;
    const std::string folder = TemporaryFolder();
    const RealBus bus("unix:path=" + folder + "/a%20bus");
    ASSERT_FALSE(bus.Address().empty()) << "dbus-daemon did not start";
    const FakeBus silent(Fault::Silent);

    EXPECT_EQ(CheckDisplayAccessibilityBus("", kPatience).found, Found::None);
    EXPECT_EQ(CheckDisplayAccessibilityBus("unixexec:path=/usr/bin/touch", kPatience).found, Found::Refused);
    EXPECT_EQ(CheckDisplayAccessibilityBus("unix:path=" + folder + "/none", kPatience).found, Found::Refused);
    EXPECT_EQ(CheckDisplayAccessibilityBus("unix:path=" + silent.Address().name, kPatience).found, Found::Refused);
    // Used as libdbus reads it, written anew: the escape that needs none undone.
    const quantivo::DisplayAccessibilityBus used =
        CheckDisplayAccessibilityBus("unix:path=%2F" + folder.substr(1) + "/a%20bus,guid=" + bus.Guid(), kPatience);
    EXPECT_EQ(used.found, Found::Usable);
    EXPECT_EQ(used.address, "unix:path=" + folder + "/a%20bus,guid=" + bus.Guid());
    std::filesystem::remove_all(folder);
}

}  // namespace
