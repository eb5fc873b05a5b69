/*
 * Produces texts to be read as numbers: random ones, ones at the limits of the range, ones at or
 * beside rounding midpoints, damaged ones and a fixed list. Most random texts start as a Decimal,
 * a digit string times a power of ten, which LayOut spells with a varying separator position,
 * extra zeros, exponent, sign and blanks. DecimalOf and MidpointAfter derive such decimals from
 * extended values. Randomness comes from the caller's RandomSource, so adding or removing a draw
 * changes the texts that follow for the same seed.
 */
#include "verify/text_generators.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "verify/encoding.h"

namespace quantivo::verify {
std::string RandomDigits(RandomSource& random, std::size_t count, bool firstNonZero) {
    std::string digits(count, '0');
    for (char& d : digits) d = static_cast<char>('0' + random.Between(0, 9));
    // The first digit is drawn again from 1 to 9; a count of 0 gives an empty string.
    if (firstNonZero && count > 0) digits[0] = static_cast<char>('1' + random.Between(0, 8));
    return digits;
}

namespace {

std::string Blanks(RandomSource& random) {
    return random.Chance(0.8) ? std::string() : std::string(static_cast<std::size_t>(random.Between(1, 3)), ' ');
}

// Repeated entries are weights: half the texts get no sign, a sixth "+" and a third "-".
std::string Sign(RandomSource& random) { return random.Pick<const char*>({"", "", "", "+", "-", "-"}); }

// The exponent part for a written exponent, or nothing when it is 0 and
// may be left out.
std::string ExponentPart(RandomSource& random, long written) {
    if (written == 0 && random.Chance(0.6)) return {};
    std::string part(1, random.Chance(0.5) ? 'e' : 'E');
    if (written < 0)
        part += '-';
    else if (random.Chance(0.3))
        part += '+';
    // Extra zeros, as in e-007, must not change the exponent that is read.
    if (random.Chance(0.15)) part.append(static_cast<std::size_t>(random.Between(1, 4)), '0');
    part += std::to_string(std::labs(written));
    return part;
}

std::string WithSignAndBlanks(RandomSource& random, const std::string& number) {
    return Blanks(random) + Sign(random) + number + Blanks(random);
}

// The decimal value of integer x 2^exponent, exactly.
Decimal ExactDecimal(mpz_class integer, long exponent) {
    Decimal decimal;
    if (exponent >= 0) {
        integer <<= static_cast<mp_bitcnt_t>(exponent);
    } else {
        // Uses 2^-n = 5^n x 10^-n to stay in whole numbers: 3 x 2^-2 becomes 3 x 25 = 75 with
        // exponent -2, which is 0.75.
        mpz_class five;
        mpz_ui_pow_ui(five.get_mpz_t(), 5, static_cast<unsigned long>(-exponent));
        integer *= five;
        decimal.exponent = exponent;
    }
    decimal.digits = integer.get_str();
    // Shortens the digits without changing the value, 30 x 10^-1 becoming 3 x 10^0. One digit is
    // kept, so zero stays "0".
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') {
        decimal.digits.pop_back();
        ++decimal.exponent;
    }
    return decimal;
}

Extended Target(RandomSource& random) {
    // The values where the range ends, and their neighbours.
    const Encoding largest{false, 0x7FFE, ~std::uint64_t{0}};
    // The lowest non-zero exponent field with only the top significand bit set. The largest
    // denormal is its direct neighbour below, so the steps can cross between the two.
    const Encoding smallestNormal{false, 1, std::uint64_t{1} << 63};
    const Encoding smallestDenormal{false, 0, 1};
    const Encoding largestDenormal{false, 0, (std::uint64_t{1} << 63) - 1};
    Encoding e = random.Pick<Encoding>({largest, smallestNormal, smallestDenormal, largestDenormal});
    const long long steps = random.Between(0, 3);
    for (long long i = 0; i < steps; ++i) e = random.Chance(0.5) ? NextUp(e) : NextDown(e);
    // A walk upwards from the largest value can leave the finite range and one downwards from the
    // smallest can turn negative; both are replaced by the largest value.
    if (e.biasedExponent == 0x7FFF || e.negative) e = largest;
    return Decode(e).value;
}

}  // namespace

