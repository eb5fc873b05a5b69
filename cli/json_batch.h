#pragma once

#include <cstdio>

namespace quantivo::cli {

// --batch --json: the batch's answers, one JSON Lines record per input
// line, written to `out`. The answers are those of RunBatch, turned into
// records as whole lines arrive; false on a read or write error.
bool RunJsonBatch(std::FILE* in, std::FILE* out);

}  // namespace quantivo::cli
