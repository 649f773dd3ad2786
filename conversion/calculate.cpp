#include "conversion/calculate.h"

#include "conversion/factors.h"
#include "conversion/number_text.h"
#include "conversion/temperature.h"

#include <cmath>

namespace mensor {
inline namespace MENSOR_EXTENDED_ABI {

namespace {

// A listed name whose factor is missing would convert into 0 or fail as a
// division; it is an error of its own that names the measure.
bool ListedWithoutFactor(TMeasureCategory category, std::string_view name, double factor)
{
    return factor == 0 && !FactorTable(category).empty() && MeasurePosition(category, name) >= 0;
}

} // namespace

bool HasFactor(TMeasureCategory category, std::string_view name)
{
    return category == mcTemperature || FindFactor(category, name) > 0;
}

CalcNumber ConvertNumber(const CalcRequest& request)
{
    if (request.category == mcTemperature)
        return ConvertTemperature(request.sourcePos, request.targetPos, request.input,
                                  request.decimalSeparator);

    // Names the table lacks (and every name of Time) have the factor 0.
    const double source = FindFactor(request.category, request.source);
    const double target = FindFactor(request.category, request.target);
    const ExtendedScope scope;
    const std::optional<Extended> value = TextToExtended(request.input, request.decimalSeparator);
    if (!value)
        return {0, ConversionError::InvalidNumber, {}};
    if (ListedWithoutFactor(request.category, request.source, source))
        return {0, ConversionError::NoFactor, request.source};
    if (ListedWithoutFactor(request.category, request.target, target))
        return {0, ConversionError::NoFactor, request.target};
    Extended result = *value;
    if (source != target) {
        if (target == 0)
            return {0, ConversionError::DivisionByZero, {}};
        // The ratio first, then the product: the order changes the last bits.
        const Extended ratio = Extended(source) / Extended(target);
        result = *value * ratio;
    }
    const double rounded = static_cast<double>(result);
    if (!std::isfinite(rounded))
        return {0, ConversionError::Overflow, {}};
    return {rounded, ConversionError::None, {}};
}

CalcResult Calculate(const CalcRequest& request)
{
    const CalcNumber number = ConvertNumber(request);
    if (number.error == ConversionError::NoFactor)
        return {{}, number.error, NoFactorText(request.category, number.measure)};
    if (number.error != ConversionError::None)
        return {{}, number.error, ConversionErrorText(number.error, request.input)};
    return {FormatResult(number.value, request.decimals), ConversionError::None, {}};
}

} // namespace MENSOR_EXTENDED_ABI
} // namespace mensor
