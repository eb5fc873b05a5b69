#include "verify/convert_model.h"

#include <optional>
#include <stdexcept>

#include "verify/encoding.h"
#include "verify/format_model.h"
#include "verify/read_model.h"

namespace quantivo::verify {

Extended ModelTemperature(const Extended& x, int from, int to, StepFlags& f) {
    // 0.2 and 1/9 as the nearest extended values; 9, 5, 32, 273 exact.
    static const Extended a = NearestToQuotient(1, 5);
    static const Extended b = NearestToQuotient(1, 9);
    const Extended nine(9), five(5), thirtyTwo(32), offset(273);
    auto toFarenheit = [&](const Extended& celsius) {
        return Add(Multiply(Multiply(celsius, nine, f), a, f), thirtyTwo, f);
    };
    auto fromFarenheit = [&](const Extended& farenheit) {
        return Multiply(Multiply(Subtract(farenheit, thirtyTwo, f), five, f), b, f);
    };
    if (from == 0 && to == 1) return toFarenheit(x);
    if (from == 0 && to == 2) return Add(x, offset, f);
    if (from == 1 && to == 0) return fromFarenheit(x);
    if (from == 1 && to == 2) return Add(fromFarenheit(x), offset, f);
    if (from == 2 && to == 0) return Subtract(x, offset, f);
    if (from == 2 && to == 1) return toFarenheit(Subtract(x, offset, f));
    throw std::logic_error("no temperature formula for this pair");
}

ModelOutcome ModelConvertText(const ModelCell& cell, std::string_view text, char separator) {
    using Kind = ModelOutcome::Kind;
    if (text.empty()) return {Kind::EmptyText, {}};
    const std::optional<Extended> x = ModelReadNumber(text, separator);
    if (!x) return {Kind::BadNumber, {}};
    StepFlags flags;
    switch (cell.kind) {
        case ModelCell::Kind::None: return {Kind::NoCell, {}};
        case ModelCell::Kind::Identity: return {Kind::Converted, std::string(text)};
        case ModelCell::Kind::Temperature: {
            // A formula stops at its first overflowing step; every later step
            // keeps the infinity, so checking at the end sees the same.
            Operand result;
            result.value = ModelTemperature(*x, cell.from, cell.to, flags);
            if (flags.overflow || flags.invalid) return {Kind::Overflow, {}};
            return {Kind::Converted, ModelFormatGeneral(result, 15, separator)};
        }
        case ModelCell::Kind::Factor: {
            const Operand factor = Decode(EncodingOf(cell.factor));
            Operand product;
            product.value = Multiply(*x, factor.value, flags);
            if (flags.overflow || flags.invalid) return {Kind::Overflow, {}};
            return {Kind::Converted, ModelFormatExponent(product, 4, separator)};
        }
    }
    throw std::logic_error("unknown cell");
}

}  // namespace quantivo::verify
