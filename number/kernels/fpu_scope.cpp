#include "number/kernels/fpu_scope.h"

#if !defined(__x86_64__) && !defined(__i386__)
#error "The number rules need the x87 extended format"
#endif

namespace quantivo {
namespace {

// x87 control word: all six exceptions masked, 64-bit precision, nearest.
constexpr unsigned short kReadingControlWord = 0x037F;
constexpr unsigned short kInvalidFlag = 0x01;
constexpr unsigned short kOverflowFlag = 0x08;

// Taking the result as an operand makes the compiler finish computing it
// before the flags are read.
unsigned short StatusWordAfter(long double result) {
    unsigned short word;
    asm volatile("fnstsw %0" : "=a"(word) : "f"(result) : "memory");
    return word;
}

void ClearFlags() { asm volatile("fnclex" : : : "memory"); }

}  // namespace

FpuScope::FpuScope() : savedControlWord_(X87ControlWord()) {
    ClearFlags();
    LoadX87ControlWord(kReadingControlWord);
}

FpuScope::~FpuScope() {
    // Clear first: loading a control word that unmasks an exception whose
    // flag is still set would raise it at the next x87 instruction.
    ClearFlags();
    LoadX87ControlWord(savedControlWord_);
}

bool FpuScope::OverflowOrInvalid(long double result) const {
    return (StatusWordAfter(result) & (kInvalidFlag | kOverflowFlag)) != 0;
}

}  // namespace quantivo
