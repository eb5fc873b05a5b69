#pragma once

namespace quantivo::cli {

// From now on, an allocation that fails ends the program with
// "quantivo-convert: out of memory" on standard error and exit status 4
// instead of an exception: under a tight memory limit even the exception
// may find no memory, and the one-shot answers have nothing to keep. The
// batch, which answers a line too long for memory itself, gives this up
// again (LetAllocationsFail).
void EndProgramWhenMemoryRunsOut();
void LetAllocationsFail();

}  // namespace quantivo::cli
