#pragma once

#include <cstdint>
#include <string>

#include "verify/extended.h"

namespace quantivo::verify {

// The three fields of an 80-bit x87 extended value as stored in memory.
struct Encoding {
    bool negative = false;
    unsigned biasedExponent = 0;    // 0 to 0x7FFF
    std::uint64_t significand = 0;  // bit 63 is the explicit leading bit

    bool operator==(const Encoding&) const = default;
};

Encoding EncodingOf(long double value);
long double LongDoubleOf(const Encoding& encoding);

// How the floating-point unit takes an encoding as an operand. Exponent 0
// holds denormals and pseudo-denormals, both worth significand x 2^-16445.
// An unnormal (exponent set, leading bit clear), a pseudo-infinity or a
// pseudo-NaN is an invalid operand, which yields the default NaN: the
// formats treat those as not-a-number.
struct Operand {
    enum class Kind { Finite, Infinity, NotANumber };

    Kind kind = Kind::Finite;
    Extended value;  // for Finite; +/-infinity for Infinity
};

Operand Decode(const Encoding& encoding);

// The canonical encoding of a finite or infinite value (NaN: the default
// quiet NaN).
Encoding Encode(const Extended& value);

// The next encoding towards +infinity or -infinity of a finite canonical
// value, crossing from denormals to normals and through zero.
Encoding NextUp(const Encoding& encoding);
Encoding NextDown(const Encoding& encoding);

// "sign exponent significand" in hexadecimal, for reports.
std::string Describe(const Encoding& encoding);

}  // namespace quantivo::verify
