#include "verify/case_classes.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "units/catalogue.h"
#include "units/factor_table.h"
#include "verify/text_generators.h"
#include "verify/value_generators.h"
#include "verify/x87_state.h"

namespace quantivo::verify {
namespace {

char AnySeparator(RandomSource& random) { return random.Chance(0.5) ? '.' : ','; }

// The caller's x87 state around a read: the usual one, one with overflow,
// zero-divide and invalid unmasked, a 53-bit significand, and rounding
// towards zero. Reading must not depend on it.
unsigned short AnyCallerControl(RandomSource& random) {
    return random.Pick<unsigned short>({kX87Default, kX87Default, 0x1332, 0x027F, 0x0F7F});
}

// Pending flags only where the caller masks every exception: loading an
// unmasking control word over them would raise one.
bool MayLeaveFlags(unsigned short control) { return (control & 0x3F) == 0x3F; }

void Read(Checker& checker, RandomSource& random, const std::string& text, char separator) {
    const unsigned short control = AnyCallerControl(random);
    checker.CheckRead(text, separator, control, MayLeaveFlags(control) && random.Chance(0.3), random.Chance(0.1));
}

void ReadGrammar(Checker& checker, RandomSource& random, long long) {
    const char separator = AnySeparator(random);
    // Now and then the other separator, which must be refused.
    const char written = random.Chance(0.05) ? (separator == '.' ? ',' : '.') : separator;
    Read(checker, random, NumberText(random, written), separator);
}

void ReadEdges(Checker& checker, RandomSource& random, long long index) {
    static const std::vector<std::string> dots = EdgeTexts('.');
    static const std::vector<std::string> commas = EdgeTexts(',');
    const auto size = static_cast<long long>(dots.size());
    const bool comma = index >= size;
    const std::string& text = (comma ? commas : dots)[static_cast<std::size_t>(index % size)];
    const unsigned short control = AnyCallerControl(random);
    checker.CheckRead(text, comma ? ',' : '.', control, MayLeaveFlags(control) && random.Chance(0.3), true);
}

long long EdgeTextCount() { return 2 * static_cast<long long>(EdgeTexts('.').size()); }

void ReadLongMantissa(Checker& checker, RandomSource& random, long long) {
    const char separator = AnySeparator(random);
    Read(checker, random, LongMantissaText(random, separator), separator);
}

void ReadExponentEdges(Checker& checker, RandomSource& random, long long) {
    const char separator = AnySeparator(random);
    Read(checker, random, ExponentEdgeText(random, separator), separator);
}

void ReadHalfway(Checker& checker, RandomSource& random, long long) {
    const char separator = AnySeparator(random);
    Read(checker, random, HalfwayText(random, separator), separator);
}

void ReadMalformed(Checker& checker, RandomSource& random, long long) {
    const char separator = AnySeparator(random);
    std::string text = random.Chance(0.7) ? NumberText(random, separator) : ExponentEdgeText(random, separator);
    Read(checker, random, Mutate(random, text, separator), separator);
}

// Any precision: the formats clamp it to 2..18.
int AnyPrecision(RandomSource& random) {
    if (random.Chance(0.02))
        return random.Pick<int>({std::numeric_limits<int>::min(), std::numeric_limits<int>::max()});
    return static_cast<int>(random.Between(-3, 22));
}

// The two precisions the conversions use, and one of any size.
void Formats(Checker& checker, RandomSource& random, const Encoding& encoding) {
    const char separator = AnySeparator(random);
    checker.CheckFormats(encoding, 4, separator);
    checker.CheckFormats(encoding, 15, separator);
    checker.CheckFormats(encoding, AnyPrecision(random), separator);
}

void FormatRandomBits(Checker& checker, RandomSource& random, long long) {
    Formats(checker, random, RandomEncoding(random));
}

void FormatTies(Checker& checker, RandomSource& random, long long) {
    const int precision = random.Pick<int>({4, 4, 15, 15, 2, 3, 5, 10, 14, 16, 17});
    const Encoding encoding = TieEncoding(random, precision);
    const char separator = AnySeparator(random);
    checker.CheckFormats(encoding, precision, separator);
    checker.CheckFormats(encoding, precision + 1, separator);
}

void FormatPowersOfTen(Checker& checker, RandomSource& random, long long) {
    Formats(checker, random, NearPowerOfTenEncoding(random));
}

void FormatIntegerTies(Checker& checker, RandomSource& random, long long) {
    Formats(checker, random, IntegerTieEncoding(random));
    checker.CheckFormats(IntegerTieEncoding(random), 18, AnySeparator(random));
}

void FormatEdges(Checker& checker, RandomSource& random, long long) { Formats(checker, random, EdgeEncoding(random)); }

// A selection: mostly valid, sometimes -1 or one past the end.
void AnySelection(RandomSource& random, int& category, int& from, int& to) {
    category = random.Chance(0.03) ? static_cast<int>(random.Pick<long long>({-1, 25, 26, -2}))
                                   : static_cast<int>(random.Between(0, 24));
    const int units =
        category >= 0 && category < kCategoryCount ? Categories()[static_cast<std::size_t>(category)].UnitCount() : 3;
    auto unit = [&] {
        return random.Chance(0.04) ? static_cast<int>(random.Pick<long long>({-1, units, units + 1}))
                                   : static_cast<int>(random.Between(0, units - 1));
    };
    from = unit();
    to = unit();
}

// A typed text for a conversion, of any kind and size.
std::string AnyTypedText(RandomSource& random, char separator) {
    switch (random.Between(0, 19)) {
        case 0:
            return random.Chance(0.5) ? std::string()
                                      : std::string(static_cast<std::size_t>(random.Between(1, 3)), ' ');
        case 1: return Mutate(random, NumberText(random, separator), separator);
        case 2: return ExponentEdgeText(random, separator);
        case 3: return HalfwayText(random, separator);
        default: return NumberText(random, separator);
    }
}

void ConvertRandom(Checker& checker, RandomSource& random, long long) {
    int category = 0, from = 0, to = 0;
    AnySelection(random, category, from, to);
    const char separator = AnySeparator(random);
    checker.CheckConvert(category, from, to, AnyTypedText(random, separator), separator);
}

// A pair of two different units of a category converted by a factor, and
// that factor; nothing when the category has no factor table.
std::optional<Operand> AnyFactorPair(RandomSource& random, int& category, int& from, int& to) {
    do {
        category = static_cast<int>(random.Between(0, 24));
        const int units = Categories()[static_cast<std::size_t>(category)].UnitCount();
        from = static_cast<int>(random.Between(0, units - 1));
        to = static_cast<int>(random.Between(0, units - 1));
    } while (category == TemperatureCategory() || from == to);
    const FactorTable* table = Categories()[static_cast<std::size_t>(category)].factors;
    if (table == nullptr) return std::nullopt;
    return Decode(EncodingOf(table->FactorAt(from, to)));
}

// Values at the edge of overflow and of the normal range once multiplied
// by the factor.
void ConvertRangeEdges(Checker& checker, RandomSource& random, long long) {
    int category = 0, from = 0, to = 0;
    const std::optional<Operand> factor = AnyFactorPair(random, category, from, to);
    if (!factor) return;
    const Operand edge = Decode(random.Chance(0.6) ? Encoding{false, 0x7FFE, ~std::uint64_t{0}}
                                                   : Encoding{false, 1, std::uint64_t{1} << 63});
    StepFlags ignored;
    const Extended target = Divide(edge.value, Abs(factor->value), ignored);
    if (target.IsZero() || target.IsInfinite()) return;
    Decimal decimal = DecimalOf(target, static_cast<int>(random.Between(1, 30)));
    if (random.Chance(0.6)) {
        char& last = decimal.digits.back();
        last = static_cast<char>(last == '9' ? '8' : last == '0' ? '1' : last + random.Pick<int>({-1, 1}));
    }
    const char separator = AnySeparator(random);
    checker.CheckConvert(category, from, to, LayOut(random, decimal, separator), separator);
}

void ConvertTemperature(Checker& checker, RandomSource& random, long long) {
    const int from = static_cast<int>(random.Chance(0.03) ? random.Pick<long long>({-1, 3}) : random.Between(0, 2));
    const int to = static_cast<int>(random.Chance(0.03) ? random.Pick<long long>({-1, 3}) : random.Between(0, 2));
    const char separator = AnySeparator(random);
    std::string text;
    switch (random.Between(0, 5)) {
        case 0: {  // close to the offsets 32 and 273, where the subtraction cancels
            const std::string offset = random.Chance(0.5) ? "32" : "273";
            Decimal decimal{offset + std::string(static_cast<std::size_t>(random.Between(0, 18)), '0') +
                                std::to_string(random.Between(0, 999)),
                            0};
            decimal.exponent = -static_cast<long>(decimal.digits.size() - offset.size());
            text = LayOut(random, decimal, separator);
            break;
        }
        case 1: {  // where x times 9, or x - 32 times 5, overflows
            const Operand largest = Decode(Encoding{false, 0x7FFE, ~std::uint64_t{0}});
            StepFlags ignored;
            const Extended limit = Divide(largest.value, Extended(random.Chance(0.5) ? 9 : 5), ignored);
            Decimal decimal = DecimalOf(limit, static_cast<int>(random.Between(1, 25)));
            if (random.Chance(0.5))
                decimal.digits.back() =
                    decimal.digits.back() == '9' ? '8' : static_cast<char>(decimal.digits.back() + 1);
            text = LayOut(random, decimal, separator);
            break;
        }
        case 2: {  // 15 to 20 digits of a small value, where the general form rounds
            const long length = random.Between(15, 20);
            Decimal decimal{std::to_string(random.Between(1, 9)), 0};
            for (long i = 1; i < length; ++i) decimal.digits += static_cast<char>('0' + random.Between(0, 9));
            decimal.exponent = random.Between(-25, 5) - length;
            text = LayOut(random, decimal, separator);
            break;
        }
        default: text = AnyTypedText(random, separator);
    }
    checker.CheckConvert(TemperatureCategory(), from, to, text, separator);
}

// A high-precision number for working out typed values backwards.
class Wide {
public:
    Wide() { mpfr_init2(value_, 192); }
    ~Wide() { mpfr_clear(value_); }
    Wide(const Wide&) = delete;
    Wide& operator=(const Wide&) = delete;
    mpfr_ptr get() { return value_; }

private:
    mpfr_t value_;
};

// The typed value x that a temperature formula takes to the target t: the
// formulas run backwards, exactly enough for 17 to 30 typed digits.
void TypedForTemperature(mpfr_ptr x, mpfr_srcptr t, int from, int to) {
    auto toCelsiusFromFarenheit = [](mpfr_ptr v) {  // v = (v - 32) x 5 / 9
        mpfr_sub_ui(v, v, 32, MPFR_RNDN);
        mpfr_mul_ui(v, v, 5, MPFR_RNDN);
        mpfr_div_ui(v, v, 9, MPFR_RNDN);
    };
    auto toFarenheitFromCelsius = [](mpfr_ptr v) {  // v = v x 9 / 5 + 32
        mpfr_mul_ui(v, v, 9, MPFR_RNDN);
        mpfr_div_ui(v, v, 5, MPFR_RNDN);
        mpfr_add_ui(v, v, 32, MPFR_RNDN);
    };
    mpfr_set(x, t, MPFR_RNDN);
    // The target in Celsius first, then the typed value in its own unit.
    if (to == 1) toCelsiusFromFarenheit(x);
    if (to == 2) mpfr_sub_ui(x, x, 273, MPFR_RNDN);
    if (from == 1) toFarenheitFromCelsius(x);
    if (from == 2) mpfr_add_ui(x, x, 273, MPFR_RNDN);
}

// Typed values whose result lands a hair from a half in its last shown
// digit: the fourth of a factor conversion, the fifteenth of a temperature.
void ConvertOutputTies(Checker& checker, RandomSource& random, long long) {
    const bool temperature = random.Chance(0.4);
    const int shown = temperature ? 15 : 4;
    std::string digits = RandomDigits(random, static_cast<std::size_t>(shown), true);
    digits += random.Pick<const char*>({"5", "5", "49999", "50001", "4999999999999", "5000000000001", "50"});
    long magnitude = temperature ? random.Between(-12, 20) : random.Between(-40, 40);
    if (random.Chance(0.05)) magnitude = random.Between(-4900, 4900);
    Wide target, typed;
    mpfr_set_str(target.get(), (digits + "e" + std::to_string(magnitude - static_cast<long>(digits.size()))).c_str(),
                 10, MPFR_RNDN);
    if (random.Chance(0.5)) mpfr_neg(target.get(), target.get(), MPFR_RNDN);

    int category = TemperatureCategory(), from = 0, to = 0;
    if (temperature) {
        from = static_cast<int>(random.Between(0, 2));
        to = (from + static_cast<int>(random.Between(1, 2))) % 3;
        TypedForTemperature(typed.get(), target.get(), from, to);
    } else {
        const std::optional<Operand> factor = AnyFactorPair(random, category, from, to);
        if (!factor) return;
        mpfr_div(typed.get(), target.get(), factor->value.get(), MPFR_RNDN);
    }
    if (mpfr_zero_p(typed.get()) || !mpfr_number_p(typed.get())) return;
    const Decimal decimal = DecimalOf(typed.get(), static_cast<int>(random.Between(17, 30)));
    const char separator = AnySeparator(random);
    checker.CheckConvert(category, from, to, LayOut(random, decimal, separator, mpfr_signbit(typed.get()) != 0),
                         separator);
}

constexpr CaseClass kClasses[] = {
    {"read-edges", 0, EdgeTextCount, ReadEdges},
    {"read-grammar", 700000, nullptr, ReadGrammar},
    {"read-long-mantissa", 30000, nullptr, ReadLongMantissa},
    {"read-exponent-edges", 400000, nullptr, ReadExponentEdges},
    {"read-halfway", 300000, nullptr, ReadHalfway},
    {"read-malformed", 400000, nullptr, ReadMalformed},
    {"format-random-bits", 400000, nullptr, FormatRandomBits},
    {"format-ties", 300000, nullptr, FormatTies},
    {"format-powers-of-ten", 200000, nullptr, FormatPowersOfTen},
    {"format-integer-ties", 100000, nullptr, FormatIntegerTies},
    {"format-edges", 100000, nullptr, FormatEdges},
    {"convert-random", 400000, nullptr, ConvertRandom},
    {"convert-range-edges", 100000, nullptr, ConvertRangeEdges},
    {"convert-temperature", 200000, nullptr, ConvertTemperature},
    {"convert-output-ties", 300000, nullptr, ConvertOutputTies},
};

}  // namespace

std::span<const CaseClass> CaseClasses() { return kClasses; }

}  // namespace quantivo::verify
