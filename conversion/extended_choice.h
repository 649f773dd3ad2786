#pragma once

// Which extended arithmetic this compiler gets, from its own description of
// long double: where that is the x87 type (a 64-bit significand, exponents
// from -16381 to 16384: x86 and x86-64 with GCC or Clang) the hardware is
// used; elsewhere (a 128-bit long double on AArch64, a 64-bit one with MSVC or
// on 32-bit ARM) the MPFR model. MENSOR_SOFT_EXTENDED forces the model, to
// test it against the hardware. The build asks this header the same question.
#if !defined(MENSOR_SOFT_EXTENDED) && defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64 &&     \
    __LDBL_MIN_EXP__ == -16381 && __LDBL_MAX_EXP__ == 16384
#define MENSOR_X87_EXTENDED 1
#else
#define MENSOR_X87_EXTENDED 0
#endif

// What differs between the two arithmetics (the functions that compute, the
// native type's helpers) lives in an inline namespace named after it, so a
// program holding both (the differential test) never takes one for the other.
#if MENSOR_X87_EXTENDED
#define MENSOR_EXTENDED_ABI x87
#else
#define MENSOR_EXTENDED_ABI soft
#endif
