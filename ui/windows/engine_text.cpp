#include "ui/windows/engine_text.h"

#include <locale.h>

#include <climits>
#include <cwchar>
#include <optional>

#include "number/decimal_separator.h"

namespace {

static_assert(sizeof(wchar_t) == sizeof(char32_t), "wide characters are Unicode code points");

// The character set of the locale that numbers are written in, in force
// for the C library's conversions on this thread while this lives, whatever
// Qt has made of the process's LC_CTYPE (it switches 8-bit locales to UTF-8).
class NumberCharacterSet {
public:
    NumberCharacterSet()
        : locale_(newlocale(LC_CTYPE_MASK, quantivo::NumericLocaleName(), static_cast<locale_t>(nullptr))),
          previous_(Loaded() ? uselocale(locale_) : static_cast<locale_t>(nullptr)) {}
    ~NumberCharacterSet() {
        if (!Loaded()) return;
        uselocale(previous_);
        freelocale(locale_);
    }
    NumberCharacterSet(const NumberCharacterSet&) = delete;
    NumberCharacterSet& operator=(const NumberCharacterSet&) = delete;

    // The bytes of `c`, or none when the set has no such character. A
    // character that comes back as another one was only approximated.
    std::optional<std::string> Encode(char32_t c) const {
        if (!Loaded()) return std::nullopt;
        char bytes[MB_LEN_MAX];
        std::mbstate_t state{};
        const std::size_t size = std::wcrtomb(bytes, static_cast<wchar_t>(c), &state);
        if (size == static_cast<std::size_t>(-1)) return std::nullopt;
        const std::string encoded(bytes, size);
        std::size_t used = 0;
        if (Decode(encoded, used) != c || used != size) return std::nullopt;
        return encoded;
    }

    // The character that `bytes` begins with, and in `used` how many bytes
    // it takes: U+FFFD and one byte where they are no character of the set.
    char32_t Decode(std::string_view bytes, std::size_t& used) const {
        used = 1;
        if (!Loaded()) return U'\uFFFD';
        wchar_t c = 0;
        std::mbstate_t state{};
        const std::size_t size = std::mbrtowc(&c, bytes.data(), bytes.size(), &state);
        if (size == static_cast<std::size_t>(-1) || size == static_cast<std::size_t>(-2)) return U'\uFFFD';
        if (size > 0) used = size;
        return static_cast<char32_t>(c);
    }

private:
    bool Loaded() const { return locale_ != static_cast<locale_t>(nullptr); }

    locale_t locale_;
    locale_t previous_;
};

// ASCII stands for itself in every locale's character set, and almost every
// text is ASCII only: the locale is loaded for the first other character.
bool IsAscii(char32_t c) { return c < 0x80; }

}  // namespace

std::string EngineText(const QString& typed) {
    std::string text;
    text.reserve(static_cast<std::size_t>(typed.size()));
    std::optional<NumberCharacterSet> set;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        char32_t c = typed[i].unicode();
        if (IsAscii(c)) {
            text.push_back(static_cast<char>(c));
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < typed.size() && typed[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(typed[i].unicode(), typed[i + 1].unicode());
            ++i;
        }
        if (!set) set.emplace();
        const std::optional<std::string> bytes = set->Encode(c);
        if (bytes) {
            text += *bytes;
        } else {
            text.push_back('\0');
        }
    }
    return text;
}

QString WindowText(std::string_view engineText) {
    QString text;
    text.reserve(static_cast<qsizetype>(engineText.size()));
    std::optional<NumberCharacterSet> set;
    for (std::size_t i = 0; i < engineText.size();) {
        const auto byte = static_cast<unsigned char>(engineText[i]);
        if (IsAscii(byte)) {
            text.append(QChar(byte));
            ++i;
            continue;
        }
        if (!set) set.emplace();
        std::size_t used = 0;
        const char32_t c = set->Decode(engineText.substr(i), used);
        text.append(QString::fromUcs4(&c, 1));
        i += used;
    }
    return text;
}
