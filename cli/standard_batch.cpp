#include "cli/standard_batch.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "cli/batch.h"
#include "cli/exit_status.h"
#include "cli/fd_stream.h"
#include "cli/json_batch.h"
#include "cli/line_end_signals.h"

namespace quantivo::cli {

int RunBatchOnStandardStreams(bool json) {
    EndSignalsAtLineEnds();
    FdSource in(STDIN_FILENO);
    FdSink out(STDOUT_FILENO);
    JsonRecordSink records(out);
    BatchResult result;
    try {
        result = RunBatch(in, json ? static_cast<ByteSink&>(records) : out);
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
