#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quantivo::cli {

// The inside of a JSON string, written as it comes in pieces of any size,
// so that a text far longer than memory allows twice is never copied
// whole. The escapes and replacements are nlohmann::json's (dump with
// ensure_ascii off and error_handler_t::replace), so every document the
// converter writes reads the same: '"', '\\' and the control characters
// escaped (\b \t \n \f \r, others as \u00xx), UTF-8 copied, and each
// maximal ill-formed part of a sequence replaced by one U+FFFD, a byte that
// cannot continue a sequence being read again as a start.
class JsonEscaper {
public:
    // Passes the escaped form of `bytes` to `put` (a callable taking a
    // std::string_view), holding back an unfinished UTF-8 sequence.
    template <typename Put>
    void Feed(std::string_view bytes, Put&& put);
    // Ends the string: an unfinished sequence becomes U+FFFD.
    template <typename Put>
    void Finish(Put&& put);

private:
    template <typename Put>
    void Start(unsigned char byte, Put& put);
    static bool Continues(unsigned char first, std::size_t index, unsigned char byte);

    char sequence_[4] = {};
    std::size_t held_ = 0;    // bytes of the unfinished sequence
    std::size_t length_ = 0;  // bytes it needs
};

inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Bytes that go out as they are: printable ASCII but '"' and '\\'.
inline bool IsPlainJsonByte(unsigned char byte) { return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\'; }

inline bool JsonEscaper::Continues(unsigned char first, std::size_t index, unsigned char byte) {
    if (index == 1) {
        // The second byte's range rules out overlong forms, surrogates and
        // code points above U+10FFFF.
        switch (first) {
            case 0xE0:
                return byte >= 0xA0 && byte <= 0xBF;
            case 0xED:
                return byte >= 0x80 && byte <= 0x9F;
            case 0xF0:
                return byte >= 0x90 && byte <= 0xBF;
            case 0xF4:
                return byte >= 0x80 && byte <= 0x8F;
            default:
                break;
        }
    }
    return byte >= 0x80 && byte <= 0xBF;
}

template <typename Put>
void JsonEscaper::Start(unsigned char byte, Put& put) {
    if (byte >= 0xC2 && byte <= 0xF4) {
        sequence_[0] = static_cast<char>(byte);
        held_ = 1;
        length_ = byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        return;
    }
    if (byte >= 0x80) {  // a continuation byte, C0, C1 or F5 to FF
        put(kReplacementCharacter);
        return;
    }
    switch (byte) {
        case '\b':
            put("\\b");
            return;
        case '\t':
            put("\\t");
            return;
        case '\n':
            put("\\n");
            return;
        case '\f':
            put("\\f");
            return;
        case '\r':
            put("\\r");
            return;
        case '"':
            put("\\\"");
            return;
        case '\\':
            put("\\\\");
            return;
        default:
            break;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    const char escaped[6] = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 15]};
    put(std::string_view(escaped, sizeof escaped));
}

template <typename Put>
void JsonEscaper::Feed(std::string_view bytes, Put&& put) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (held_ != 0) {
            if (!Continues(static_cast<unsigned char>(sequence_[0]), held_, byte)) {
                put(kReplacementCharacter);
                held_ = 0;
                continue;  // the byte again, as a start
            }
            sequence_[held_++] = static_cast<char>(byte);
            ++i;
            if (held_ == length_) {
                put(std::string_view(sequence_, held_));
                held_ = 0;
            }
            continue;
        }
        if (IsPlainJsonByte(byte)) {
            std::size_t end = i + 1;
            while (end < bytes.size() && IsPlainJsonByte(static_cast<unsigned char>(bytes[end]))) ++end;
            put(bytes.substr(i, end - i));
            i = end;
            continue;
        }
        Start(byte, put);
        ++i;
    }
}

template <typename Put>
void JsonEscaper::Finish(Put&& put) {
    if (held_ != 0) put(kReplacementCharacter);
    held_ = 0;
}

}  // namespace quantivo::cli
