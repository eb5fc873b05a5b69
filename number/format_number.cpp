#include "number/number.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "number/checked_arithmetic.h"
#include "number/decimal_form.h"
#include "number/decimal_separator.h"
#include "number/kernels/exponent4_text.h"
#include "number/kernels/extended_bits.h"
#include "number/kernels/fpu_scope.h"

namespace quantivo {
namespace {

// The longest text: a sign, 18 digits, the separator, "E-" and 4 exponent
// digits, or "0." with three zeros and 18 digits.
static_assert(kMaxFormattedLength >= 1 + 18 + 1 + 2 + 4 && kMaxFormattedLength >= 1 + 2 + 3 + 18);

class TextBuilder {
public:
    explicit TextBuilder(char* text) : text_(text) {}
    void Put(char c) { text_[length_++] = c; }
    void PutRepeated(char c, int count) {
        for (int i = 0; i < count; ++i) Put(c);
    }
    void PutDigits(const char* digits, int count) {
        std::copy(digits, digits + count, text_ + length_);
        length_ += static_cast<std::size_t>(count);
    }
    void PutInteger(int value) {
        const auto result = std::to_chars(text_ + length_, text_ + kMaxFormattedLength, value);
        length_ = static_cast<std::size_t>(result.ptr - text_);
    }
    void PutText(const char* text) {
        while (*text != '\0') Put(*text++);
    }
    std::size_t Length() const { return length_; }

private:
    char* text_;
    std::size_t length_ = 0;
};

// "INF" or "NAN" for the two marks; empty for a finite form.
const char* SpecialText(const DecimalForm& form) {
    switch (form.kind) {
        case DecimalForm::Kind::Infinity:
            return "INF";
        case DecimalForm::Kind::NotANumber:
            return "NAN";
        case DecimalForm::Kind::Finite:
            break;
    }
    return nullptr;
}

std::size_t WriteExponentForm(const DecimalForm& form, int precision, char* out) {
    TextBuilder text(out);
    if (const char* special = SpecialText(form)) {
        text.PutText(special);
        return text.Length();
    }

    if (form.negative) text.Put('-');
    text.Put(form.digitCount > 0 ? form.digits[0] : '0');
    text.Put(DecimalSeparator());
    const int following = std::max(form.digitCount - 1, 0);
    text.PutDigits(form.digits + 1, following);
    text.PutRepeated('0', precision - 1 - following);
    text.Put('E');
    const int exponent = form.digitCount > 0 ? form.exponent - 1 : 0;
    text.Put(exponent < 0 ? '-' : '+');
    text.PutInteger(exponent < 0 ? -exponent : exponent);
    return text.Length();
}

std::size_t WriteGeneralForm(const DecimalForm& form, int precision, char* out) {
    TextBuilder text(out);
    if (const char* special = SpecialText(form)) {
        text.PutText(special);
        return text.Length();
    }

    if (form.negative) text.Put('-');
    const int e = form.exponent;
    const int count = form.digitCount;
    if (e > precision || e < -3) {
        text.Put(form.digits[0]);
        if (count > 1) {
            text.Put(DecimalSeparator());
            text.PutDigits(form.digits + 1, count - 1);
        }
        text.Put('E');
        text.PutInteger(e - 1);
    } else if (e <= 0) {
        text.Put('0');
        if (count > 0) {
            text.Put(DecimalSeparator());
            text.PutRepeated('0', -e);
            text.PutDigits(form.digits, count);
        }
    } else {
        const int whole = std::min(e, count);
        text.PutDigits(form.digits, whole);
        text.PutRepeated('0', e - whole);
        if (count > e) {
            text.Put(DecimalSeparator());
            text.PutDigits(form.digits + e, count - e);
        }
    }
    return text.Length();
}

// The exponent format with 4 digits, which every factor conversion shows,
// written straight from the 18 digits: d.ddd from the first five of them
// rounded half up, then the exponent.
std::size_t FormatExponent4Into(EighteenDigits scaled, bool negative, char* out) {
    const auto kept = static_cast<unsigned>(KeptDigits<4>(scaled.s));  // 1000 to 10000
    return WriteExponent4Text(kept, scaled.exponent - 1, negative, DecimalSeparator(), out);
}

// The exponent format of a normal value given as its sign and exact magnitude.
std::size_t FormatExponentInto(ExactExtended magnitude, bool negative, int precision, char* out) {
    precision = std::clamp(precision, kMinPrecision, kMaxPrecision);
    if (precision == 4) return FormatExponent4Into(ToEighteenDigits(magnitude), negative, out);
    return WriteExponentForm(ToDecimalForm(magnitude, negative, precision), precision, out);
}

constexpr int kProductPrecision = 4;

}  // namespace

std::size_t FormatExponentInto(long double value, int precision, char* out) {
    precision = std::clamp(precision, kMinPrecision, kMaxPrecision);
    if (precision == 4) {
        const ExtendedBits bits = ExtendedBits::Of(value);
        if (const std::optional<ExactExtended> magnitude = ExactExtended::Of(bits))
            return FormatExponent4Into(ToEighteenDigits(*magnitude), bits.negative, out);
    }
    return WriteExponentForm(ToDecimalForm(value, precision), precision, out);
}

std::size_t FormatGeneralInto(long double value, int precision, char* out) {
    precision = std::clamp(precision, kMinPrecision, kMaxPrecision);
    return WriteGeneralForm(ToDecimalForm(value, precision), precision, out);
}

std::optional<std::size_t> FormatProductInto(const ReadValue& x, const long double& k, char* out) {
    // Normal operands and product under the usual control word are worked
    // out in integers, which leaves no status flag for the next read to clear.
    if (x.isNormal && RoundsToNearestExtended()) {
        const ExtendedBits bits = ExtendedBits::Of(k);
        if (const std::optional<ExactExtended> factor = ExactExtended::Of(bits)) {
            const ExactExtended product = MultiplyExactly(x.magnitude, *factor);
            if (product.IsNormal()) return FormatExponentInto(product, x.negative != bits.negative, kProductPrecision, out);
        }
    }
    try {
        return FormatExponentInto(CheckedMultiply(x.Value(), k), kProductPrecision, out);
    } catch (const EOverflow&) {
        return std::nullopt;
    }
}

std::string FormatExponent(long double value, int precision) {
    char text[kMaxFormattedLength];
    return std::string(text, FormatExponentInto(value, precision, text));
}

std::string FormatGeneral(long double value, int precision) {
    char text[kMaxFormattedLength];
    return std::string(text, FormatGeneralInto(value, precision, text));
}

}  // namespace quantivo
