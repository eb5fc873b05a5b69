#pragma once

namespace quantivo::cli {

// quantivo-convert --batch: converts standard input into standard output,
// as JSON Lines records with `json`, stops with a message at the first
// failed read or write, and returns the exit status.
int RunBatchOnStandardStreams(bool json);

}  // namespace quantivo::cli
