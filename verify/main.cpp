// The number rules held against an independent model built on GNU MPFR:
// reading, the decimal form and both formats, and whole conversions, on
// random and adversarial cases. Prints the cases and mismatches of each
// class; exits with 1 on any mismatch.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "number/decimal_separator.h"
#include "verify/case_classes.h"
#include "verify/extended.h"

namespace {

struct Options {
    std::uint64_t seed = 0;
    bool seedGiven = false;
    double scale = 1.0;
    long long reportsPerClass = 5;
    std::vector<std::string> classes;  // empty: all
};

void Usage() {
    std::fprintf(stderr,
                 "usage: verify_numbers [--seed N] [--scale X] [--class NAME]... [--reports N]\n"
                 "  --scale X   cases per class as a fraction of the full run (default 1)\n"
                 "  --seed N    replays a run; without it a fresh seed is drawn and printed\n");
}

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that comes last without its value matches no branch below and is refused like
        // an unknown one.
        const bool hasValue = i + 1 < argc;
        if (arg == "--seed" && hasValue) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
            options.seedGiven = true;
        } else if (arg == "--scale" && hasValue) {
            options.scale = std::strtod(argv[++i], nullptr);
        } else if (arg == "--class" && hasValue) {
            options.classes.emplace_back(argv[++i]);
        } else if (arg == "--reports" && hasValue) {
            options.reportsPerClass = std::strtoll(argv[++i], nullptr, 10);
        } else {
            return false;
        }
    }
    // Refuses zero, negative and NaN scales, and also text that strtod cannot read, which comes
    // back as 0.
    return options.scale > 0;
}

// Names must match exactly. An unknown name is not reported here; it merely selects nothing.
bool Selected(const Options& options, const char* name) {
    if (options.classes.empty()) return true;
    for (const std::string& c : options.classes)
        if (c == name) return true;
    return false;
}

// Each class draws from its own stream, so one class replays alone.
std::uint64_t ClassSeed(std::uint64_t seed, const char* name) {
    std::uint64_t hash = 1469598103934665603ULL;
    // Each byte of the name is mixed in with arithmetic that wraps modulo 2^64. The stream thus
    // depends on the run's seed and the name alone, not on which other classes are selected or
    // their order.
    for (const char* c = name; *c; ++c) hash = (hash ^ static_cast<unsigned char>(*c)) * 1099511628211ULL;
    return seed ^ hash;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace quantivo::verify;
    Options options;
    if (!Parse(argc, argv, options)) {
        Usage();
        return 2;
    }
    // Drawn below 10^9 to stay short enough to retype after --seed.
    if (!options.seedGiven) options.seed = std::random_device{}() % 1000000000u;
    // Has to come before the first case, because MPFR's exponent range belongs to the thread and
    // the model's rounding depends on it.
    UseExtendedRange();
    std::printf("Differential check of the number rules against the MPFR model: seed %llu, scale %g\n",
                static_cast<unsigned long long>(options.seed), options.scale);
    // Puts the seed out before the long part starts, so it is still known if a case ends the
    // program early.
    std::fflush(stdout);

    Checker checker(options.reportsPerClass);
    std::vector<Tally> tallies;
    const auto start = std::chrono::steady_clock::now();
    for (const CaseClass& c : CaseClasses()) {
        if (!Selected(options, c.name)) continue;
        Tally tally{c.name};
        // The counts printed after the loop are read from this same object, so it has to live
        // until the class is done; the copy for the totals is taken only then.
        checker.Begin(tally);
        RandomSource random(ClassSeed(options.seed, c.name));
        // A class with its own count ignores the scale. Otherwise the scaled count is rounded and
        // kept at 1 or more: 1000 cases at scale 0.0001 give 0.1, which rounds to 0 and is raised
        // to 1.
        const long long count = c.fixedCount
                                    ? c.fixedCount()
                                    : std::max(1LL, std::llround(static_cast<double>(c.fullCount) * options.scale));
        const auto classStart = std::chrono::steady_clock::now();
        for (long long i = 0; i < count; ++i) c.run(checker, random, i);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - classStart;
        std::printf("%-22s %9lld cases %7lld mismatches %8.1f s\n", tally.name.c_str(), tally.cases, tally.mismatches,
                    took.count());
        std::fflush(stdout);
        tallies.push_back(tally);
    }
    quantivo::SetDecimalSeparator('.');
    long long cases = 0, mismatches = 0;
    for (const Tally& t : tallies) {
        cases += t.cases;
        mismatches += t.mismatches;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("%lld cases, %lld mismatches in %.1f s (seed %llu)\n", cases, mismatches, took.count(),
                static_cast<unsigned long long>(options.seed));
    // Without this a misspelt --class would end with no mismatches and exit code 0. Code 2 is
    // shared with bad usage and keeps both apart from a real mismatch, which gives 1.
    if (tallies.empty()) {
        std::fprintf(stderr, "no class matched\n");
        return 2;
    }
    return mismatches == 0 ? 0 : 1;
}
