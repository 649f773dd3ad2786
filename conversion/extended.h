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
// live wherever values are read or computed. `ExtendedBits` shows a value as the x87
// stores it.

#include "conversion/extended_choice.h"
#include "conversion/x87_bits.h"

#if MENSOR_X87_EXTENDED

#include <cmath>
#include <cstdint>
#include <cstring>

namespace mensor {
inline namespace MENSOR_EXTENDED_ABI {

using Extended = long double;

// The x87 computes, and the C library reads text and rounds to double, as the
// thread's x87 control word says, and that belongs to anyone in the process:
// a library may call fesetround, a driver lower the x87 precision, and Windows
// starts its threads at 53 bits. A scope sets what the results assume for its
// lifetime: every exception masked, 64-bit precision, round to nearest. It
// gives the caller's control word and exception flags back at its end. SSE's
// rounding is left alone: nothing in a scope rounds there (long double to
// double is an x87 store). Scopes nest; the cost is a few x87 instructions,
// the most of it clearing the flags the computation raised.
class ExtendedScope
{
public:
    ExtendedScope() noexcept
    {
        __asm__ volatile("fnstcw %0" : "=m"(control_));
        __asm__ volatile("fnstsw %0" : "=m"(status_));
        if (control_ != kControl)
            __asm__ volatile("fldcw %0" : : "m"(kControl) : "memory");
    }

    ~ExtendedScope()
    {
        std::uint16_t status;
        __asm__ volatile("fnstsw %0" : "=m"(status) : : "memory");
        if ((status & kFlags) != (status_ & kFlags))
            RestoreFlags();
        if (control_ != kControl)
            __asm__ volatile("fldcw %0" : : "m"(control_) : "memory");
    }

    ExtendedScope(const ExtendedScope&) = delete;
    ExtendedScope& operator=(const ExtendedScope&) = delete;

private:
    // Control word: exceptions masked (bits 0-5), 64-bit precision (bits 8-9
    // set), round to nearest (bits 10-11 clear).
    static constexpr std::uint16_t kControl = 0x037F;
    // Status word: the six exception flags, stack fault and error summary.
    static constexpr std::uint16_t kFlags = 0x00FF;

    // The x87 clears its flags only all at once, or through its whole
    // environment (four times slower); mostly the caller had none raised.
    void RestoreFlags() noexcept
    {
        if ((status_ & kFlags) == 0) {
            __asm__ volatile("fnclex" : : : "memory");
            return;
        }
        struct
        {
            std::uint16_t control, unused1, status, unused2;
            std::uint32_t rest[5];
        } environment;
        __asm__ volatile("fnstenv %0" : "=m"(environment));
        environment.status =
            static_cast<std::uint16_t>((environment.status & ~kFlags) | (status_ & kFlags));
        __asm__ volatile("fldenv %0" : : "m"(environment) : "memory");
    }

    std::uint16_t control_;
    std::uint16_t status_;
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