Decimal DecimalOf(const Extended& value, int count) { return DecimalOf(value.get(), count); }

Decimal DecimalOf(mpfr_srcptr value, int count) {
    // Has to hold a minus sign, the digits and the final null, so count may be at most 78.
    char buffer[80];
    mpfr_exp_t exponent = 0;
    mpfr_get_str(buffer, &exponent, 10, static_cast<std::size_t>(count), value, MPFR_RNDN);
    Decimal decimal;
    decimal.digits = buffer[0] == '-' ? buffer + 1 : buffer;
    // MPFR returns digits worth 0.d1d2... x 10^exponent, while a Decimal takes them as a whole
    // number. For 2.5 at three digits it gives "250" and 1, so the exponent becomes 1 - 3 = -2.
    // The sign is dropped.
    decimal.exponent = static_cast<long>(exponent) - static_cast<long>(decimal.digits.size());
    return decimal;
}

// Gives the exact decimal halfway between value and the next extended value up. That neighbour
// must be finite, so value has to lie below the largest one.
Decimal MidpointAfter(const Extended& value) {
    const Encoding here = Encode(value);
    const Operand next = Decode(NextUp(here));
    mpz_class a, b;
    long ea = 0, eb = 0;
    // Split does not take zero, so zero enters as 0 with its neighbour's exponent; the midpoint is
    // then half the smallest denormal.
    if (value.IsZero()) {
        a = 0;
    } else {
        value.Split(a, ea);
    }
    next.value.Split(b, eb);
    // Both numbers are brought to the lower of the two exponents and added, and low - 1 halves the
    // sum. For 3 x 2^0 and 7 x 2^-1, low is -1, the sum 6 + 7 = 13 and the result 13 x 2^-2 =
    // 3.25, halfway between 3 and 3.5.
    const long low = std::min(value.IsZero() ? eb : ea, eb);
    mpz_class sum =
        (a << static_cast<mp_bitcnt_t>((value.IsZero() ? eb : ea) - low)) + (b << static_cast<mp_bitcnt_t>(eb - low));
    return ExactDecimal(sum, low - 1);
}

std::string LayOut(RandomSource& random, const Decimal& decimal, char separator, std::optional<bool> negative) {
    const std::string& d = decimal.digits;
    const long length = static_cast<long>(d.size());
    // The number of digits placed after the separator, made up for in the written exponent. For
    // 125 x 10^-2 a fraction of 1 gives 12.5 with exponent -1. A fraction of 5 exceeds the three
    // digits, so zeros go in front: 0.00125 with exponent 3.
    long fraction = random.Chance(0.3) ? 0 : random.Between(0, length + 4);
    std::string whole, part;
    if (fraction <= length) {
        whole = d.substr(0, static_cast<std::size_t>(length - fraction));
        part = d.substr(static_cast<std::size_t>(length - fraction));
    } else {
        part = std::string(static_cast<std::size_t>(fraction - length), '0') + d;
    }
    if (random.Chance(0.1)) whole.insert(0, static_cast<std::size_t>(random.Between(1, 3)), '0');
    if (fraction > 0 && random.Chance(0.1)) {
        const long zeros = random.Between(1, 3);
        part.append(static_cast<std::size_t>(zeros), '0');
        fraction += zeros;
    }
    if (whole.empty() && random.Chance(0.5)) whole = "0";
    std::string mantissa = whole;
    // The separator is required when digits follow it or nothing precedes it. Otherwise it is
    // added now and then to get forms such as "5.".
    if (fraction > 0 || whole.empty() || random.Chance(0.05)) mantissa += separator + part;
    const std::string number = mantissa + ExponentPart(random, decimal.exponent + fraction);
    // Without a requested sign one is drawn at random; with one, only a needless "+" on a positive
    // number is left to chance.
    if (!negative) return WithSignAndBlanks(random, number);
    return Blanks(random) + (*negative ? "-" : random.Chance(0.3) ? "+" : "") + number + Blanks(random);
}

