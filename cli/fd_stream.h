#pragma once

#include "cli/byte_stream.h"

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

// Writes whole lines to a file descriptor, the rest again after a partial
// write, and finishes the line under way when an ending signal arrives
// (see EndSignalsAtLineEnds).
class FdSink final : public ByteSink {
public:
    explicit FdSink(int fd) : fd_(fd) {}
    bool Write(std::span<const std::string_view> pieces) override;

private:
    int fd_;
};

}  // namespace quantivo::cli
