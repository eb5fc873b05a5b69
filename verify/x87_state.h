#pragma once

#include "number/kernels/fpu_scope.h"

namespace quantivo::verify {

// The x87 control and status words, read and set without waiting, so a
// pending unmasked exception is seen rather than raised.
using quantivo::X87ControlWord;

inline unsigned short X87StatusWord() {
    unsigned short word;
    __asm__ volatile("fnstsw %0" : "=m"(word) : : "memory");
    return word;
}

// Clears the status flags first: loading a control word that unmasks a
// pending exception would raise it.
inline void SetX87ControlWord(unsigned short word) {
    __asm__ volatile("fnclex" : : : "memory");
    LoadX87ControlWord(word);
}

// Leaves the overflow, precision and invalid flags pending, as an earlier
// computation of the caller's would (its exceptions must be masked).
inline void RaiseX87Flags() {
    volatile long double largest = 1.18973149535723176502e4932L;
    largest = largest * 2.0L;
    volatile long double zero = 0.0L;
    zero = zero / zero;
}

// Invalid, denormal, zero-divide, overflow, underflow, precision, stack.
inline constexpr unsigned short kX87ExceptionFlags = 0x7F;
// Round to nearest, 64-bit significand, every exception masked.
inline constexpr unsigned short kX87Default = 0x037F;

}  // namespace quantivo::verify
