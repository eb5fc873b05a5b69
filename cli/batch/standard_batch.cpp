#include "cli/batch/standard_batch.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "cli/batch/batch.h"
#include "cli/batch/json_batch.h"
#include "cli/exit_status.h"
#include "cli/io/fd_stream.h"
#include "cli/io/standard_output.h"

namespace quantivo::cli {

int RunBatchOnStandardStreams(bool json) {
    FdSource in(STDIN_FILENO);
    ByteSink& out = StandardOutputSink();
    BatchResult result;
    try {
        // JSON takes a buffer of its own; the answers' block gives up as
        // much and a page for the allocation's bookkeeping, so the memory
        // taken is the text batch's and the JSON batch holds every line
        // that the text batch holds.
        BatchSizes sizes;
        std::unique_ptr<JsonRecordSink> records;
        if (json) {
            records = std::make_unique<JsonRecordSink>(out);
            sizes.outputCapacity -= JsonRecordSink::kDefaultBufferSize + static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        }
        // The answers' blocks go into a pipe that holds one whole.
        sizes.outputCapacity = FitPipeToBlock(STDOUT_FILENO, sizes.outputCapacity);
        result = RunBatch(in, records ? *records : out, sizes);
    } catch (const std::bad_alloc&) {  // not even the first buffers
        std::fputs("quantivo-convert: out of memory\n", stderr);
        return kExitIoError;
    }
    if (result.failure == BatchResult::Failure::None) return kExitConverted;
    const char* what = result.failure == BatchResult::Failure::Read ? "reading the input" : "writing the output";
    std::fprintf(stderr, "quantivo-convert: %s: %s\n", what, std::strerror(result.error));
    return kExitIoError;
}

}  // namespace quantivo::cli
