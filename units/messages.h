#pragma once

#include <string_view>

namespace quantivo {

// The warnings that a refused input shows, word for word; the bad-number
// text has no blanks after its first two full stops and ends in one.
inline constexpr std::string_view kEmptyTextWarning = "Please enter any number in the edit box";
inline constexpr std::string_view kBadNumberWarning =
    "Bad number.Only integer or real numbers allowed.Go to the control panel and check your separator (, or .) ";

}  // namespace quantivo
