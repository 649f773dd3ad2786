#include "conversion/calculate.h"

#include "conversion/factors.h"
#include "conversion/number_text.h"
#include "conversion/temperature.h"

#include <cmath>

namespace mensor {

CalcNumber ConvertNumber(const CalcRequest& request)
{
    if (request.category == mcTemperature)
        return ConvertTemperature(request.sourcePos, request.targetPos, request.input,
                                  request.decimalSeparator);

    // Names the table lacks (and every name of Time) have the factor 0.
    const double source = FindFactor(request.category, request.source);
    const double target = FindFactor(request.category, request.target);
    const std::optional<long double> value =
        TextToExtended(request.input, request.decimalSeparator);
    if (!value)
        return {0, ConversionError::InvalidNumber};
    long double result = *value;
    if (source != target) {
        if (target == 0)
            return {0, ConversionError::DivisionByZero};
        // The ratio first, then the product: the order changes the last bits.
        const long double ratio = static_cast<long double>(source) / target;
        result = *value * ratio;
    }
    const double rounded = static_cast<double>(result);
    if (!std::isfinite(rounded))
        return {0, ConversionError::Overflow};
    return {rounded, ConversionError::None};
}

CalcResult Calculate(const CalcRequest& request)
{
    const CalcNumber number = ConvertNumber(request);
    if (number.error != ConversionError::None)
        return {{}, number.error, ConversionErrorText(number.error, request.input)};
    return {FormatResult(number.value, request.decimals), ConversionError::None, {}};
}

} // namespace mensor
