#pragma once

// The converter's exit statuses, as --help and the manual page list them.
namespace quantivo::cli {

inline constexpr int kExitConverted = 0;
inline constexpr int kExitRefused = 1;  // input refused, or no conversion for the pair
inline constexpr int kExitUsage = 2;    // wrong arguments
inline constexpr int kExitOverflow = 3;
inline constexpr int kExitIoError = 4;  // reading the input or writing the output failed

}  // namespace quantivo::cli
