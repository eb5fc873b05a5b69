#include "cli/io/fd_stream.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "cli/io/line_end_signals.h"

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

// Whether a signal's default action could leave `pieces` cut inside a line:
// unless the output stands at a line end, and they end one, and they are no
// more than PIPE_BUF bytes, which a pipe takes whole and a file or terminal
// in one step.
bool MayEndInsideLine(bool lineOpen, std::span<const iovec> pieces) {
    std::size_t total = 0;
    for (const iovec& piece : pieces) total += piece.iov_len;
    const iovec& last = pieces.back();
    return lineOpen || total > PIPE_BUF || static_cast<const char*>(last.iov_base)[last.iov_len - 1] != '\n';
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
    if (rest.empty()) return true;
    used_ = true;
    if (regular_ < 0) {
        struct stat status;
        regular_ = fstat(fd_, &status) == 0 && S_ISREG(status.st_mode) ? 1 : 0;
    }

    if (MayEndInsideLine(lineOpen_, rest)) EndSignalsAtLineEnds();
    const LineWriteGuard guard;
    int ending = 0;
    while (!rest.empty()) {
        if (ending == 0 && (ending = PendingEndSignal()) != 0) {
            // Only the open line is finished; at a line end nothing more
            // goes out.
            rest = lineOpen_ ? UpToLineEnd(rest) : std::span<iovec>();
            if (rest.empty()) break;
        }
        const ssize_t written = writev(fd_, rest.data(), static_cast<int>(rest.size()));
        if (written > 0) {
            Wrote(rest, static_cast<std::size_t>(written));
            Advance(rest, static_cast<std::size_t>(written));
            // The rest of a short write finishes a line already begun.
            if (!rest.empty()) EndSignalsAtLineEnds();
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            AwaitReady(fd_, POLLOUT);
        } else if (written < 0 && errno != EINTR) {
            const int error = errno;
            CutBackOpenLine();
            errno = error;
            if (ending != 0) break;  // the guard still ends the program by it
            return false;
        }
    }
    return true;
}

void FdSink::Wrote(std::span<const iovec> vectors, std::size_t size) {
    // The written bytes: the vectors' first `size`; where a line feed
    // among them ends the last line.
    const char* last = nullptr;
    std::size_t afterFeed = 0;  // 0: no line feed
    for (std::size_t offset = 0, i = 0; offset < size; ++i) {
        const char* data = static_cast<const char*>(vectors[i].iov_base);
        const std::size_t taken = std::min(vectors[i].iov_len, size - offset);
        last = data + taken - 1;
        if (regular_ == 1) {
            if (const void* feed = memrchr(data, '\n', taken)) {
                afterFeed = offset + static_cast<std::size_t>(static_cast<const char*>(feed) - data) + 1;
            }
        }
        offset += taken;
    }
    const bool open = *last != '\n';
    if (regular_ == 1) {
        // Where the bytes went: behind the file's end with O_APPEND, at the
        // offset otherwise; either way they end where the offset now is.
        const off_t end = lseek(fd_, 0, SEEK_CUR);
        if (end < 0) {
            regular_ = 0;
        } else {
            const long long start = static_cast<long long>(end) - static_cast<long long>(size);
            if (afterFeed != 0) {
                lineStart_ = start + static_cast<long long>(afterFeed);
            } else if (!lineOpen_) {
                lineStart_ = start;
            }
            writtenEnd_ = end;
        }
    }
    lineOpen_ = open;
    MarkLineOpen(open);
}

void FdSink::CutBackOpenLine() {
    if (!lineOpen_) return;
    // The line is given up either way: nothing more is written.
    lineOpen_ = false;
    MarkLineOpen(false);
    struct stat status;
    if (regular_ != 1 || lineStart_ < 0 || fstat(fd_, &status) != 0 || status.st_size != writtenEnd_) return;
    if (ftruncate(fd_, static_cast<off_t>(lineStart_)) == 0) lseek(fd_, static_cast<off_t>(lineStart_), SEEK_SET);
}

std::size_t FitPipeToBlock(int fd, std::size_t block) {
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISFIFO(status.st_mode) || block > INT_MAX) return block;
    if (fcntl(fd, F_SETPIPE_SZ, static_cast<int>(block)) >= static_cast<int>(block)) return block;
    const int size = fcntl(fd, F_GETPIPE_SZ);
    return size > 0 ? std::min(block, static_cast<std::size_t>(size)) : block;
}

}  // namespace quantivo::cli
