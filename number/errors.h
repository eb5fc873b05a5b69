#pragma once

#include <stdexcept>
#include <string>

namespace quantivo {

// A refused number text.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a value that left the extended range is called.
inline constexpr char kOverflowMessage[] = "Floating point overflow";

// A value that left the extended range.
class EOverflow : public std::runtime_error {
public:
    EOverflow() : std::runtime_error(kOverflowMessage) {}
};

}  // namespace quantivo
