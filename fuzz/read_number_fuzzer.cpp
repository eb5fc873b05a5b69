// Reading a typed number: whatever the bytes and the separator, an accepted
// text has a finite value, a text with a character outside the number
// grammar is refused, ReadNumber agrees with TryReadNumber, and the padded
// reading (16 bytes or eight digits at a time) splits the text as the
// reading one by one does.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "number/decimal_separator.h"
#include "number/errors.h"
#include "number/number_text.h"
#include "number/number.h"
#include "fuzz/fuzz_separator.h"

namespace {

bool HasForeignCharacter(std::string_view text, char separator) {
    constexpr std::string_view kGrammar = " +-0123456789eE";
    for (const char c : text) {
        if (c != separator && kGrammar.find(c) == std::string_view::npos) return true;
    }
    return false;
}

// Both readings of the text, the padded one with the input's bytes
// repeated behind it to tempt it (the first of them the selector, which is
// the separator when that is no full stop or comma): a digit, a separator
// or an 'e' right behind the end must not be read.
bool SplitAlike(std::string_view text, char separator, std::string_view input) {
    // Exactly the text and the padding: a read beyond them leaves the allocation.
    std::vector<char> padded(text.size() + quantivo::kNumberTextPadding);
    std::copy(text.begin(), text.end(), padded.begin());
    for (std::size_t i = 0; i < quantivo::kNumberTextPadding; ++i) padded[text.size() + i] = input[i % input.size()];
    quantivo::NumberText one;
    quantivo::NumberText eight;
    const bool oneAccepted = quantivo::ParseNumberText(text, separator, one);
    if (oneAccepted != quantivo::ParseNumberText(quantivo::PaddedText{{padded.data(), text.size()}}, separator, eight)) return false;
    if (!oneAccepted) return true;
    const auto at = [](const char* p, const char* base) { return p == nullptr ? -1 : p - base; };
    return one.negative == eight.negative && at(one.digits.data(), text.data()) == at(eight.digits.data(), padded.data()) &&
           one.digits.size() == eight.digits.size() && one.fractionDigits == eight.fractionDigits &&
           one.exponent == eight.exponent && one.leadingWhole == eight.leadingWhole &&
           at(one.rest, text.data()) == at(eight.rest, padded.data()) && one.droppedDigits == eight.droppedDigits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const char separator = quantivo::fuzz::SeparatorFromByte(data[0]);
    quantivo::SetDecimalSeparator(separator);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::optional<long double> tried = quantivo::TryReadNumber(text);
    if (tried) {
        if (std::isnan(*tried) || std::isinf(*tried)) __builtin_trap();
        if (HasForeignCharacter(text, separator)) __builtin_trap();
    }

    bool threw = false;
    long double read = 0.0L;
    try {
        read = quantivo::ReadNumber(text);
    } catch (const quantivo::EConvertError&) {
        threw = true;
    }
    if (threw != !tried) __builtin_trap();
    // The same text gives the same value, to the last bit (10 bytes: the
    // rest of a long double is padding).
    if (tried && std::memcmp(&read, &*tried, 10) != 0) __builtin_trap();
    if (!SplitAlike(text, separator, {reinterpret_cast<const char*>(data), size})) __builtin_trap();
    return 0;
}
