// A display server that never answers: listens on a Unix socket, takes
// every connection and sends nothing, so a client that tries it waits
// forever. Prints one line per connection to standard output.
// Usage: silent_socket PATH   (runs until it is ended)

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    sockaddr_un address{};
    if (argc != 2 || std::strlen(argv[1]) >= sizeof address.sun_path) {
        std::fprintf(stderr, "usage: silent_socket PATH\n");
        return 2;
    }
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, argv[1]);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    if (listener < 0 || bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 8) != 0) {
        std::perror("silent_socket");
        return 1;
    }
    for (;;) {
        // Kept open and unanswered.
        if (accept(listener, nullptr, nullptr) >= 0) {
            std::printf("connection\n");
            std::fflush(stdout);
        }
    }
}
