#include "app/accessibility_bridge_connection.h"

#include <sys/socket.h>
#include <sys/stat.h>

#include <QDBusConnection>
#include <QString>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <thread>

namespace quantivo {

namespace {

// Where Qt's AT-SPI bridge keeps its connection to the accessibility bus.
const QString kBridgeConnection = QStringLiteral("a11y");

// The program's open Unix stream sockets, by inode, each with its
// descriptor.
std::set<std::pair<ino_t, int>> UnixStreamSockets() {
    std::set<std::pair<ino_t, int>> sockets;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ignored)) {
        const int descriptor = std::atoi(entry.path().filename().c_str());
        struct stat status {};
        if (fstat(descriptor, &status) != 0 || !S_ISSOCK(status.st_mode)) continue;
        int domain = 0;
        int type = 0;
        socklen_t size = sizeof domain;
        if (getsockopt(descriptor, SOL_SOCKET, SO_DOMAIN, &domain, &size) != 0 || domain != AF_UNIX) continue;
        size = sizeof type;
        if (getsockopt(descriptor, SOL_SOCKET, SO_TYPE, &type, &size) != 0 || type != SOCK_STREAM) continue;
        sockets.emplace(status.st_ino, descriptor);
    }
    return sockets;
}

}  // namespace

void OpenAccessibilityBridgeConnection(const std::string& address, std::chrono::milliseconds patience) {
    // Nothing else opens a socket while the connection is made, in the one
    // thread there is beside Qt's D-Bus thread, which makes it: the sockets
    // that are new once the time is up are the connection's. (Where the bus
    // lives is no way to know them: a server's socket may be named apart
    // from the path it was reached by.)
    const std::set<std::pair<ino_t, int>> before = UnixStreamSockets();
    std::mutex mutex;
    std::condition_variable changed;
    bool connected = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (changed.wait_for(lock, patience, [&] { return connected; })) return;
        for (const auto& socket : UnixStreamSockets()) {
            if (!before.contains(socket)) shutdown(socket.second, SHUT_RDWR);
        }
    });
    QDBusConnection::connectToBus(QString::fromStdString(address), kBridgeConnection);
    {
        const std::lock_guard lock(mutex);
        connected = true;
    }
    changed.notify_one();
    watchdog.join();
}

}  // namespace quantivo
