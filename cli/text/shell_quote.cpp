#include "cli/text/shell_quote.h"

#include <cstdint>

namespace quantivo::cli {
namespace {

// One character of the text: a well-formed UTF-8 sequence, or one byte
// that is none.
struct Character {
    std::size_t size = 1;
    std::uint32_t codePoint = 0;
    bool wellFormed = true;
};

Character NextCharacter(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    if (first < 0x80) return {1, first, true};
    std::size_t size = 0;
    std::uint32_t codePoint = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (first >= 0xC2 && first <= 0xDF) {
        size = 2;
        codePoint = first & 0x1Fu;
    } else if (first >= 0xE0 && first <= 0xEF) {
        size = 3;
        codePoint = first & 0x0Fu;
        if (first == 0xE0) low = 0xA0;   // no overlong forms
        if (first == 0xED) high = 0x9F;  // no surrogates
    } else if (first >= 0xF0 && first <= 0xF4) {
        size = 4;
        codePoint = first & 0x07u;
        if (first == 0xF0) low = 0x90;
        if (first == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return {1, first, false};
    }
    if (text.size() < size) return {1, first, false};
    for (std::size_t i = 1; i < size; ++i) {
        const unsigned char next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return {1, first, false};
        codePoint = codePoint << 6 | (next & 0x3Fu);
    }
    return {size, codePoint, true};
}

bool IsShown(const Character& c) {
    if (!c.wellFormed) return false;
    const std::uint32_t u = c.codePoint;
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) return false;  // control characters
    if (u == 0x061C || u == 0xFEFF) return false;             // Arabic letter mark, byte order mark
    if (u >= 0x200B && u <= 0x200F) return false;             // zero-width characters, LRM, RLM
    if (u >= 0x2028 && u <= 0x202E) return false;             // separators, embeddings and overrides
    if (u >= 0x2060 && u <= 0x2069) return false;             // word joiner, invisible operators, isolates
    return true;
}

// Whether a shown character reads the same in single quotes and in the C
// style's double quotes, and needs no quoting in a shell beyond them; for
// these, a text holding a single quote is double-quoted.
bool IsQuoteSafe(const Character& c, std::size_t at, std::size_t textSize) {
    if (c.size > 1) return true;
    const auto ascii = static_cast<char>(c.codePoint);
    if ((ascii >= 'a' && ascii <= 'z') || (ascii >= 'A' && ascii <= 'Z') || (ascii >= '0' && ascii <= '9')) return true;
    switch (ascii) {
        case ' ':
        case '\'':
        case '%':
        case '+':
        case ',':
        case '-':
        case '.':
        case '/':
        case ':':
        case ']':
        case '_':
        case '@':
            return true;
        case '#':
        case '~':
            return at == 0;  // special only where a word begins
        case '{':
        case '}':
            return textSize == 1;  // special only when alone
        default:
            return false;
    }
}

// The escape of a byte inside $'...'.
void AppendEscape(std::string& out, unsigned char byte) {
    out += '\\';
    switch (byte) {
        case '\a':
            out += 'a';
            return;
        case '\b':
            out += 'b';
            return;
        case '\f':
            out += 'f';
            return;
        case '\n':
            out += 'n';
            return;
        case '\r':
            out += 'r';
            return;
        case '\t':
            out += 't';
            return;
        case '\v':
            out += 'v';
            return;
        case '\0':
            out += '0';
            return;
        default:
            out += static_cast<char>('0' + (byte >> 6));
            out += static_cast<char>('0' + ((byte >> 3) & 7));
            out += static_cast<char>('0' + (byte & 7));
    }
}

}  // namespace

std::string ShellQuoted(std::string_view text) {
    bool holdsQuote = false;
    bool allQuoteSafe = true;
    for (std::size_t at = 0; at < text.size();) {
        const Character c = NextCharacter(text.substr(at));
        holdsQuote = holdsQuote || text[at] == '\'';
        allQuoteSafe = allQuoteSafe && IsShown(c) && IsQuoteSafe(c, at, text.size());
        at += c.size;
    }
    if (holdsQuote && allQuoteSafe) return '"' + std::string(text) + '"';

    std::string out = "'";
    bool escaping = false;  // inside $'...'
    for (std::size_t at = 0; at < text.size();) {
        const Character c = NextCharacter(text.substr(at));
        if (!IsShown(c)) {
            if (!escaping) out += "'$'";  // close the quote, open $'
            escaping = true;
            for (std::size_t i = 0; i < c.size; ++i) AppendEscape(out, static_cast<unsigned char>(text[at + i]));
        } else if (text[at] == '\'') {
            out += "'\\''";  // its first quote closes either kind
            escaping = false;
        } else {
            if (escaping) out += "''";  // close $', open '
            escaping = false;
            out.append(text.substr(at, c.size));
        }
        at += c.size;
    }
    return out + "'";
}

}  // namespace quantivo::cli
