#pragma once

#include <cstddef>
#include <optional>

#include "core/number_text.h"

namespace quantivo {

// The four-digit text of typed number x factor, worked out from the typed
// digits in one estimate instead of the full steps (read, multiply, 18
// digits). It gives the text only where the estimate leaves no doubt:
// the result's 18-digit value lies far from every point where its
// four-digit rounding changes, and no step leaves the normal range.
// Nothing otherwise (also for a zero), and the caller takes the full steps.
// Valid under the usual control word only (RoundsToNearestExtended).
std::optional<std::size_t> FormatProductQuickly(const NumberText& typed, const long double& factor, char* out);

}  // namespace quantivo
