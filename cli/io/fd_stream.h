#pragma once

#include <sys/uio.h>

#include "cli/io/byte_stream.h"

namespace quantivo::cli {

// Reads a file descriptor as it comes: a pipe or terminal returns what it
// holds, and Ready asks without waiting whether more is there.
class FdSource final : public ByteSource {
public:
    explicit FdSource(int fd) : fd_(fd) {}
    std::ptrdiff_t Read(char* data, std::size_t size) override;
    bool Ready() override;

private:
    int fd_;
};

// Writes lines to a file descriptor, the rest again after a partial write,
// and finishes the line under way when an ending signal arrives (see
// EndSignalsAtLineEnds). A write may end inside a line that the next write
// finishes. When a write fails inside a line and the descriptor is a
// regular file, the file is cut back to the end of the last whole line
// written, unless something was written behind it meanwhile.
class FdSink final : public ByteSink {
public:
    explicit FdSink(int fd) : fd_(fd) {}
    bool Write(std::span<const std::string_view> pieces) override;

    // Whether any write was attempted.
    bool Used() const { return used_; }

private:
    void Wrote(std::span<const iovec> vectors, std::size_t size);
    void CutBackOpenLine();

    int fd_;
    bool used_ = false;
    bool lineOpen_ = false;      // the bytes written end inside a line
    int regular_ = -1;           // whether fd_ is a regular file; -1: not yet known
    long long lineStart_ = -1;   // where in the file the open line begins
    long long writtenEnd_ = -1;  // where in the file the last write ended
};

// Where `fd` is a pipe, raises its size to hold a block of `block` bytes,
// so that a writer of such blocks does not wait for the reader to drain
// each one part by part; returns the block size to write in: `block`, or,
// where the system lets the pipe hold less, the pipe's size.
std::size_t FitPipeToBlock(int fd, std::size_t block);

}  // namespace quantivo::cli
