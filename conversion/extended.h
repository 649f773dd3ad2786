#pragma once

// The extended type every conversion computes in: 80-bit x87 arithmetic, a
// 64-bit significand rounded to nearest even, the x87's exponent range with its
// subnormals; the native long double where it is that type, else an exact
// model of it on GNU MPFR (conversion/extended_choice.h decides).
//
// The core sees `Extended` with the operations it uses: +, -, *, / between two
// values or a value and an int, construction from a double (exact), the
// conversion to double (rounded once, to nearest), `IsInfinite`, constants read
// as the x87 build reads them (`273.15_x87`), and `ExtendedScope`, which must
// live wherever values are computed. `ExtendedBits` shows a value as the x87
// stores it.

#include "conversion/extended_choice.h"
#include "conversion/x87_bits.h"

#if MENSOR_X87_EXTENDED

#include <cmath>
#include <cstring>

namespace mensor {
inline namespace MENSOR_EXTENDED_ABI {

using Extended = long double;

// The hardware needs no set-up.
struct ExtendedScope
{
    ExtendedScope() {}
};

constexpr long double operator""_x87(long double value)
{
    return value;
}

inline bool IsInfinite(long double value)
{
    return std::isinf(value);
}

inline X87Bits ExtendedBits(long double value)
{
    // Little-endian: eight bytes of significand, then sign and exponent;
    // the padding after them is undefined.
    X87Bits bits;
    std::memcpy(&bits.mantissa, &value, sizeof bits.mantissa);
    std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&value) + sizeof bits.mantissa,
                sizeof bits.signExponent);
    return bits;
}

} // namespace MENSOR_EXTENDED_ABI
} // namespace mensor

#else

#include "conversion/soft_extended.h"

namespace mensor {
inline namespace MENSOR_EXTENDED_ABI {

using Extended = SoftExtended;
using ExtendedScope = SoftExtendedScope;

} // namespace MENSOR_EXTENDED_ABI
} // namespace mensor

#endif
