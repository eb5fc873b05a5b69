#include "cli/fd_stream.h"

#include <poll.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "cli/line_end_signals.h"

namespace quantivo::cli {
namespace {

// Waits until `fd` can be read or written: for a descriptor left
// non-blocking by whoever opened it.
void AwaitReady(int fd, short events) {
    pollfd request = {fd, events, 0};
    poll(&request, 1, -1);
}

void Advance(std::span<iovec>& rest, std::size_t written) {
    while (written > 0 && !rest.empty()) {
        if (written >= rest.front().iov_len) {
            written -= rest.front().iov_len;
            rest = rest.subspan(1);
        } else {
            rest.front().iov_base = static_cast<char*>(rest.front().iov_base) + written;
            rest.front().iov_len -= written;
            written = 0;
        }
    }
    while (!rest.empty() && rest.front().iov_len == 0) rest = rest.subspan(1);
}

// `rest` up to and including its first line feed.
std::span<iovec> UpToLineEnd(std::span<iovec> rest) {
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const void* feed = std::memchr(rest[i].iov_base, '\n', rest[i].iov_len);
        if (feed != nullptr) {
            rest[i].iov_len = static_cast<std::size_t>(static_cast<const char*>(feed) -
                                                       static_cast<const char*>(rest[i].iov_base)) + 1;
            return rest.first(i + 1);
        }
    }
    return rest;
}

}  // namespace

std::ptrdiff_t FdSource::Read(char* data, std::size_t size) {
    for (;;) {
        const ssize_t got = read(fd_, data, size);
        if (got >= 0) return got;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            AwaitReady(fd_, POLLIN);
        } else if (errno != EINTR) {
            return -1;
        }
    }
}

bool FdSource::Ready() {
    pollfd request = {fd_, POLLIN, 0};
    return poll(&request, 1, 0) > 0;
}

bool FdSink::Write(std::span<const std::string_view> pieces) {
    std::array<iovec, 8> vectors;
    std::size_t count = 0;
    for (const std::string_view piece : pieces) {
        if (piece.empty()) continue;
        if (count == vectors.size()) {
            errno = EINVAL;
            return false;
        }
        vectors[count++] = {const_cast<char*>(piece.data()), piece.size()};
    }
    std::span<iovec> rest(vectors.data(), count);

    const LineWriteGuard guard;
    int ending = 0;
    while (!rest.empty()) {
        if (ending == 0 && (ending = PendingEndSignal()) != 0) rest = UpToLineEnd(rest);
        const ssize_t written = writev(fd_, rest.data(), static_cast<int>(rest.size()));
        if (written >= 0) {
            Advance(rest, static_cast<std::size_t>(written));
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            AwaitReady(fd_, POLLOUT);
        } else if (errno != EINTR) {
            if (ending != 0) break;  // the guard still ends the program by it
            return false;
        }
    }
    return true;
}

}  // namespace quantivo::cli
