/*
 * Decides a comparison with a power of ten without rounding, by building both sides as big
 * integers. Factors of five are multiplied in first, then the powers of two are settled by one
 * left shift on one side, and the limbs are compared last. The storage is a fixed array inside
 * each object, so nothing is allocated.
 */
#include "number/kernels/powers_of_ten/power_of_ten_compare.h"

#include <algorithm>
#include <cassert>

namespace quantivo {
namespace {

// A non-negative integer of up to 640 32-bit limbs, little end first: enough
// for 5^4951 x 2^64 and 2^16509, the largest sides of a comparison.
class BigInteger {
public:
    // Zero becomes a number with no limbs. The top limb in use is never zero, which operator<
    // relies on when it compares sizes first.
    explicit BigInteger(std::uint64_t value) {
        while (value != 0) {
            limbs_[size_++] = static_cast<std::uint32_t>(value);
            value >>= 32;
        }
    }

    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            // At most (2^32 - 1)^2 + (2^32 - 1), which is below 2^64, so the sum can't overflow.
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) Push(static_cast<std::uint32_t>(carry));
    }

    void MultiplyByPowerOfFive(int exponent) {
        // 5^13 is the largest power of five that fits in 32 bits. An exponent of 30 takes two such
        // passes and a last factor of 5^4 = 625.
        constexpr std::uint32_t kFiveToThe13 = 1220703125;
        for (; exponent >= 13; exponent -= 13) MultiplyBy(kFiveToThe13);
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent) rest *= 5;
        MultiplyBy(rest);
    }

    void ShiftLeft(int bits) {
        if (size_ == 0 || bits == 0) return;
        const int limbShift = bits / 32;
        const int bitShift = bits % 32;
        assert(size_ + limbShift + 1 <= kCapacity);
        // Saved before the loop overwrites the top limb. A bitShift of zero is handled apart,
        // since shifting a 32-bit limb by 32 is undefined.
        std::uint32_t shiftedOut = bitShift == 0 ? 0 : limbs_[size_ - 1] >> (32 - bitShift);
        // From the top down, because the limbs move upwards within the same array.
        for (int i = size_ - 1; i >= 0; --i) {
            const std::uint32_t lower = (bitShift == 0 || i == 0) ? 0 : limbs_[i - 1] >> (32 - bitShift);
            limbs_[i + limbShift] = (limbs_[i] << bitShift) | lower;
        }
        std::fill(limbs_, limbs_ + limbShift, 0u);
        size_ += limbShift;
        if (shiftedOut != 0) Push(shiftedOut);
    }

    friend bool operator<(const BigInteger& a, const BigInteger& b) {
        if (a.size_ != b.size_) return a.size_ < b.size_;
        for (int i = a.size_ - 1; i >= 0; --i) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i];
        }
        return false;
    }

private:
    static constexpr int kCapacity = 640;

    void Push(std::uint32_t limb) {
        assert(size_ < kCapacity);
        limbs_[size_++] = limb;
    }

    std::uint32_t limbs_[kCapacity];
    int size_ = 0;
};

}  // namespace

bool IsBelowPowerOfTen(std::uint64_t significand, int binaryExponent, int decimalExponent) {
    // m x 2^q < 2^p x 5^p, with every negative power moved to the other side.
    const int q = binaryExponent;
    const int p = decimalExponent;
    BigInteger left(significand);
    BigInteger right(1);
    if (p >= 0) {
        right.MultiplyByPowerOfFive(p);
    } else {
        left.MultiplyByPowerOfFive(-p);
    }
    // Only the difference of the two powers of two matters. For 2^63 x 2^-63 against 10^1, q - p
    // is -64, so 2^63 is compared with 5 x 2^64: below.
    if (q >= p) {
        left.ShiftLeft(q - p);
    } else {
        right.ShiftLeft(p - q);
    }
    return left < right;
}

}  // namespace quantivo