std::string NumberText(RandomSource& random, char separator) {
    // The chances are nested: 15% have 1 to 3 digits, 51% 4 to 20, about 27% 21 to 40 and about 7%
    // more than that.
    const long length = random.Chance(0.15)  ? random.Between(1, 3)
                        : random.Chance(0.6) ? random.Between(4, 20)
                        : random.Chance(0.8) ? random.Between(21, 40)
                                             : random.Between(41, 120);
    // 40% are everyday sizes, 36% spread over the whole range, and 12% each crowd its upper and
    // lower end, where overflow and denormals begin.
    const long magnitude = random.Chance(0.4)   ? random.Between(-20, 20)
                           : random.Chance(0.6) ? random.Between(-4960, 4940)
                           : random.Chance(0.5) ? random.Between(4925, 4935)
                                                : random.Between(-4955, -4925);
    // Subtracting the length makes the value 0.d1d2... x 10^magnitude, so its size does not depend
    // on how many digits were drawn.
    Decimal decimal{RandomDigits(random, static_cast<std::size_t>(length), random.Chance(0.95)), magnitude - length};
    return LayOut(random, decimal, separator);
}

std::string LongMantissaText(RandomSource& random, char separator) {
    const std::string sep(1, separator);
    switch (random.Between(0, 4)) {
        case 0: {  // many zeros after the separator, an exponent that brings the value back
            const long zeros = random.Between(100, 6000);
            const std::string digits = RandomDigits(random, static_cast<std::size_t>(random.Between(1, 25)), true);
            // Roughly cancels the zeros, but is capped at 4999, the largest exponent the grammar
            // takes. With 6000 zeros the capped exponent leaves about 10^-1001.
            const long written = std::min<long>(4999, zeros - random.Between(-40, 200));
            return WithSignAndBlanks(random, "0" + sep + std::string(static_cast<std::size_t>(zeros), '0') + digits +
                                                 ExponentPart(random, written));
        }
        case 1: {  // leading zeros before the digits
            const long zeros = random.Between(100, 6000);
            return WithSignAndBlanks(random,
                                     std::string(static_cast<std::size_t>(zeros), '0') +
                                         RandomDigits(random, static_cast<std::size_t>(random.Between(1, 30)), true) +
                                         ExponentPart(random, random.Between(-30, 30)));
        }
        case 2: {  // trailing zeros: every one of them is a digit of the accumulated whole
            // The range straddles the 4933 digits of the largest value. Some of these texts
            // overflow while being accumulated and are refused, even where the negative exponent
            // would bring the number back into range.
            const long zeros = random.Between(4890, 4960);
            const std::string digits = RandomDigits(random, static_cast<std::size_t>(random.Between(1, 20)), true);
            const bool afterSeparator = random.Chance(0.5);
            return WithSignAndBlanks(random, digits.substr(0, 1) + (afterSeparator ? sep : "") + digits.substr(1) +
                                                 std::string(static_cast<std::size_t>(zeros), '0') +
                                                 ExponentPart(random, -random.Between(0, 4999)));
        }
        case 3: {  // about as many digits as the largest value has
            // The position of the separator does not matter to the accumulation: from 4934 digits
            // on the whole overflows, and at 4933 it depends on the leading digits.
            const long length = random.Between(4920, 4940);
            const std::string digits = RandomDigits(random, static_cast<std::size_t>(length), true);
            const long point = random.Between(1, length);
            return WithSignAndBlanks(random, digits.substr(0, static_cast<std::size_t>(point)) + sep +
                                                 digits.substr(static_cast<std::size_t>(point)) +
                                                 ExponentPart(random, random.Between(-200, 10)));
        }
        default: {  // long random mantissas around the scale step's -5120 limit
            const long length = random.Between(100, 4930);
            const std::string digits = RandomDigits(random, static_cast<std::size_t>(length), true);
            // The reader subtracts the fraction digits from the written exponent again, so its
            // scaling step gets this very n. At -5119 it still divides, at -5120 it returns zero
            // at once. Where the written exponent passes 4999 in magnitude, the text is refused
            // instead.
            const long n = random.Chance(0.5) ? random.Between(-5123, -5117) : random.Between(-5000, 100);
            Decimal decimal{digits, n};
            return LayOut(random, decimal, separator);
        }
    }
}

