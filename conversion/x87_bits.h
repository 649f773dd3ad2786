#pragma once

#include <cstdint>
#include <string>

namespace mensor {

// An extended value as the x87 stores it: the sign and the biased exponent in
// 16 bits, the significand with its explicit leading bit in 64. Two results
// are the same exactly when these are.
struct X87Bits
{
    std::uint16_t signExponent = 0;
    std::uint64_t mantissa = 0;

    bool operator==(const X87Bits&) const = default;
};

// "4007:8893333333333333" (273.15): exponent word, colon, significand.
inline std::string ToText(X87Bits bits)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(21, ':');
    for (int i = 0; i < 4; ++i)
        text[static_cast<std::size_t>(i)] = kHex[(bits.signExponent >> (12 - 4 * i)) & 0xF];
    for (int i = 0; i < 16; ++i)
        text[static_cast<std::size_t>(5 + i)] = kHex[(bits.mantissa >> (60 - 4 * i)) & 0xF];
    return text;
}

} // namespace mensor
