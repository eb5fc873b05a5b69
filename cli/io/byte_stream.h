#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace quantivo::cli {

// Where the batch converter reads its input: a file descriptor in the
// program, chosen pieces in the fuzzer and the tests.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to `size` (at least 1) bytes into `data` and returns how many,
    // 0 at the end of the input, or -1 with errno set.
    virtual std::ptrdiff_t Read(char* data, std::size_t size) = 0;
    // Whether a Read now would return without waiting for more input.
    virtual bool Ready() = 0;
};

// Where it writes its answers.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Writes the pieces, one after the other, all of them: together they
    // end at the end of a line. False with errno set when that failed.
    virtual bool Write(std::span<const std::string_view> pieces) = 0;
};

}  // namespace quantivo::cli
