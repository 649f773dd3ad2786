#pragma once

#include <string>
#include <string_view>

namespace mensor {

enum class ConversionError
{
    None,
    InvalidNumber,  // the input text is not a number
    DivisionByZero, // the target measure has no factor but the source has one
    Overflow,       // the result is beyond the range of a double
};

// The user-facing text of an error; `input` is the text that failed to read.
std::string ConversionErrorText(ConversionError error, std::string_view input);

} // namespace mensor
