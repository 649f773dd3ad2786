// The result formatter against an exact model of its rounding, and its text
// read back by the number reader.
//
// The formatter rounds in two steps: first to 17 decimals (magnitudes below
// 10) or 18 significant digits, each correctly rounded (ties to even) from the
// exact binary value, then half away from zero to the shown decimals. The
// model does both steps on exact integers, so the text must match it to the
// character. Magnitudes from 2^120 on are written in scientific form and
// compared with the C library's correctly rounded 18 digits.
//
// Read back, the text must lie within half a unit of the last shown decimal
// plus half a unit of the 18th significant digit (the first step) of the
// value, plus 2^-62 of it for reading into extended precision.
#include "conversion/number_text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

using u128 = unsigned __int128;

void Check(bool condition, const char* what, double value, int decimals, const std::string& text)
{
    if (!condition) {
        std::fprintf(stderr, "property broken: %s\nvalue %a (%.17g), decimals %d, text \"%s\"\n",
                     what, value, value, decimals, text.c_str());
        std::abort();
    }
}

u128 Pow10(int n)
{
    u128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

std::string ToDecimal(u128 n)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    } while (n != 0);
    return digits;
}

// n / 2^shift, rounded to nearest with ties to even.
u128 ShiftRoundEven(u128 n, int shift)
{
    if (shift <= 0)
        return n << -shift;
    if (shift >= 128)
        return 0;
    const u128 quotient = n >> shift;
    const u128 rest = n & ((u128{1} << shift) - 1);
    const u128 half = u128{1} << (shift - 1);
    return rest > half || (rest == half && (quotient & 1)) ? quotient + 1 : quotient;
}

u128 DivideRoundEven(u128 n, u128 d)
{
    const u128 quotient = n / d;
    const u128 rest = n % d;
    return 2 * rest > d || (2 * rest == d && (quotient & 1)) ? quotient + 1 : quotient;
}

// The first rounding step as digits × 10^-scale.
struct Scaled
{
    u128 digits;
    int scale;
};

// A finite magnitude below 2^120 is mantissa × 2^exponent.
Scaled FirstStep(double magnitude, int& decade)
{
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    const auto mantissa = static_cast<u128>(std::ldexp(fraction, 53));
    exponent -= 53;
    if (magnitude < 10) {
        decade = 0;
        return {ShiftRoundEven(mantissa * Pow10(17), -exponent), 17};
    }
    // 10^decade <= magnitude < 10^(decade + 1), compared exactly.
    const auto atLeast = [&](int k) {
        return exponent >= 0 ? (mantissa << exponent) >= Pow10(k)
                             : mantissa >= (Pow10(k) << -exponent);
    };
    decade = 1;
    while (decade < 37 && atLeast(decade + 1))
        ++decade;
    if (decade <= 17)
        return {ShiftRoundEven(mantissa * Pow10(17 - decade), -exponent), 17 - decade};
    // From 10^18 on the magnitude is a whole number (2^53 < 10^18).
    return {DivideRoundEven(mantissa << exponent, Pow10(decade - 17)), 17 - decade};
}

std::string ModelFixed(double value, int decimals, int& decade)
{
    Scaled s = FirstStep(std::fabs(value), decade);
    if (s.scale > decimals) {
        const u128 unit = Pow10(s.scale - decimals);
        const u128 rest = s.digits % unit;
        s.digits = s.digits / unit + (rest >= unit / 2 ? 1 : 0); // half away from zero
    }
    // Padded as text: 18 digits times 10^29 would not fit 128 bits.
    std::string digits = ToDecimal(s.digits);
    if (s.scale <= decimals)
        digits.append(static_cast<std::size_t>(decimals - s.scale), '0');
    if (decimals > 0) {
        if (digits.size() <= static_cast<std::size_t>(decimals))
            digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    }
    return (std::signbit(value) ? "-" : "") + digits;
}

std::string ModelScientific(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17e", std::fabs(value));
    const std::string text(buffer);
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return (std::signbit(value) ? "-" : "") + text.substr(0, e) + tail;
}

double ValueFrom(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: // any bit pattern
        return std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
    case 1: { // dyadic fractions hold the exact ties of both rounding steps
        const auto mantissa = in.ConsumeIntegralInRange<std::int64_t>(-(1LL << 53), 1LL << 53);
        return std::ldexp(static_cast<double>(mantissa), in.ConsumeIntegralInRange(-90, 130));
    }
    case 2: { // near decimal ties: k.dd5 and its neighbours
        const auto k =
            in.ConsumeIntegralInRange<std::int64_t>(-1'000'000'000'000'000, 1'000'000'000'000'000);
        const double v = static_cast<double>(k) / std::pow(10.0, in.ConsumeIntegralInRange(0, 17));
        const int steps = in.ConsumeIntegralInRange(-2, 2);
        return steps == 0 ? v : std::nextafter(v, steps > 0 ? HUGE_VAL : -HUGE_VAL);
    }
    default: // around the switch to the scientific form and the decades
        return std::ldexp(1.0, 120) *
               (1 + in.ConsumeIntegralInRange(-4, 4) * std::ldexp(1.0, -52)) *
               (in.ConsumeBool() ? 1 : -1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const int decimals = in.ConsumeIntegralInRange(0, 10);
    const double value = ValueFrom(in);
    const std::string text = mensor::FormatResult(value, decimals);

    if (!std::isfinite(value)) {
        // The calculation never passes them on; whatever they give must not
        // pass for a number.
        Check(!text.empty(), "a non-finite value gives no text", value, decimals, text);
        Check(!mensor::IsNumber(text, "."), "a non-finite value reads back", value, decimals, text);
        return 0;
    }
    // Decimals outside 0 to 10 are clamped.
    if (decimals == 0)
        Check(mensor::FormatResult(value, -3) == text, "negative decimals", value, decimals, text);
    if (decimals == 10)
        Check(mensor::FormatResult(value, 11) == text, "decimals over 10", value, decimals, text);

    const double magnitude = std::fabs(value);
    const mensor::ExtendedScope scope;
    const auto read = mensor::TextToExtended(text, ".");
    Check(read.has_value(), "the text does not read back", value, decimals, text);
    Check(std::signbit(*read) == std::signbit(value), "the sign is lost", value, decimals, text);
    const long double error = std::fabs(*read - static_cast<long double>(value));

    if (magnitude >= 0x1p120) {
        Check(text == ModelScientific(value), "scientific text differs from the model", value,
              decimals, text);
        const long double bound = magnitude * (0.5e-17L + 0x1p-62L);
        Check(error <= bound, "scientific text too far from the value", value, decimals, text);
        return 0;
    }

    int decade = 0;
    const std::string model = ModelFixed(value, decimals, decade);
    Check(text == model, "fixed text differs from the model", value, decimals, text);
    Check(text.find_first_not_of("-0123456789.") == std::string::npos, "stray characters", value,
          decimals, text);

    const long double bound = 0.5L * std::pow(10.0L, -decimals) +
                              0.5L * std::pow(10.0L, decade - 17) + magnitude * 0x1p-62L;
    Check(error <= bound, "fixed text too far from the value", value, decimals, text);
    return 0;
}
