#include "conversion/soft_extended.h"

#include <string>

namespace mensor {

namespace {

constexpr mpfr_prec_t kPrecision = 64;
// MPFR writes a value as 0.1b...b × 2^e: the x87's largest finite value has
// e = 16384, its smallest subnormal (2^-16445) e = -16444.
constexpr mpfr_exp_t kMinExponent = -16444;
constexpr mpfr_exp_t kMaxExponent = 16384;
constexpr int kBias = 16383;

// The powers of ten beyond which a text is surely infinite or zero: the
// extended range spans about 3.6e-4951 to 1.2e4932. Those are decided here,
// and MPFR gets the significant digits alone with a small exponent: with
// leading zeros and a huge exponent its exponent arithmetic wraps (MPFR 4.2.0
// reads 0.05e-99999999999999999999 as infinity).
constexpr long long kAboveRange = 5000;
constexpr long long kBelowRange = -5000;
constexpr long long kExponentCap = 1'000'000'000'000'000;

// A result rounded at 64 bits by `operation` (which writes into its first
// argument and returns MPFR's ternary value), then in the subnormal range once
// more, to the x87's grid: the first rounding's direction makes the two one.
template <class Operation> SoftExtended Rounded(Operation operation)
{
    SoftExtended r;
    mpfr_subnormalize(r.get(), operation(r.get()), MPFR_RNDN);
    return r;
}

SoftExtended SignedZero(bool negative)
{
    SoftExtended r;
    mpfr_set_zero(r.get(), negative ? -1 : 1);
    return r;
}

SoftExtended SignedInfinity(bool negative)
{
    SoftExtended r;
    mpfr_set_inf(r.get(), negative ? -1 : 1);
    return r;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

SoftExtended::SoftExtended() noexcept
{
    mpfr_custom_init(limbs_, kPrecision);
    mpfr_custom_init_set(&value_, MPFR_ZERO_KIND, 0, kPrecision, limbs_);
}

SoftExtended::SoftExtended(double value) noexcept : SoftExtended()
{
    mpfr_set_d(&value_, value, MPFR_RNDN);
}

SoftExtended::SoftExtended(int value) noexcept : SoftExtended()
{
    mpfr_set_si(&value_, value, MPFR_RNDN);
}

SoftExtended::SoftExtended(const SoftExtended& other) noexcept : SoftExtended()
{
    mpfr_set(&value_, &other.value_, MPFR_RNDN);
}

SoftExtended& SoftExtended::operator=(const SoftExtended& other) noexcept
{
    mpfr_set(&value_, &other.value_, MPFR_RNDN);
    return *this;
}

SoftExtended::operator double() const noexcept
{
    return mpfr_get_d(&value_, MPFR_RNDN);
}

SoftExtended operator+(const SoftExtended& a, const SoftExtended& b)
{
    return Rounded([&](mpfr_ptr r) { return mpfr_add(r, a.get(), b.get(), MPFR_RNDN); });
}

SoftExtended operator-(const SoftExtended& a, const SoftExtended& b)
{
    return Rounded([&](mpfr_ptr r) { return mpfr_sub(r, a.get(), b.get(), MPFR_RNDN); });
}

SoftExtended operator*(const SoftExtended& a, const SoftExtended& b)
{
    return Rounded([&](mpfr_ptr r) { return mpfr_mul(r, a.get(), b.get(), MPFR_RNDN); });
}

SoftExtended operator/(const SoftExtended& a, const SoftExtended& b)
{
    return Rounded([&](mpfr_ptr r) { return mpfr_div(r, a.get(), b.get(), MPFR_RNDN); });
}

// The x87 converts an int to extended exactly and then operates. MPFR's own
// int forms treat an int 0 as unsigned and build some on others by negation,
// which gives zeros other signs ((-7) - (-7) came out -0): not used.
SoftExtended operator+(const SoftExtended& a, int b)
{
    return a + SoftExtended(b);
}

SoftExtended operator-(const SoftExtended& a, int b)
{
    return a - SoftExtended(b);
}

SoftExtended operator*(const SoftExtended& a, int b)
{
    return a * SoftExtended(b);
}

SoftExtended operator/(const SoftExtended& a, int b)
{
    return a / SoftExtended(b);
}

SoftExtended operator+(int a, const SoftExtended& b)
{
    return SoftExtended(a) + b;
}

SoftExtended operator-(int a, const SoftExtended& b)
{
    return SoftExtended(a) - b;
}

SoftExtended operator*(int a, const SoftExtended& b)
{
    return SoftExtended(a) * b;
}

SoftExtended operator/(int a, const SoftExtended& b)
{
    return SoftExtended(a) / b;
}

SoftExtendedScope::SoftExtendedScope()
    : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()), flags_(mpfr_flags_save())
{
    mpfr_set_emin(kMinExponent);
    mpfr_set_emax(kMaxExponent);
}

SoftExtendedScope::~SoftExtendedScope()
{
    mpfr_set_emin(emin_);
    mpfr_set_emax(emax_);
    mpfr_flags_restore(flags_, MPFR_FLAGS_ALL);
}

SoftExtended ReadSoftExtended(std::string_view canonical)
{
    const SoftExtendedScope scope;
    std::size_t i = 0;
    const bool negative = i < canonical.size() && canonical[i] == '-';
    if (negative)
        ++i;

    // The significant digits as 0.ddd, and the power of ten of the first one.
    std::string text = negative ? "-0." : "0.";
    text.reserve(canonical.size() + 24);
    long long integerDigits = 0;
    long long digitIndex = 0;
    long long firstSignificant = -1;
    bool afterPoint = false;
    for (; i < canonical.size() && canonical[i] != 'e'; ++i) {
        const char c = canonical[i];
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        if (!IsDigit(c))
            break;
        if (!afterPoint)
            ++integerDigits;
        if (firstSignificant < 0 && c != '0')
            firstSignificant = digitIndex;
        if (firstSignificant >= 0)
            text += c;
        ++digitIndex;
    }
    if (firstSignificant < 0)
        return SignedZero(negative);
    while (text.back() == '0')
        text.pop_back();

    // Exponents far beyond any range saturate; only their sign matters then.
    long long exponent = 0;
    if (i < canonical.size() && canonical[i] == 'e') {
        ++i;
        const bool negativeExponent = i < canonical.size() && canonical[i] == '-';
        if (i < canonical.size() && (canonical[i] == '-' || canonical[i] == '+'))
            ++i;
        for (; i < canonical.size() && IsDigit(canonical[i]); ++i) {
            if (exponent < kExponentCap)
                exponent = exponent * 10 + (canonical[i] - '0');
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    const long long power = integerDigits - 1 - firstSignificant + exponent;
    if (power > kAboveRange)
        return SignedInfinity(negative);
    if (power < kBelowRange)
        return SignedZero(negative);
    text += 'e';
    text += std::to_string(power + 1);
    // Correctly rounded whatever the number of digits; only digits reach it.
    return Rounded(
        [&](mpfr_ptr r) { return mpfr_strtofr(r, text.c_str(), nullptr, 10, MPFR_RNDN); });
}

SoftExtended operator""_x87(const char* text)
{
    return ReadSoftExtended(text);
}

bool IsInfinite(const SoftExtended& value)
{
    return mpfr_inf_p(value.get()) != 0;
}

X87Bits ExtendedBits(const SoftExtended& value)
{
    const mpfr_srcptr v = value.get();
    const std::uint16_t sign = mpfr_signbit(v) ? 0x8000 : 0;
    if (mpfr_zero_p(v))
        return {sign, 0};
    if (mpfr_inf_p(v))
        return {static_cast<std::uint16_t>(sign | 0x7FFF), 0x8000'0000'0000'0000};
    if (mpfr_nan_p(v)) // the x87's default NaN
        return {0xFFFF, 0xC000'0000'0000'0000};
    // The 64 significand bits, leading bit included, from the limbs (lowest first).
    const auto* limbs = static_cast<const mp_limb_t*>(mpfr_custom_get_significand(v));
    std::uint64_t significand = 0;
    for (int i = (64 + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS - 1; i >= 0; --i) {
        if constexpr (GMP_NUMB_BITS < 64)
            significand <<= GMP_NUMB_BITS;
        significand |= static_cast<std::uint64_t>(limbs[i]);
    }
    const long biased = static_cast<long>(mpfr_get_exp(v)) - 1 + kBias;
    if (biased > 0)
        return {static_cast<std::uint16_t>(sign | biased), significand};
    // Subnormal: exponent field 0, the significand shifted to 2^-16445 units.
    return {sign, significand >> (1 - biased)};
}

} // namespace mensor
