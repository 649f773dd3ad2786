#pragma once

// Exact decimal texts of binary values, for cases that sit on a rounding
// boundary: m × 2^e written out in full (up to about 11,500 digits for the
// smallest subnormals), the midpoint between two neighbours, and texts a hair
// above or below a value.

#include <cstdint>
#include <string>
#include <vector>

namespace mensor::probe {

class DecimalInteger
{
public:
    explicit DecimalInteger(std::uint64_t value)
    {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    void Multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        for (; carry != 0; carry /= kBase)
            limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
    }

    void MultiplyByPower(std::uint32_t base, int exponent)
    {
        // Chunks whose product stays below 2^32.
        std::uint32_t chunk = 1;
        int chunkExponent = 0;
        while (std::uint64_t{chunk} * base < (std::uint64_t{1} << 32) / base) {
            chunk *= base;
            ++chunkExponent;
        }
        for (; exponent >= chunkExponent; exponent -= chunkExponent)
            Multiply(chunk);
        for (; exponent > 0; --exponent)
            Multiply(base);
    }

    void Add(std::uint32_t value)
    {
        std::uint64_t carry = value;
        for (std::size_t i = 0; carry != 0; ++i) {
            if (i == limbs_.size())
                limbs_.push_back(0);
            const std::uint64_t sum = limbs_[i] + carry;
            limbs_[i] = static_cast<std::uint32_t>(sum % kBase);
            carry = sum / kBase;
        }
    }

    std::string Digits() const
    {
        std::string text = std::to_string(limbs_.back());
        for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
            const std::string limb = std::to_string(limbs_[i]);
            text.append(9 - limb.size(), '0').append(limb);
        }
        return text;
    }

private:
    static constexpr std::uint32_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs_; // lowest first
};

// The exact text of (m + half/2) × 2^e, half 0 or 1: digits and a decimal
// exponent.
inline std::string ExactText(std::uint64_t m, int e, int half = 0)
{
    DecimalInteger n(m);
    if (half != 0) {
        n.Multiply(2);
        n.Add(1);
        --e;
    }
    if (e >= 0) {
        n.MultiplyByPower(2, e);
        return n.Digits();
    }
    // m × 2^e = m × 5^-e × 10^e
    n.MultiplyByPower(5, -e);
    return n.Digits() + "e" + std::to_string(e);
}

// Halfway between m × 2^e and (m + 1) × 2^e.
inline std::string Midpoint(std::uint64_t m, int e)
{
    return ExactText(m, e, 1);
}

// An exact text moved by one unit in a digit beyond its last.
inline std::string Above(const std::string& exact)
{
    const std::size_t e = exact.find('e');
    const std::string digits = exact.substr(0, e);
    const long long exponent = e == std::string::npos ? 0 : std::stoll(exact.substr(e + 1));
    return digits + "1e" + std::to_string(exponent - 1);
}

inline std::string Below(const std::string& exact)
{
    const std::size_t e = exact.find('e');
    std::string digits = exact.substr(0, e) + "0";
    const long long exponent = e == std::string::npos ? 0 : std::stoll(exact.substr(e + 1));
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '0') {
            --*it;
            break;
        }
        *it = '9';
    }
    return digits + "e" + std::to_string(exponent - 1);
}

} // namespace mensor::probe
