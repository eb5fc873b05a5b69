#include "desktop/accessibility_bus/address.h"

namespace quantivo {

namespace {

// Long enough for the longest name with every byte escaped, and the GUID.
constexpr std::size_t kLongestAddress = 512;

// The bytes that D-Bus address syntax lets a value hold unescaped.
// (libdbus also takes a bare backslash, which that syntax does not.)
bool MayStandUnescaped(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '/' || c == '.' || c == '*';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Unescape(std::string_view value) {
    std::string bytes;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (MayStandUnescaped(value[i])) {
            bytes += value[i];
            continue;
        }
        if (value[i] != '%' || i + 2 >= value.size()) return std::nullopt;
        const int high = HexDigit(value[i + 1]);
        const int low = HexDigit(value[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return bytes;
}

bool IsGuid(std::string_view text) {
    if (text.size() != 32) return false;
    for (const char c : text) {
        if (HexDigit(c) < 0) return false;
    }
    return true;
}

}  // namespace

std::optional<AccessibilityBusAddress> ReadAccessibilityBusAddress(std::string_view text) {
    constexpr std::string_view transport = "unix:";
    if (text.size() > kLongestAddress || !text.starts_with(transport)) return std::nullopt;
    text.remove_prefix(transport.size());

    AccessibilityBusAddress address;
    bool named = false;
    bool guidGiven = false;
    // Every pair, the last one included, is followed by a ',' or the end.
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::string_view pair = text.substr(0, comma);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        const std::string_view key = pair.substr(0, equals);
        const std::string_view escaped = pair.substr(equals + 1);
        if (escaped.empty()) return std::nullopt;
        const std::optional<std::string> value = Unescape(escaped);
        if (!value || value->find('\0') != std::string::npos) return std::nullopt;

        if (key == "path" || key == "abstract") {
            if (named) return std::nullopt;
            named = true;
            address.kind = key == "path" ? AccessibilityBusAddress::Kind::Path : AccessibilityBusAddress::Kind::Abstract;
            address.name = *value;
        } else if (key == "guid") {
            if (guidGiven || !IsGuid(*value)) return std::nullopt;
            guidGiven = true;
            address.guid = *value;
        } else {
            return std::nullopt;
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (!named) return std::nullopt;
    if (address.kind == AccessibilityBusAddress::Kind::Path) {
        if (!address.name.starts_with('/') || address.name.size() > kLongestBusSocketPath) return std::nullopt;
    } else if (address.name.size() > kLongestBusAbstractName) {
        return std::nullopt;
    }
    return address;
}

std::string WriteAccessibilityBusAddress(const AccessibilityBusAddress& address) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text = address.kind == AccessibilityBusAddress::Kind::Path ? "unix:path=" : "unix:abstract=";
    for (const char c : address.name) {
        if (MayStandUnescaped(c)) {
            text += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            text += '%';
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        }
    }
    if (!address.guid.empty()) text += ",guid=" + address.guid;
    return text;
}

}  // namespace quantivo