std::string ExponentEdgeText(RandomSource& random, char separator) {
    if (random.Chance(0.5)) {
        // Many picks sit around the digit rule for exponents, where 4999 is the last accepted and
        // 5000 the first refused, and around the decimal exponents at which the range ends.
        const long value =
            random.Chance(0.8)
                ? random.Pick<long>({0,    1,    9,    49,   50,   99,   499,  500,  501,  509,  510,   999,   4931,
                                     4932, 4933, 4940, 4950, 4951, 4952, 4999, 5000, 5001, 9999, 49999, 50000, 99999})
                : random.Between(0, 99999);
        std::string exponent(1, random.Chance(0.5) ? 'e' : 'E');
        exponent += random.Pick<const char*>({"", "+", "-", "-"});
        exponent += std::string(static_cast<std::size_t>(random.Pick<int>({0, 0, 0, 1, 2, 5})), '0');
        // Now and then the digits are left out, which can give "5e" or "5e-"; the reader takes
        // those as exponent 0.
        if (!random.Chance(0.05)) exponent += std::to_string(value);
        const std::string mantissa =
            random.Chance(0.5) ? RandomDigits(random, 1, true)
                               : RandomDigits(random, 1, true) + separator +
                                     RandomDigits(random, static_cast<std::size_t>(random.Between(0, 20)), false);
        return WithSignAndBlanks(random, mantissa + exponent);
    }
    if (random.Chance(0.2)) {  // half the smallest denormal, which is a tie towards zero
        Decimal half = MidpointAfter(Extended());
        const long keep = random.Between(1, 40);
        // Counts the digits about to be dropped, so it must come before the resize. The cut leaves
        // a number just below the tie.
        half.exponent += static_cast<long>(half.digits.size()) - keep;
        half.digits.resize(static_cast<std::size_t>(keep));
        if (random.Chance(0.5))
            half.digits.back() = static_cast<char>(half.digits.back() == '9' ? '8' : half.digits.back() + 1);
        return LayOut(random, half, separator);
    }
    Decimal decimal = DecimalOf(Target(random), static_cast<int>(random.Between(1, 40)));
    if (random.Chance(0.5)) {
        char& last = decimal.digits.back();
        // Moves the last digit by one without a carry: 9 can only go down and 0 only up.
        last = static_cast<char>(last == '9' ? '8' : last == '0' ? '1' : last + random.Pick<int>({-1, 1}));
    }
    return LayOut(random, decimal, separator);
}

