#include "conversion/temperature.h"

#include "conversion/number_text.h"

#include <cmath>

namespace mensor {
inline namespace MENSOR_EXTENDED_ABI {

namespace {

enum Scale
{
    Celsius,
    Delisle,
    Fahrenheit,
    Kelvin,
    Newton,
    Rankine,
    Reaumur,
    Romer
};

constexpr int Pair(Scale from, Scale to)
{
    return from * kTemperatureScaleCount + to;
}

// The constants are the nearest extended values, not doubles, read from their
// text as the x87 build reads them; every formula is computed exactly in the
// order written (no factoring into a single ratio).
const Extended k273_15 = 273.15_x87;
const Extended k373_15 = 373.15_x87;
const Extended k459_67 = 459.67_x87;
const Extended k491_67 = 491.67_x87;
const Extended k671_67 = 671.67_x87;
const Extended k7_5 = 7.5_x87;

Extended Formula(int pair, Extended x)
{
    switch (pair) {
    case Pair(Celsius, Delisle):
        return (100 - x) * 3 / 2;
    case Pair(Celsius, Fahrenheit):
        return x * 9 / 5 + 32;
    case Pair(Celsius, Kelvin):
        return x + k273_15;
    case Pair(Celsius, Newton):
        return x * 33 / 100;
    case Pair(Celsius, Rankine):
        return (x + k273_15) * 9 / 5;
    case Pair(Celsius, Reaumur):
        return x * 4 / 5;
    case Pair(Celsius, Romer):
        return x * 21 / 40 + k7_5;

    case Pair(Delisle, Celsius):
        return 100 - x * 2 / 3;
    case Pair(Delisle, Fahrenheit):
        return 212 - x * 6 / 5;
    case Pair(Delisle, Kelvin):
        return k373_15 - x * 2 / 3;
    case Pair(Delisle, Newton):
        return 33 - x * 11 / 50;
    case Pair(Delisle, Rankine):
        return k671_67 - x * 6 / 5;
    case Pair(Delisle, Reaumur):
        return 80 - x * 8 / 15;
    case Pair(Delisle, Romer):
        return 60 - x * 7 / 20;

    case Pair(Fahrenheit, Celsius):
        return (x - 32) * 5 / 9;
    case Pair(Fahrenheit, Delisle):
        return (212 - x) * 5 / 6;
    case Pair(Fahrenheit, Kelvin):
        return (x + k459_67) * 5 / 9;
    case Pair(Fahrenheit, Newton):
        return (x - 32) * 11 / 60;
    case Pair(Fahrenheit, Rankine):
        return x + k459_67;
    case Pair(Fahrenheit, Reaumur):
        return (x - 32) * 4 / 9;
    case Pair(Fahrenheit, Romer):
        return (x - 32) * 7 / 24 + k7_5;

    case Pair(Kelvin, Celsius):
        return x - k273_15;
    case Pair(Kelvin, Delisle):
        return (k373_15 - x) * 3 / 2;
    case Pair(Kelvin, Fahrenheit):
        return x * 9 / 5 - k459_67;
    case Pair(Kelvin, Newton):
        return (x - k273_15) * 33 / 100;
    case Pair(Kelvin, Rankine):
        return x * 9 / 5;
    case Pair(Kelvin, Reaumur):
        return (x - k273_15) * 4 / 5;
    case Pair(Kelvin, Romer):
        return (x - k273_15) * 21 / 40 + k7_5;

    case Pair(Newton, Celsius):
        return x * 100 / 33;
    case Pair(Newton, Delisle):
        return (33 - x) * 50 / 11;
    case Pair(Newton, Fahrenheit):
        return x * 60 / 11 + 32;
    case Pair(Newton, Kelvin):
        return x * 100 / 33 + k273_15;
    case Pair(Newton, Rankine):
        return x * 60 / 11 + k491_67;
    case Pair(Newton, Reaumur):
        return x * 80 / 33;
    case Pair(Newton, Romer):
        return x * 35 / 22 + k7_5;

    case Pair(Rankine, Celsius):
        return (x - k491_67) * 5 / 9;
    case Pair(Rankine, Delisle):
        return (k671_67 - x) * 5 / 6;
    case Pair(Rankine, Fahrenheit):
        return x - k459_67;
    case Pair(Rankine, Kelvin):
        return x * 5 / 9;
    case Pair(Rankine, Newton):
        return (x - k491_67) * 11 / 60;
    case Pair(Rankine, Reaumur):
        return (x - k491_67) * 4 / 9;
    case Pair(Rankine, Romer):
        return (x - k491_67) * 7 / 24 + k7_5;

    case Pair(Reaumur, Celsius):
        return x * 5 / 4;
    case Pair(Reaumur, Delisle):
        return (80 - x) * 15 / 8;
    case Pair(Reaumur, Fahrenheit):
        return x * 9 / 4 + 32;
    case Pair(Reaumur, Kelvin):
        return x * 5 / 4 + k273_15;
    case Pair(Reaumur, Newton):
        return x * 33 / 80;
    case Pair(Reaumur, Rankine):
        return x * 9 / 4 + k491_67;
    case Pair(Reaumur, Romer):
        return x * 21 / 32 + k7_5;

    case Pair(Romer, Celsius):
        return (x - k7_5) * 40 / 21;
    case Pair(Romer, Delisle):
        return (60 - x) * 20 / 7;
    case Pair(Romer, Fahrenheit):
        return (x - k7_5) * 24 / 7 + 32;
    case Pair(Romer, Kelvin):
        return (x - k7_5) * 40 / 21 + k273_15;
    case Pair(Romer, Newton):
        return (x - k7_5) * 22 / 35;
    case Pair(Romer, Rankine):
        return (x - k7_5) * 24 / 7 + k491_67;
    case Pair(Romer, Reaumur):
        return (x - k7_5) * 32 / 21;
    }
    return x; // equal positions
}

bool IsScale(int position)
{
    return position >= 0 && position < kTemperatureScaleCount;
}

} // namespace

CalcNumber ConvertTemperature(int sourcePos, int targetPos, std::string_view input,
                              std::string_view decimalSeparator)
{
    if (!IsScale(sourcePos) || !IsScale(targetPos))
        return {};
    const ExtendedScope scope;
    const std::optional<Extended> x = TextToExtended(input, decimalSeparator);
    if (!x)
        return {0, ConversionError::InvalidNumber, {}};
    const Extended result =
        sourcePos == targetPos ? *x : Formula(sourcePos * kTemperatureScaleCount + targetPos, *x);
    const double rounded = static_cast<double>(result);
    if (!std::isfinite(rounded))
        return {0, ConversionError::Overflow, {}};
    return {rounded, ConversionError::None, {}};
}

} // namespace MENSOR_EXTENDED_ABI
} // namespace mensor
