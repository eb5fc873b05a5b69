#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace quantivo::cli {

// Converts one batch line, CATEGORY<TAB>FROM<TAB>TO<TAB>TEXT without its
// line end, and appends the answer line (with its line feed) to `out`.
void ConvertBatchLine(std::string_view line, std::string& out);

// Converts every line of `in`, in order, writing one answer line each to
// `out`. Never stops at a bad line. Returns false on a read or write error.
bool RunBatch(std::FILE* in, std::FILE* out);

}  // namespace quantivo::cli