std::string HalfwayText(RandomSource& random, char separator) {
    const bool nearOne = random.Chance(0.8);
    // Setting the top significand bit makes the value normal. The exponent field stops at 0x7FFD,
    // so the next value up, which MidpointAfter needs, is finite even when every significand bit
    // is set.
    Encoding e{false,
               static_cast<unsigned>(nearOne ? random.Between(16383 - 200, 16383 + 200) : random.Between(1, 0x7FFD)),
               random.Bits() | (std::uint64_t{1} << 63)};
    // Exponent field 0 with the top bit shifted away gives a denormal. A shift of at most 63
    // leaves that bit in place as the lowest one, so the value is not zero.
    if (!nearOne && random.Chance(0.1)) e.biasedExponent = 0, e.significand >>= random.Between(1, 63);
    Decimal mid = MidpointAfter(Decode(e).value);
    // 0 keeps the exact midpoint, 1 cuts its digits off and 2 also raises the last kept digit. Far
    // from one an exact midpoint can run to thousands of digits, so those are always cut.
    const long cut = nearOne ? random.Pick<int>({0, 0, 1, 2}) : random.Pick<int>({1, 2});
    if (cut > 0) {
        const long keep = std::min<long>(static_cast<long>(mid.digits.size()), random.Between(17, 40));
        // Uses the old digit count and so has to precede the resize. When the midpoint has no more
        // than keep digits nothing is dropped, and a cut of 1 leaves it exact.
        mid.exponent += static_cast<long>(mid.digits.size()) - keep;
        mid.digits.resize(static_cast<std::size_t>(keep));
        if (cut == 2) {  // just above the midpoint instead of just below
            std::string& d = mid.digits;
            std::size_t i = d.size();
            while (i > 0 && d[i - 1] == '9') d[--i] = '0';
            // All digits were 9: "99" has become "00" and a leading 1 makes it "100". The exponent
            // stays as it is, because the string grew by one digit.
            if (i == 0)
                d.insert(0, 1, '1');
            else
                ++d[i - 1];
        }
    }
    return LayOut(random, mid, separator);
}

std::string Mutate(RandomSource& random, std::string text, char separator) {
    static const char alphabet[] = {' ',
                                    '\t',
                                    '\0',
                                    '\n',
                                    static_cast<char>(0x80),
                                    static_cast<char>(0xA0),
                                    static_cast<char>(0xFF),
                                    '.',
                                    ',',
                                    '+',
                                    '-',
                                    'e',
                                    'E',
                                    'x',
                                    'a',
                                    '_',
                                    '\'',
                                    '0',
                                    '5',
                                    '9'};
    const long long edits = random.Between(1, 3);
    for (long long i = 0; i < edits; ++i) {
        // The alphabet is a plain array without a terminating null, so its last index is sizeof -
        // 1; the '\0' in it is a character to insert like the others.
        const char c = random.Chance(0.2) ? separator : alphabet[random.Between(0, sizeof alphabet - 1)];
        // May equal the length, which is right for an insertion at the end; the other edits clamp
        // it or skip.
        const auto at = static_cast<std::size_t>(random.Between(0, static_cast<long long>(text.size())));
        // An empty text can only be inserted into, as size() - 1 would wrap around in the other
        // cases.
        switch (text.empty() ? 0 : random.Between(0, 3)) {
            case 0: text.insert(at, 1, c); break;
            case 1: text.erase(std::min(at, text.size() - 1), 1); break;
            case 2: text[std::min(at, text.size() - 1)] = c; break;
            default:
                if (at + 1 < text.size()) std::swap(text[at], text[at + 1]);
        }
    }
    return text;
}

