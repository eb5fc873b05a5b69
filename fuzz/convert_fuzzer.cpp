// Convert with any indices and any text: an overflow is the one exception,
// an empty text and only that is EmptyText, a refused number is BadNumber,
// and converting a unit to itself gives the typed text back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_separator.h"
#include "number/decimal_separator.h"
#include "number/errors.h"
#include "number/number.h"
#include "units/convert.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Category, from and to as signed bytes, a separator byte, then the text.
    if (size < 4) return 0;
    const int category = static_cast<std::int8_t>(data[0]);
    const int from = static_cast<std::int8_t>(data[1]);
    const int to = static_cast<std::int8_t>(data[2]);
    quantivo::SetDecimalSeparator(quantivo::fuzz::SeparatorFromByte(data[3]));
    const std::string_view text(reinterpret_cast<const char*>(data + 4), size - 4);

    using Kind = quantivo::ConvertStatus;
    const quantivo::ConvertOutcome outcome = quantivo::ConvertText(category, from, to, text);
    if (outcome.status == Kind::Overflow) return 0;
    if ((outcome.status == Kind::EmptyText) != text.empty()) __builtin_trap();
    if (!text.empty() && (outcome.status == Kind::BadNumber) != !quantivo::TryReadNumber(text)) __builtin_trap();
    if (outcome.status == Kind::Converted) {
        if (from == to && outcome.text != text) __builtin_trap();
        if (outcome.text.empty()) __builtin_trap();
    } else if (!outcome.text.empty()) {
        __builtin_trap();
    }
    return 0;
}
