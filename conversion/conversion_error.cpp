#include "conversion/conversion_error.h"

namespace mensor {

std::string ConversionErrorText(ConversionError error, std::string_view input)
{
    switch (error) {
    case ConversionError::InvalidNumber: {
        std::string text;
        text.reserve(input.size() + 40);
        text.append(1, '\'').append(input).append("' is not a valid floating point value");
        return text;
    }
    case ConversionError::DivisionByZero:
        return "Floating point division by zero";
    case ConversionError::Overflow:
        return "Floating point overflow";
    case ConversionError::NoFactor:
    case ConversionError::None:
        break;
    }
    return {};
}

std::string NoFactorText(TMeasureCategory category, std::string_view name)
{
    std::string text;
    text.append(1, '\'').append(name).append("' has no factor in ");
    text.append(CategoryCaption(category)).append(" and cannot be converted");
    return text;
}

} // namespace mensor
