#pragma once

#include <span>

#include "verify/checker.h"
#include "verify/random_source.h"

namespace quantivo::verify {

// One class of cases: how many a full run holds (or, for a fixed list that
// always runs whole, how long the list is), and how to make and check case
// number `index` of them.
struct CaseClass {
    const char* name;
    long long fullCount;
    long long (*fixedCount)();
    void (*run)(Checker& checker, RandomSource& random, long long index);
};

std::span<const CaseClass> CaseClasses();

}  // namespace quantivo::verify
