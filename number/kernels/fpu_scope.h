#pragma once

namespace quantivo {

// The x87 control word in force, read without waiting: the one place that
// reads it. Inline: every read and every product asks (see
// RoundsToNearestExtended).
inline unsigned short X87ControlWord() {
    unsigned short word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

// Loads a control word. The "memory" clobber keeps the compiler from moving
// the reading of a text, and so the arithmetic on it, across the change.
// Clear the status flags first when the word unmasks an exception: a
// pending one would be raised at the next x87 instruction.
inline void LoadX87ControlWord(unsigned short word) { asm volatile("fldcw %0" : : "m"(word) : "memory"); }

// Gives the code in its lifetime the floating-point unit that the number
// rules assume: round to nearest, 64-bit significand, every exception masked,
// status flags clear. On leaving, the caller's control settings are back and
// the status flags are clear again.
class FpuScope {
public:
    FpuScope();
    ~FpuScope();
    FpuScope(const FpuScope&) = delete;
    FpuScope& operator=(const FpuScope&) = delete;

    // True when a step since the scope began, up to and including the one
    // that produced `result`, overflowed or was invalid.
    bool OverflowOrInvalid(long double result) const;

private:
    unsigned short savedControlWord_;
};

// True when the x87 control word in force rounds to nearest with a 64-bit
// significand and masks the precision exception: a step on normal values
// with a normal result then gives exactly what ExactExtended gives.
inline bool RoundsToNearestExtended() {
    constexpr unsigned short kRoundingPrecisionAndInexactMask = 0x0F20;
    constexpr unsigned short kNearest64BitInexactMasked = 0x0320;
    return (X87ControlWord() & kRoundingPrecisionAndInexactMask) == kNearest64BitInexactMasked;
}

// Clears the x87 status flags, touching the unit only when one is set:
// clearing is slow, reading the status is not.
inline void ClearFloatingPointFlags() {
    constexpr unsigned short kAllFlags = 0x00FF;  // the six exceptions, stack fault, error summary
    unsigned short word;
    asm volatile("fnstsw %0" : "=a"(word) : : "memory");
    if ((word & kAllFlags) != 0) asm volatile("fnclex" : : : "memory");
}

}  // namespace quantivo
