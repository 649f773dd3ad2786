#pragma once

#include "conversion/extended.h"

#include <optional>
#include <string>
#include <string_view>

namespace mensor {
inline namespace MENSOR_EXTENDED_ABI {

// Reads a decimal number the way the input field is read: optional blanks
// around it, an optional sign, digits with at most one decimal separator, an
// optional exponent ("e" or "E", optional sign, digits). A lone separator
// (signed or not) reads as 0. The result is correctly rounded to extended
// precision and never depends on the process locale. Empty when the text is
// not a number or lies beyond the extended range.
// Computations with the value need an ExtendedScope around them.
std::optional<Extended> TextToExtended(std::string_view text, std::string_view decimalSeparator);

// Whether TextToExtended reads `text` as a number, for callers that only ask:
// it opens the scope itself.
bool IsNumber(std::string_view text, std::string_view decimalSeparator);

// Writes a result: fixed-point with exactly `decimals` decimals (0 to 10), "."
// as separator, no grouping, no blanks; the sign of a negative zero is kept.
// Magnitudes from 2^120 on use the scientific form d.dddddddddddddddddE+dddd.
std::string FormatResult(double value, int decimals);

} // namespace MENSOR_EXTENDED_ABI
} // namespace mensor
