/*
 * Turns an extended value into at most 18 significant decimal digits with a decimal exponent, then
 * lays them out as scientific or general text. ModelToDecimalForm does the arithmetic: exact
 * integer comparison finds the exponent, one scaling step brings the magnitude to an 18-digit
 * integer, and a second rounding on the digit string cuts it to the precision. Both formatters
 * call it and only place sign, digits, separator and exponent. UseExtendedRange must already have
 * run on the calling thread.
 */
#include "verify/format_model.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "verify/power_of_ten_model.h"

namespace quantivo::verify {
namespace {

int ClampPrecision(int precision) { return std::clamp(precision, 2, 18); }

// 5^k, kept as computed: the decimal exponents of extended values need k up
// to about 4951.
const mpz_class& PowerOfFive(unsigned long k) {
    static std::vector<mpz_class> powers{mpz_class(1)};
    while (powers.size() <= k) powers.push_back(powers.back() * 5);
    // The reference holds only until a later call grows the vector, so callers copy the value at
    // once.
    return powers[k];
}

// The sign of integer x 2^exponent - 10^k, exactly (integer > 0), using
// 10^k = 5^k x 2^k.
int CompareWithPowerOfTen(const mpz_class& integer, long exponent, long k) {
    // For negative k both sides are multiplied by 5^-k, so only whole numbers are compared; the
    // powers of two meet in shift. With 0.5 = 1 x 2^-1 and k = -1, left is 5, right is 1 and shift
    // is 0.
    mpz_class left = k >= 0 ? integer : mpz_class(integer * PowerOfFive(static_cast<unsigned long>(-k)));
    mpz_class right = k >= 0 ? PowerOfFive(static_cast<unsigned long>(k)) : mpz_class(1);
    const long shift = exponent - k;
    if (shift >= 0)
        left <<= static_cast<mp_bitcnt_t>(shift);
    else
        right <<= static_cast<mp_bitcnt_t>(-shift);
    return cmp(left, right);
}

// The whole number E with 10^(E-1) <= |v| < 10^E, for finite non-zero v.
long DecimalExponent(const Extended& magnitude) {
    mpz_class integer;
    long exponent = 0;
    magnitude.Split(integer, exponent);
    const long bits = static_cast<long>(mpz_sizeinbase(integer.get_mpz_t(), 2)) + exponent;  // |v| < 2^bits
    // An estimate from the lower bound 2^(bits-1), which the two exact loops then correct. For 12,
    // bits is 4 and the estimate 1; since 12 >= 10^1 the second loop raises it to 2.
    long e = static_cast<long>(std::floor(static_cast<double>(bits - 1) * 0.30102999566398120)) + 1;
    while (CompareWithPowerOfTen(integer, exponent, e - 1) < 0) --e;
    while (CompareWithPowerOfTen(integer, exponent, e) >= 0) ++e;
    return e;
}

// Adds one to the last digit of a digit string, carrying; false when every
// digit was 9.
bool Increment(std::string& digits) {
    // "1299" becomes "1300"; "999" is left as "000", which the caller has to replace.
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return true;
        }
        digits[i] = '0';
    }
    return false;
}

}  // namespace

