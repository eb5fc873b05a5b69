#pragma once

#include <string_view>

// The one-shot answers on standard output. A write that fails, including
// the final flush and close, is remembered, so that a full disk or a closed
// descriptor ends the run with an error instead of an empty success.
namespace quantivo::cli {

void Print(std::string_view text);
[[gnu::format(printf, 1, 2)]] void PrintFormatted(const char* format, ...);

// Flushes and closes standard output. Returns `status` when every write
// succeeded; otherwise reports the first failure on standard error and
// returns kExitIoError. A `status` of kExitIoError is a failure the caller
// has reported already; nothing more is said about it.
int FinishOutput(int status);

}  // namespace quantivo::cli
