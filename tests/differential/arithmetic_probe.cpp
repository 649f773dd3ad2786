// Built twice: once on the hardware's long double and once with
// MENSOR_SOFT_EXTENDED on the model; each build defines its own accessor.
#include "tests/differential/arithmetic_probe.h"

#include "conversion/extended.h"
#include "conversion/number_text.h"
#include "conversion/temperature.h"

#include <cstring>
#include <optional>

namespace mensor::probe {

namespace {

Outcome Of(const Extended& value)
{
    return {true, ExtendedBits(value), DoubleBits(static_cast<double>(value))};
}

Outcome Read(std::string_view text, std::string_view separator)
{
    const ExtendedScope scope;
    const std::optional<Extended> value = TextToExtended(text, separator);
    return value ? Of(*value) : Outcome{};
}

Outcome Binary(std::string_view a, char op, std::string_view b)
{
    const ExtendedScope scope;
    const std::optional<Extended> x = TextToExtended(a, ".");
    const std::optional<Extended> y = TextToExtended(b, ".");
    if (!x || !y)
        return {};
    switch (op) {
    case '+':
        return Of(*x + *y);
    case '-':
        return Of(*x - *y);
    case '*':
        return Of(*x * *y);
    default:
        return Of(*x / *y);
    }
}

Outcome WithInt(std::string_view a, char op, int n, bool intFirst)
{
    const ExtendedScope scope;
    const std::optional<Extended> x = TextToExtended(a, ".");
    if (!x)
        return {};
    switch (op) {
    case '+':
        return Of(intFirst ? n + *x : *x + n);
    case '-':
        return Of(intFirst ? n - *x : *x - n);
    case '*':
        return Of(intFirst ? n * *x : *x * n);
    default:
        return Of(intFirst ? n / *x : *x / n);
    }
}

Outcome Ratio(double source, double target)
{
    const ExtendedScope scope;
    return Of(Extended(source) / Extended(target));
}

X87Bits Constant(int index)
{
    static const Extended constants[] = {273.15_x87, 373.15_x87, 459.67_x87,
                                         491.67_x87, 671.67_x87, 7.5_x87};
    return ExtendedBits(constants[index]);
}

const Arithmetic kArithmetic{
    MENSOR_X87_EXTENDED ? "x87 hardware" : "MPFR model",
    Read,
    Binary,
    WithInt,
    Ratio,
    ConvertNumber,
    ConvertTemperature,
    Constant,
};

} // namespace

#if MENSOR_X87_EXTENDED
const Arithmetic& Hardware()
{
    return kArithmetic;
}

std::uint64_t DoubleBits(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
#else
const Arithmetic& Model()
{
    return kArithmetic;
}
#endif

} // namespace mensor::probe
