#include "desktop/accessibility_bus/bridge_connection.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QtGui/private/qguiapplication_p.h>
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

#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "desktop/accessibility_bus/address.h"
#include "desktop/accessibility_bus/bridge_connection_name.h"
#include "desktop/accessibility_bus/probe.h"
#include "desktop/x11/display_accessibility_bus.h"

namespace quantivo {

namespace {

using namespace std::chrono_literals;

const QString kBridgeConnection = QString::fromLatin1(kBridgeConnectionName);

// The session's launcher of the accessibility bus.
const QString kAccessibilityBusService = QStringLiteral("org.a11y.Bus");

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

// Runs `step` while a watchdog makes libdbus give up on the sockets opened
// since `before` once `patience` has passed.
template <typename Step>
void WithinPatience(const Sockets& before, std::chrono::milliseconds patience, Step step) {
    // SIGURG is ignored by default and sent only to interrupt; its handler
    // does nothing, without SA_RESTART.
    struct sigaction interrupt {};
    struct sigaction previous {};
    interrupt.sa_handler = Ignore;
    sigemptyset(&interrupt.sa_mask);
    sigaction(SIGURG, &interrupt, &previous);

    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (changed.wait_for(lock, patience, [&] { return done; })) return;
        do {
            CutNewSockets(before);
        } while (!changed.wait_for(lock, kCutAgain, [&] { return done; }));
    });
    step();
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    changed.notify_one();
    watchdog.join();
    sigaction(SIGURG, &previous, nullptr);
}

// The address of the session's own accessibility bus, as its launcher
// gives it on the session bus, or empty: never started for the asking.
std::string SessionsAccessibilityBus(std::chrono::milliseconds patience) {
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected()) return {};
    const int timeout = static_cast<int>(patience.count());
    // Without an owner, the bus answers at once that there is none.
    QDBusMessage getAddress = QDBusMessage::createMethodCall(kAccessibilityBusService, QStringLiteral("/org/a11y/bus"),
                                                             kAccessibilityBusService, QStringLiteral("GetAddress"));
    getAddress.setAutoStartService(false);
    const QDBusMessage reply = session.call(getAddress, QDBus::Block, timeout);
    if (reply.type() != QDBusMessage::ReplyMessage) return {};
    const std::optional<AccessibilityBusAddress> address =
        ReadAccessibilityBusAddress(reply.arguments().value(0).toString().toStdString());
    return address ? WriteAccessibilityBusAddress(*address) : std::string();
}

// Qt's bridge, made here if Qt has not made it yet: as an accessible object
// would make it, with the variable read and the connection asked for then.
QPlatformAccessibility* Bridge() {
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    return integration != nullptr ? integration->accessibility() : nullptr;
}

}  // namespace

void StartAccessibilityBridge(const BusSetUp& setUp, const std::function<void()>& onBridgeMade) {
    Sockets before = UnixStreamSockets();
    bool holdOff = false;
    bool fromDisplay = false;
    if (!setUp.userAccessibilityBus) {
        const std::string sessions = setUp.sessionBus ? SessionsAccessibilityBus(kAccessibilityBusPatience) : "";
        const DisplayAccessibilityBus onDisplay =
            sessions.empty() ? CheckDisplayAccessibilityBus(
                                   AccessibilityBusOnDisplay(setUp.display.empty() ? nullptr : setUp.display.c_str()),
                                   kAccessibilityBusPatience)
                             : DisplayAccessibilityBus{};
        const BridgeBus bus = ChooseBridgeBus(setUp.sessionBus, sessions, onDisplay);
        fromDisplay = sessions.empty();
        // The session bus's socket is not the bridge's.
        before = UnixStreamSockets();
        if (!bus.address.empty()) {
            setenv("AT_SPI_BUS_ADDRESS", bus.address.c_str(), 1);
            // No other thread of the program opens a socket while the
            // connection is made (Qt's D-Bus thread makes it): the sockets
            // that are new once the time is up are the connection's. Where
            // the bus lives tells nothing, as a server's socket may be named
            // apart from the path by which it was reached.
            WithinPatience(before, kAccessibilityBusPatience, [&] {
                QDBusConnection::connectToBus(QString::fromStdString(bus.address), kBridgeConnection);
            });
        } else if (bus.holdOffDisplay) {
            // Whatever the bridge reads from the display now reaches this
            // connection, which fails at once, and no bus.
            QDBusConnection::connectToBus(QStringLiteral("disabled:"), kBridgeConnection);
            holdOff = true;
        }
    }
    QPlatformAccessibility* bridge = Bridge();
    onBridgeMade();
    if (holdOff) {
        QDBusConnection::disconnectFromBus(kBridgeConnection);
        return;
    }
    if (!QDBusConnection(kBridgeConnection).isConnected()) {
        // libdbus may keep the socket of a connection that failed, its
        // server having answered to the end: the server is left.
        CutNewSockets(before);
        return;
    }
    auto* bridgeObject = dynamic_cast<QObject*>(bridge);
    if (bridgeObject == nullptr || bridge->isActive()) return;
    const auto start = [bridgeObject] {
        QMetaObject::invokeMethod(bridgeObject, "enabledChanged", Qt::DirectConnection, Q_ARG(bool, true));
    };
    // The bridge registers with the bus's registry and waits for its
    // answer: a bus from the display could answer the connection and then
    // nothing more. The session's bus and the user's are theirs, and may
    // start their registry for this first.
    if (fromDisplay) {
        WithinPatience(before, kAccessibilityBusPatience, start);
    } else {
        start();
    }
    onBridgeMade();
}

}  // namespace quantivo