// The same list for a given separator, with nothing drawn at random. Texts spelled with a literal
// '.' or ',' are accepted under one separator and refused under the other.
std::vector<std::string> EdgeTexts(char separator) {
    // '#' stands for the separator.
    std::vector<std::string> texts = {
        "",
        " ",
        "   ",
        "#",
        "-#",
        "+#",
        "5#",
        "#5",
        " -2#5 ",
        "+5",
        "1e",
        "1e+",
        "1E-",
        "1e0600",
        "0000000000600",
        "1e4932",
        "1e-4999",
        "- 5",
        "5 e3",
        "5e 3",
        "\t5",
        "5\t",
        "1 000",
        "0x10",
        "e5",
        "+",
        "-",
        "1e5000",
        "1e4999",
        "1#2e4932",
        "1,5",
        "1.5",
        "6#5625",
        "--5",
        "+-5",
        "5e--3",
        "5ee3",
        "5e3#",
        "5#5#5",
        "#e5",
        "-#e",
        "5e+-3",
        "1e0000000000004999",
        "1e000000000005000",
        "1e499",
        "1e500",
        "1e5001",
        "1e50",
        " 5",
        "5 ",
        "0",
        "-0",
        "+0",
        "00",
        "#0",
        "0#",
        "-0#0e-0",
        "1e-5120",
        "1e-4951",
        "1e-4950",
        "3#6e-4951",
        "1#8e-4951",
        "1#9e-4951",
        "1#82259976594123730126e-4951",
        "1#82259976594123730127e-4951",
        "1#18973149535723176502e4932",
        "1#18973149535723176503e4932",
        "1#189731495357231765e4932",
        "1#1897314953572317651e4932",
        "3#36210314311209350626e-4932",
        "1e4931",
        "1#19e4932",
        "1#18e4932",
        std::string(1, '\0'),
        std::string("5\0", 2),
        "\xA0"
        "5",
        "5e",
        "5E+",
        "#E",
        "##",
        "5##",
        "+#5e-0",
        "9999999999999999999",
        "18446744073709551615",
        "18446744073709551616",
        "18446744073709551617",
        "36893488147419103231",
        "0#1",
        "0#3",
        "1e-1",
        "1e-31",
        "1e-32",
        "1e-511",
        "1e-512",
        "1e-4607",
        "1e-4608",
        "1e4608",
        "1e4607",
        "1e31",
        "1e32",
        "1e511",
        "1e512",
        "6#5625",
        "1#0625",
        "9#9995",
        "9#99949999",
        "999999999999999#5",
        "1e17",
        "1e18",
        "99999999999999999#5",
        "0#5",
        "2e-4951",
        "3e-4951",
    };
    texts.push_back("0#" + std::string(5000, '3'));
    // 4932 nines stay just under 10^4932 and fit below the largest value, about 1.19 x 10^4932.
    // One nine more overflows, while a 1 with 4932 zeros still fits.
    texts.push_back(std::string(4932, '9'));
    texts.push_back(std::string(4933, '9'));
    texts.push_back("1" + std::string(4932, '0'));
    // The 1 is fraction digit 5120, so the scaling step is 4999 - 5120 = -121 and the value is not
    // zero.
    texts.push_back("#" + std::string(5119, '0') + "1e4999");
    // 10118 fraction digits give a step of -5119, the last one that still divides; the next text
    // has one more and reaches the -5120 shortcut. Both end at zero.
    texts.push_back("#" + std::string(10117, '0') + "1e4999");
    texts.push_back("#" + std::string(10118, '0') + "1e4999");
    // Any number of blanks and of exponent zeros; fraction digits by the
    // hundred thousand.
    texts.push_back(std::string(10000, ' ') + "5" + std::string(10000, ' '));
    texts.push_back("1e" + std::string(10000, '0') + "5");
    texts.push_back("1e-" + std::string(10000, '0') + "4999");
    // The step of 4999 - 100001 lies far below -5120, so this reads as zero. The next text
    // overflows during accumulation and is refused before its exponent counts.
    texts.push_back("#" + std::string(100000, '0') + "1e4999");
    texts.push_back("1" + std::string(100000, '0') + "e-4999");
    // Fixed before the loop, which appends to the same vector and would otherwise never reach its
    // end. The final list is four times this long.
    const std::size_t plain = texts.size();
    for (std::size_t i = 0; i < plain; ++i) {
        texts.push_back(" " + texts[i]);
        texts.push_back(texts[i] + "  ");
        // Texts that already start with a sign or a blank become refusals here, such as "-+5" and
        // "- 5".
        texts.push_back("-" + texts[i]);
    }
    // Comes last so that the long texts and the variants get the separator too.
    for (std::string& text : texts) std::replace(text.begin(), text.end(), '#', separator);
    return texts;
}

}  // namespace quantivo::verify
