#pragma once

// Times one operation over the doubling lengths of the long-input sweep
// and prints a row per length: best time, and its ratio to the row before
// (about 2 when the time grows linearly with the length).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "bench/long_texts.h"

namespace quantivo::bench {

// Best wall time of `runs` calls of `once`, in milliseconds.
inline double BestMilliseconds(int runs, const std::function<void()>& once) {
    double best = 1e300;
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        once();
        const auto end = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(end - start).count());
    }
    return best;
}

inline void PrintSweepHeader(std::string_view what) {
    std::printf("%-34s %-9s %10s %12s %7s\n", std::string(what).c_str(), "text", "chars", "best ms", "ratio");
}

// `timeAt(length)` gives the best time at that length. Prints
// "RESULT <what> <kind> <chars> <ms> <ratio>" rows for the summary.
inline void Sweep(std::string_view what, std::string_view kind, const std::function<double(std::size_t)>& timeAt) {
    double previous = 0;
    for (const std::size_t length : kLongTextLengths) {
        const double ms = timeAt(length);
        const std::string ratio = previous > 0 ? std::to_string(ms / previous).substr(0, 5) : "-";
        std::printf("RESULT\t%-32s\t%-9s\t%10zu\t%12.3f\t%7s\n", std::string(what).c_str(), std::string(kind).c_str(),
                    length, ms, ratio.c_str());
        std::fflush(stdout);
        previous = ms;
    }
}

}  // namespace quantivo::bench
