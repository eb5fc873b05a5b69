#pragma once

#include <cstddef>
#include <cstdint>

#include "cli/io/byte_stream.h"

namespace quantivo::cli {

// The sizes the batch converter works with. The program keeps the
// defaults; the fuzzer and the tests choose small ones, so that a few
// bytes of input reach the refills and the growth of the read buffer.
struct BatchSizes {
    std::size_t readChunk = std::size_t{1} << 20;       // the usual read
    std::size_t outputCapacity = std::size_t{1} << 20;  // answers written at once
    // A line longer than this (without its line end) is answered as one
    // that cannot be held, as is one for which memory runs out.
    std::size_t longestLine = SIZE_MAX;
};

struct BatchResult {
    enum class Failure { None, Read, Write };
    Failure failure = Failure::None;
    int error = 0;  // errno of the failure
};

// Converts every line of `in`, in order, writing one answer line each to
// `out`. Never stops at a bad line; stops at the first read or write that
// fails, after writing the answers before it (unless writing failed).
// Answers are written before each read that would wait for more input.
BatchResult RunBatch(ByteSource& in, ByteSink& out, const BatchSizes& sizes = {});

}  // namespace quantivo::cli
