#include "desktop/accessibility_bus/probe.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace quantivo {

namespace {

using Clock = std::chrono::steady_clock;

// What is left of the time, in whole milliseconds rounded up, for poll.
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(left);
}

// Until the socket is ready for `events` or the time is up. An error or a
// hang-up counts as ready: the read or write that follows reports it.
bool WaitFor(int socket, short events, Clock::time_point deadline) {
    for (;;) {
        const int left = MillisecondsLeft(deadline);
        if (left == 0) return false;
        pollfd watched{socket, events, 0};
        const int ready = poll(&watched, 1, left);
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

class Connection {
public:
    explicit Connection(Clock::time_point deadline)
        : socket_(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)), deadline_(deadline) {}
    ~Connection() {
        if (socket_ >= 0) close(socket_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // As libdbus addresses the socket: an abstract name is the bytes after
    // the leading NUL, no more; a path goes without its terminating NUL.
    bool Open(const AccessibilityBusAddress& address) {
        if (socket_ < 0) return false;
        sockaddr_un socketAddress{};
        socketAddress.sun_family = AF_UNIX;
        const bool abstract = address.kind == AccessibilityBusAddress::Kind::Abstract;
        const std::size_t offset = abstract ? 1 : 0;
        if (offset + address.name.size() >= sizeof socketAddress.sun_path) return false;
        std::memcpy(socketAddress.sun_path + offset, address.name.data(), address.name.size());
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + address.name.size());
        for (;;) {
            if (connect(socket_, reinterpret_cast<const sockaddr*>(&socketAddress), length) == 0) return true;
            if (errno == EINTR) continue;
            if (errno == EAGAIN) {
                // The listener's queue is full: try again in a moment.
                const int left = MillisecondsLeft(deadline_);
                if (left == 0) return false;
                poll(nullptr, 0, left < 5 ? left : 5);
                continue;
            }
            if (errno != EINPROGRESS || !WaitFor(socket_, POLLOUT, deadline_)) return false;
            int error = 0;
            socklen_t size = sizeof error;
            return getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
        }
    }

    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent > 0) {
                bytes.remove_prefix(static_cast<std::size_t>(sent));
            } else if (sent < 0 && errno == EINTR) {
                continue;
            } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                if (!WaitFor(socket_, POLLOUT, deadline_)) return false;
            } else {
                return false;
            }
        }
        return true;
    }

    // One line of the authentication's text, without its CR LF.
    std::optional<std::string> ReceiveLine() {
        constexpr std::size_t kLongestLine = 1024;
        for (;;) {
            const std::size_t end = received_.find("\r\n");
            if (end != std::string::npos) {
                std::string line = received_.substr(0, end);
                received_.erase(0, end + 2);
                return line;
            }
            if (received_.size() > kLongestLine || !ReceiveMore()) return std::nullopt;
        }
    }

    // The first `count` bytes of what follows, once they have come.
    std::optional<std::string> Receive(std::size_t count) {
        while (received_.size() < count) {
            if (!ReceiveMore()) return std::nullopt;
        }
        return received_.substr(0, count);
    }

private:
    bool ReceiveMore() {
        char buffer[512];
        for (;;) {
            const ssize_t got = recv(socket_, buffer, sizeof buffer, 0);
            if (got > 0) {
                received_.append(buffer, static_cast<std::size_t>(got));
                return true;
            }
            if (got == 0) return false;  // the server hung up
            if (errno == EINTR) continue;
            if ((errno != EAGAIN && errno != EWOULDBLOCK) || !WaitFor(socket_, POLLIN, deadline_)) return false;
        }
    }

    int socket_;
    Clock::time_point deadline_;
    std::string received_;
};

void AppendLittleEndian32(std::string& message, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) message += static_cast<char>((value >> shift) & 0xFF);
}

void PadTo8(std::string& message) {
    while (message.size() % 8 != 0) message += '\0';
}

// org.freedesktop.DBus.Hello, serial 1, marshalled little-endian: the
// fixed header, the header fields (each a byte code and a variant holding
// an object path or a string, aligned to 8), no body.
std::string HelloMessage() {
    std::string message = {'l', 1 /* method call */, 0 /* flags */, 1 /* protocol version */};
    AppendLittleEndian32(message, 0);  // body length
    AppendLittleEndian32(message, 1);  // serial
    AppendLittleEndian32(message, 0);  // length of the fields, filled in below
    const auto field = [&message](char code, char type, std::string_view value) {
        PadTo8(message);
        message += code;
        message += {1, type, 0};  // the variant's signature
        AppendLittleEndian32(message, static_cast<std::uint32_t>(value.size()));
        message += value;
        message += '\0';
    };
    field(1, 'o', "/org/freedesktop/DBus");  // path
    field(6, 's', "org.freedesktop.DBus");   // destination
    field(2, 's', "org.freedesktop.DBus");   // interface
    field(3, 's', "Hello");                  // member
    const auto fieldsLength = static_cast<std::uint32_t>(message.size() - 16);
    for (int i = 0; i < 4; ++i) message[12 + i] = static_cast<char>((fieldsLength >> (8 * i)) & 0xFF);
    PadTo8(message);
    return message;
}

// The EXTERNAL mechanism's identity: the user id in decimal, hex-encoded.
std::string ExternalIdentity() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (const char digit : std::to_string(geteuid())) {
        hex += kHex[static_cast<unsigned char>(digit) >> 4];
        hex += kHex[static_cast<unsigned char>(digit) & 0xF];
    }
    return hex;
}

}  // namespace

bool AccessibilityBusAnswers(const AccessibilityBusAddress& address, std::chrono::milliseconds patience) {
    Connection bus(Clock::now() + patience);
    if (!bus.Open(address)) return false;

    if (!bus.Send(std::string(1, '\0') + "AUTH EXTERNAL " + ExternalIdentity() + "\r\n")) return false;
    const std::optional<std::string> accepted = bus.ReceiveLine();
    if (!accepted || !accepted->starts_with("OK ")) return false;
    if (!address.guid.empty() && accepted->substr(3) != address.guid) return false;

    if (!bus.Send("NEGOTIATE_UNIX_FD\r\n")) return false;
    const std::optional<std::string> fileDescriptors = bus.ReceiveLine();
    if (!fileDescriptors || (*fileDescriptors != "AGREE_UNIX_FD" && !fileDescriptors->starts_with("ERROR"))) return false;

    if (!bus.Send("BEGIN\r\n" + HelloMessage())) return false;
    // The reply's fixed header: byte order, message type (2, a method
    // return), flags, protocol version.
    const std::optional<std::string> reply = bus.Receive(16);
    return reply && ((*reply)[0] == 'l' || (*reply)[0] == 'B') && (*reply)[1] == 2 && (*reply)[3] == 1;
}

}  // namespace quantivo
