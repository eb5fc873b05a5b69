#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/io/byte_stream.h"

namespace quantivo::cli {

// A text read in pieces of chosen sizes, for the fuzzer and the tests: the
// sizes are used in turn (none: all that is asked for), and bit i of
// `readyBits` (in turn, mod 64) is what the i-th Ready answers.
class StringSource final : public ByteSource {
public:
    explicit StringSource(std::string_view text, std::vector<std::size_t> pieceSizes = {},
                          std::uint64_t readyBits = ~std::uint64_t{0})
        : text_(text), pieceSizes_(std::move(pieceSizes)), readyBits_(readyBits) {}
    std::ptrdiff_t Read(char* data, std::size_t size) override;
    bool Ready() override;

private:
    std::string_view text_;
    std::vector<std::size_t> pieceSizes_;
    std::size_t reads_ = 0;
    std::uint64_t readyBits_;
    std::size_t readyCalls_ = 0;
};

// Collects what is written; the write numbered `failingWrite` (from 1; 0:
// none) fails with EIO and writes nothing.
class StringSink final : public ByteSink {
public:
    explicit StringSink(std::size_t failingWrite = 0) : failingWrite_(failingWrite) {}
    bool Write(std::span<const std::string_view> pieces) override;

    const std::string& Text() const { return text_; }
    // Whether every write ended with a line feed.
    bool WholeLines() const { return wholeLines_; }

private:
    std::string text_;
    std::size_t failingWrite_;
    std::size_t writes_ = 0;
    bool wholeLines_ = true;
};

}  // namespace quantivo::cli