ModelDecimalForm ModelToDecimalForm(const Operand& value, int precision) {
    const int p = ClampPrecision(precision);
    ModelDecimalForm form;
    if (value.kind != Operand::Kind::Finite) {
        // Only the kind is set here, so a negative infinity loses its sign and prints as "INF".
        form.kind = value.kind;
        return form;
    }
    // Zero, and anything below the smallest normal value: no digits, no sign.
    if (value.value.IsZero() || mpfr_get_exp(value.value.get()) < kMinNormalExponent) return form;

    const Extended magnitude = Abs(value.value);
    long e = DecimalExponent(magnitude);
    StepFlags flags;
    // Brings the magnitude into [10^17, 10^18): 6.5625 has e = 1 and becomes 656250000000000000.
    // For normal values 18 - e runs from -4915 to 4949, inside the scaling tables.
    Extended scaled = ModelScaleByPowerOfTen(magnitude, 18 - e, flags);
    mpfr_rint(scaled.get(), scaled.get(), MPFR_RNDN);  // ties to even
    mpz_class whole;
    mpfr_get_z(whole.get_mpz_t(), scaled.get(), MPFR_RNDN);
    static const mpz_class kTenToThe17("100000000000000000");
    static const mpz_class kTenToThe18("1000000000000000000");
    // Rounding can reach 10^18, which has 19 digits; 10^17 with e one higher is the same value.
    if (whole == kTenToThe18) {
        whole = kTenToThe17;
        ++e;
    }
    if (flags.overflow || flags.invalid || whole < kTenToThe17 || whole > kTenToThe18)
        throw std::logic_error("the scaled value has no 18 digits");

    std::string digits = whole.get_str();
    if (p < 18) {
        // Only the first dropped digit decides. At p = 4, 65625... has '5' at index 4, so "6562"
        // becomes "6563". With p = 18 there is no such digit, hence the test above.
        const bool roundUp = digits[static_cast<std::size_t>(p)] >= '5';
        digits.resize(static_cast<std::size_t>(p));
        if (roundUp && !Increment(digits)) {
            // All nines carried over: 9.9996 at four digits becomes "1" with e raised from 1 to 2.
            digits = "1";
            ++e;
        }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    form.negative = value.value.IsNegative();
    form.digits = digits;
    form.exponent = e;
    return form;
}

namespace {

bool WriteMark(const ModelDecimalForm& form, std::string& out) {
    if (form.kind == Operand::Kind::Infinity) out = "INF";
    if (form.kind == Operand::Kind::NotANumber) out = "NAN";
    return form.kind != Operand::Kind::Finite;
}

}  // namespace

std::string ModelFormatExponent(const Operand& value, int precision, char separator) {
    const int p = ClampPrecision(precision);
    const ModelDecimalForm form = ModelToDecimalForm(value, p);
    std::string out;
    if (WriteMark(form, out)) return out;
    if (form.negative) out += '-';
    std::string digits = form.digits;
    // Puts back the stripped trailing zeros. Zero has no digits at all and becomes "0000" at p =
    // 4, so digits[0] exists.
    digits.resize(static_cast<std::size_t>(p), '0');
    out += digits[0];
    out += separator;
    out.append(digits, 1);
    const long shown = form.digits.empty() ? 0 : form.exponent - 1;
    out += 'E';
    out += shown < 0 ? '-' : '+';
    out += std::to_string(shown < 0 ? -shown : shown);
    return out;
}

std::string ModelFormatGeneral(const Operand& value, int precision, char separator) {
    const int p = ClampPrecision(precision);
    const ModelDecimalForm form = ModelToDecimalForm(value, p);
    std::string out;
    if (WriteMark(form, out)) return out;
    if (form.negative) out += '-';
    const std::string& d = form.digits;
    const long e = form.exponent;
    // 0.0001 is 0.1 x 10^-3 and stays plain, while 0.00001 has e = -4 and becomes 1E-5. Zero has e
    // = 0, so d[0] exists in this branch.
    if (e > p || e < -3) {
        out += d[0];
        if (d.size() > 1) {
            out += separator;
            out.append(d, 1);
        }
        out += 'E';
        if (e - 1 < 0) out += '-';
        out += std::to_string(e - 1 < 0 ? 1 - e : e - 1);
    } else if (e <= 0) {
        out += '0';
        if (!d.empty()) {
            out += separator;
            out.append(static_cast<std::size_t>(-e), '0');
            out += d;
        }
    } else {
        // With "986" and e = 2 this gives "98" and then "6"; with "1" and e = 15 the head is
        // padded with zeros to 15 digits.
        const auto whole = static_cast<std::size_t>(e);
        std::string head = d.substr(0, std::min(whole, d.size()));
        head.resize(whole, '0');
        out += head;
        if (d.size() > whole) {
            out += separator;
            out.append(d, whole);
        }
    }
    return out;
}

}  // namespace quantivo::verify
