#pragma once

// Valgrind runs x87 instructions at double precision only, so extended
// values beyond the double range come out infinite there. Tests of such
// values skip themselves under it; everything else runs as usual.
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
inline bool UnderValgrind() { return RUNNING_ON_VALGRIND != 0; }
#else
inline bool UnderValgrind() { return false; }
#endif
