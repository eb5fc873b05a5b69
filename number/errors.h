#pragma once

#include <stdexcept>
#include <string>

namespace quantivo {

// A refused number text.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value that left the extended range.
class EOverflow : public std::runtime_error {
public:
    EOverflow() : std::runtime_error("Floating point overflow") {}
};

}  // namespace quantivo
