#pragma once

#include "conversion/x87_bits.h"

#include <mpfr.h>
#include <string_view>

namespace mensor {

// x87 extended arithmetic on GNU MPFR, bit for bit: a 64-bit significand, every
// operation rounded to nearest even and then, in the subnormal range, to the
// x87's coarser grid in one step (mpfr_subnormalize with the first rounding's
// direction), overflow to infinity. Values keep their significand in place, so
// none allocates. Operations need a SoftExtendedScope alive in their thread.
class SoftExtended
{
public:
    SoftExtended() noexcept;                      // +0
    explicit SoftExtended(double value) noexcept; // exact: 53 bits fit in 64
    explicit SoftExtended(int value) noexcept;    // exact
    SoftExtended(const SoftExtended& other) noexcept;
    SoftExtended& operator=(const SoftExtended& other) noexcept;

    // Rounded once, to nearest even, as the x87 stores a double.
    explicit operator double() const noexcept;

    mpfr_srcptr get() const { return &value_; }
    mpfr_ptr get() { return &value_; }

    friend SoftExtended operator+(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator-(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator+(const SoftExtended& a, int b);
    friend SoftExtended operator-(const SoftExtended& a, int b);
    friend SoftExtended operator*(const SoftExtended& a, int b);
    friend SoftExtended operator/(const SoftExtended& a, int b);
    friend SoftExtended operator+(int a, const SoftExtended& b);
    friend SoftExtended operator-(int a, const SoftExtended& b);
    friend SoftExtended operator*(int a, const SoftExtended& b);
    friend SoftExtended operator/(int a, const SoftExtended& b);

private:
    static constexpr int kLimbs = (64 + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;
    mp_limb_t limbs_[kLimbs];
    __mpfr_struct value_;
};

// MPFR's exponent range and flags belong to the thread and to every MPFR user
// in it: this sets the x87's range for the computations in its lifetime and
// gives the previous range and flags back at its end. Scopes nest.
class SoftExtendedScope
{
public:
    SoftExtendedScope();
    ~SoftExtendedScope();
    SoftExtendedScope(const SoftExtendedScope&) = delete;
    SoftExtendedScope& operator=(const SoftExtendedScope&) = delete;

private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
    mpfr_flags_t flags_;
};

// `canonical` is ASCII: [-]digits[.digits][e[+-]digits], "." as point, as the
// input reader writes it. Correctly rounded as strtold rounds on the x87,
// whatever the number of digits; infinite beyond the range, a signed zero
// below half the smallest subnormal.
SoftExtended ReadSoftExtended(std::string_view canonical);

// A constant read from its decimal text (the literal's own characters).
SoftExtended operator""_x87(const char* text);

bool IsInfinite(const SoftExtended& value);

X87Bits ExtendedBits(const SoftExtended& value);

} // namespace mensor
