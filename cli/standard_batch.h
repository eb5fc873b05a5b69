#pragma once

namespace quantivo::cli {

// quantivo-convert --batch: converts standard input into standard output,
// stops with a message at the first failed read or write, and returns the
// exit status.
int RunBatchOnStandardStreams();

}  // namespace quantivo::cli
