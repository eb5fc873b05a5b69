// A bus that answers one connection and no other: to the first it gives
// the start of a D-Bus connection (EXTERNAL accepted, descriptors agreed,
// a return for the Hello), and later connections it takes and never
// answers, or, with --queue-full, never takes, its queue of connections
// kept full. So a client that tried the bus once and found it answering
// waits for ever the next time. Prints one line per connection taken.
// Usage: answers_once [--queue-full] PATH   (runs until it is ended)

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void Say(int connection, const char* text) {
    if (write(connection, text, std::strlen(text)) < 0) std::perror("answers_once: write");
}

// Answers each CR LF line of the authentication, then the Hello, without
// reading the Hello itself: its fixed header is enough for a client that
// only waits for the answer.
void Answer(int connection) {
    std::string line;
    char c = 0;
    while (read(connection, &c, 1) == 1) {
        line += c;
        if (!line.ends_with("\r\n")) continue;
        if (line.find("AUTH") != std::string::npos) {
            Say(connection, "OK 0123456789abcdef0123456789abcdef\r\n");
        } else if (line == "NEGOTIATE_UNIX_FD\r\n") {
            Say(connection, "AGREE_UNIX_FD\r\n");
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
    const char* path = argv[argc - 1];
    if ((argc != 2 && !queueFull) || std::strlen(path) >= sizeof address.sun_path) {
        std::fprintf(stderr, "usage: answers_once [--queue-full] PATH\n");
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
        if (!first) continue;
        Answer(connection);
        if (!queueFull) continue;
        FillQueue(address);
        pause();
    }
}
