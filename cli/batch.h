#pragma once

#include <cstdio>

namespace quantivo::cli {

// Converts every line of `in`, in order, writing one answer line each to
// `out`. Never stops at a bad line. Returns false on a read or write error.
bool RunBatch(std::FILE* in, std::FILE* out);

}  // namespace quantivo::cli
