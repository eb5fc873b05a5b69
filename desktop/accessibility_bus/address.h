#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quantivo {

// The address of an accessibility bus as its launcher publishes it: a Unix
// socket, named by a path or in the abstract namespace, and optionally the
// bus's GUID, which libdbus then checks against the server's.
struct AccessibilityBusAddress {
    enum class Kind { Path, Abstract };
    Kind kind = Kind::Path;
    std::string name;  // the socket's path or abstract name, unescaped
    std::string guid;  // 32 hexadecimal digits, or empty

    bool operator==(const AccessibilityBusAddress&) const = default;
};

// The longest socket names libdbus connects to: 99 bytes in sun_path, of
// which an abstract name loses the first to its leading NUL.
inline constexpr std::size_t kLongestBusSocketPath = 99;
inline constexpr std::size_t kLongestBusAbstractName = kLongestBusSocketPath - 1;

// Reads `text` as D-Bus address syntax, strictly: one address, no list
// separated by ';' (libdbus would try each entry in turn, ending perhaps at
// one that runs or starts something); the transport "unix"; keys "path" or
// "abstract" (exactly one of them) and "guid", none twice, no other key; every
// value non-empty, each byte outside [-0-9A-Za-z_/.*] written %XX. The
// path is absolute; no name holds a NUL (libdbus would cut it there) or
// exceeds the lengths above. Anything else is refused.
std::optional<AccessibilityBusAddress> ReadAccessibilityBusAddress(std::string_view text);

// The address in the same syntax, every byte outside the set above escaped:
// what libdbus is given, so that it reads the very socket that was checked.
std::string WriteAccessibilityBusAddress(const AccessibilityBusAddress& address);

}  // namespace quantivo
