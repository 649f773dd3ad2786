#pragma once

#include "conversion/category.h"

#include <string>
#include <string_view>

namespace mensor {

enum class ConversionError
{
    None,
    InvalidNumber,  // the input text is not a number
    DivisionByZero, // the target measure has no factor but the source has one
    Overflow,       // the result is beyond the range of a double
    NoFactor,       // a measure its category lists has no factor there
};

// The user-facing text of an error; `input` is the text that failed to read.
std::string ConversionErrorText(ConversionError error, std::string_view input);

// The text of NoFactor, naming the measure and its category.
std::string NoFactorText(TMeasureCategory category, std::string_view name);

} // namespace mensor
