#pragma once

#include <cstdint>

namespace quantivo::fuzz {

// The decimal separator a fuzz input's selector byte stands for: mostly the
// full stop or the comma, otherwise the byte itself when it is no digit, so
// that odd separators (a blank, a sign, an 'E') are tried too.
inline char SeparatorFromByte(std::uint8_t selector) {
    switch (selector % 4) {
        case 0: return '.';
        case 1: return ',';
        default: {
            const char c = static_cast<char>(selector);
            return (c >= '0' && c <= '9') ? '.' : c;
        }
    }
}

}  // namespace quantivo::fuzz
