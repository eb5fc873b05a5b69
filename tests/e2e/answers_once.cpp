// A bus that answers one connection and no other: to the first it gives
// the start of a D-Bus connection (EXTERNAL accepted, descriptors agreed,
// a return for the Hello), and later connections it takes and never
// answers, or, with --queue-full, never takes, its queue of connections
// kept full. So a client that tried the bus once and found it answering
// waits for ever the next time. With --fail-hello, later connections get
// the same start, but an error for their Hello. Prints one line per
// connection taken.
// Usage: answers_once [--queue-full | --fail-hello] PATH   (runs until it is ended)

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void Say(int connection, const char* text) {
    if (write(connection, text, std::strlen(text)) < 0) std::perror("answers_once: write");
}

void Append32(std::string& message, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) message += static_cast<char>((value >> shift) & 0xFF);
}

void PadTo8(std::string& message) {
    while (message.size() % 8 != 0) message += '\0';
}

// An error answering the first message of the connection (libdbus numbers
// its Hello 1), marshalled little-endian: the fixed header, the reply's
// serial and the error's name as header fields, no body.
std::string HelloError() {
    std::string message = {'l', 3 /* error */, 1 /* no reply expected */, 1};
    Append32(message, 0);  // body length
    Append32(message, 1);  // serial
    Append32(message, 0);  // length of the fields, filled in below
    message += {5, 1, 'u', 0};  // the reply serial, a uint32 variant
    Append32(message, 1);
    PadTo8(message);
    constexpr std::string_view name = "org.freedesktop.DBus.Error.AccessDenied";
    message += {4, 1, 's', 0};  // the error name, a string variant
    Append32(message, name.size());
    message += name;
    message += '\0';
    const auto fieldsLength = static_cast<std::uint32_t>(message.size() - 16);
    for (int i = 0; i < 4; ++i) message[12 + i] = static_cast<char>((fieldsLength >> (8 * i)) & 0xFF);
    PadTo8(message);
    return message;
}

// Answers each CR LF line of the authentication, then the Hello, without
// reading the Hello itself: its fixed header is enough for a client that
// only waits for the answer. The Hello's answer is a return, or with
// `failHello` an error.
void Answer(int connection, bool failHello = false) {
    std::string line;
    char c = 0;
    while (read(connection, &c, 1) == 1) {
        line += c;
        if (!line.ends_with("\r\n")) continue;
        if (line.find("AUTH") != std::string::npos) {
            Say(connection, "OK 0123456789abcdef0123456789abcdef\r\n");
        } else if (line == "NEGOTIATE_UNIX_FD\r\n") {
            Say(connection, "AGREE_UNIX_FD\r\n");
        } else if (line == "BEGIN\r\n" && failHello) {
            const std::string error = HelloError();
            if (write(connection, error.data(), error.size()) < 0) std::perror("answers_once: write");
            return;
        } else if (line == "BEGIN\r\n") {
            const char header[16] = {'l', 2 /* method return */, 1, 1};
            if (write(connection, header, sizeof header) < 0) std::perror("answers_once: write");
            return;
        }
        line.clear();
    }
}

// Connects to the listener until its queue takes no more.
void FillQueue(const sockaddr_un& address) {
    for (;;) {
        const int filler = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (filler < 0 || connect(filler, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    sockaddr_un address{};
    const bool queueFull = argc == 3 && std::strcmp(argv[1], "--queue-full") == 0;
    const bool failHello = argc == 3 && std::strcmp(argv[1], "--fail-hello") == 0;
    const char* path = argv[argc - 1];
    if ((argc != 2 && !queueFull && !failHello) || std::strlen(path) >= sizeof address.sun_path) {
        std::fprintf(stderr, "usage: answers_once [--queue-full | --fail-hello] PATH\n");
        return 2;
    }
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    if (listener < 0 || bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 8) != 0) {
        std::perror("answers_once");
        return 1;
    }
    for (bool first = true;; first = false) {
        // Every connection is kept open.
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0) continue;
        std::printf("connection\n");
        std::fflush(stdout);
        if (!first) {
            if (failHello) Answer(connection, true);
            continue;
        }
        Answer(connection);
        if (!queueFull) continue;
        FillQueue(address);
        pause();
    }
}
