#include "desktop/accessibility_bus/bridge_connection.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QString>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

#include "desktop/accessibility_bus/bridge_connection_name.h"

namespace quantivo {

namespace {

using namespace std::chrono_literals;

const QString kBridgeConnection = QString::fromLatin1(kBridgeConnectionName);

// How often the cut is made again, should libdbus not have given up yet.
constexpr auto kCutAgain = 20ms;

// The program's open Unix stream sockets, by inode and descriptor.
using Sockets = std::set<std::pair<ino_t, int>>;

Sockets UnixStreamSockets() {
    Sockets sockets;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ignored)) {
        const int descriptor = std::atoi(entry.path().filename().c_str());
        struct stat status {};
        if (fstat(descriptor, &status) != 0 || !S_ISSOCK(status.st_mode)) continue;
        int value = 0;
        socklen_t size = sizeof value;
        if (getsockopt(descriptor, SOL_SOCKET, SO_DOMAIN, &value, &size) != 0 || value != AF_UNIX) continue;
        size = sizeof value;
        if (getsockopt(descriptor, SOL_SOCKET, SO_TYPE, &value, &size) != 0 || value != SOCK_STREAM) continue;
        sockets.emplace(status.st_ino, descriptor);
    }
    return sockets;
}

// The threads of the program blocked in connect() on one of `descriptors`:
// a listener whose queue is full holds a connect() for ever, and no
// shutdown ends it.
std::set<pid_t> ThreadsConnecting(const std::set<int>& descriptors) {
    std::set<pid_t> threads;
#ifdef SYS_connect
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", ignored)) {
        std::ifstream file(entry.path() / "syscall");
        long number = -1;
        std::string descriptor;
        if (!(file >> number >> descriptor) || number != SYS_connect) continue;
        if (descriptors.contains(static_cast<int>(std::stol(descriptor, nullptr, 16))))
            threads.insert(static_cast<pid_t>(std::atol(entry.path().filename().c_str())));
    }
#endif
    return threads;
}

void Ignore(int) {}

// Makes libdbus give up on the sockets opened since `before`: a shut-down
// socket reads as closed, and a connect() interrupted by a signal whose
// handler asks for no restart fails (libdbus tries once).
void CutNewSockets(const Sockets& before) {
    std::set<int> cut;
    for (const auto& socket : UnixStreamSockets()) {
        if (before.contains(socket)) continue;
        shutdown(socket.second, SHUT_RDWR);
        cut.insert(socket.second);
    }
    for (const pid_t thread : ThreadsConnecting(cut)) syscall(SYS_tgkill, getpid(), thread, SIGURG);
}

}  // namespace

void OpenAccessibilityBridgeConnection(const std::string& address, std::chrono::milliseconds patience) {
    // No other thread of the program opens a socket while the connection
    // is made (Qt's D-Bus thread makes it): the sockets that are new once
    // the time is up are the connection's. Where the bus lives tells
    // nothing, as a server's socket may be named apart from the path by
    // which it was reached.
    const Sockets before = UnixStreamSockets();
    // SIGURG is ignored by default and sent only to interrupt; its handler
    // does nothing, without SA_RESTART.
    struct sigaction interrupt {};
    struct sigaction previous {};
    interrupt.sa_handler = Ignore;
    sigemptyset(&interrupt.sa_mask);
    sigaction(SIGURG, &interrupt, &previous);

    std::mutex mutex;
    std::condition_variable changed;
    bool connected = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (changed.wait_for(lock, patience, [&] { return connected; })) return;
        do {
            CutNewSockets(before);
        } while (!changed.wait_for(lock, kCutAgain, [&] { return connected; }));
    });
    QDBusConnection::connectToBus(QString::fromStdString(address), kBridgeConnection);
    {
        const std::lock_guard lock(mutex);
        connected = true;
    }
    changed.notify_one();
    watchdog.join();
    sigaction(SIGURG, &previous, nullptr);
}

}  // namespace quantivo
