#pragma once

#include <cstddef>

#include "number/number_text.h"

namespace quantivo {

// The four-digit text of typed number x factor, worked out from the typed
// digits in one estimate instead of the full steps (read, multiply, 18
// digits). It gives the text only where the estimate leaves no doubt:
// the result's 18-digit value lies far from every point where its
// four-digit rounding changes, and no step leaves the normal range.
// Otherwise (also for a zero) it returns 0, and the caller takes the full
// steps: a length, not an optional, since this is the hot path of every
// factor conversion and an optional comes back through memory.
// Valid under the usual control word only (RoundsToNearestExtended).
std::size_t FormatProductQuickly(const NumberText& typed, const long double& factor, char* out);

}  // namespace quantivo
