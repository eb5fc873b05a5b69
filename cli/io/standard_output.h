#pragma once

#include <string_view>

#include "cli/io/fd_stream.h"

// The one-shot answers on standard output, written at once as whole lines
// through the sink that the batch writes through too. A write that fails,
// including the final close, is remembered, so that a full disk or a
// closed descriptor ends the run with an error instead of an empty success;
// nothing more is written after it.
namespace quantivo::cli {

void Print(std::string_view text);
[[gnu::format(printf, 1, 2)]] void PrintFormatted(const char* format, ...);

// Standard output's one sink.
FdSink& StandardOutputSink();

// Closes standard output. Returns `status` when every write succeeded;
// otherwise reports the first failure on standard error and returns
// kExitIoError. As gnulib's close_stream has it, a standard output that was
// closed before the program started is no failure while nothing had to be
// written to it. A `status` of kExitIoError is a failure the caller has
// reported already; nothing more is said about it.
int FinishOutput(int status);

}  // namespace quantivo::cli
