#pragma once

#include "conversion/calculate.h"

#include <string_view>

namespace mensor {

inline constexpr int kTemperatureScaleCount = 8;

inline namespace MENSOR_EXTENDED_ABI {

// Converts the input between two scales identified by their list positions
// (0 Celsius, 1 Delisle, 2 Fahrenheit, 3 Kelvin, 4 Newton, 5 Rankine,
// 6 Réaumur, 7 Rømer) with the direct formula of the pair, evaluated one
// operation at a time in extended precision and rounded once to a double.
// A position outside 0..7 yields 0 without reading the input.
CalcNumber ConvertTemperature(int sourcePos, int targetPos, std::string_view input,
                              std::string_view decimalSeparator);

} // namespace MENSOR_EXTENDED_ABI

} // namespace mensor
