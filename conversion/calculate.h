#pragma once

#include "conversion/category.h"
#include "conversion/conversion_error.h"
#include "conversion/extended.h"

#include <string>
#include <string_view>

namespace mensor {

struct CalcRequest
{
    TMeasureCategory category = mcNone;
    std::string_view source; // measure names, as the lists show them
    std::string_view target;
    int sourcePos = -1; // list positions; only Temperatures uses them
    int targetPos = -1;
    std::string_view input; // the text typed by the user
    int decimals = 2;       // 0 to 10
    std::string_view decimalSeparator = ".";
};

struct CalcResult
{
    std::string text; // the result text when the conversion succeeded
    ConversionError error = ConversionError::None;
    std::string message; // the error's text otherwise

    bool ok() const { return error == ConversionError::None; }
};

struct CalcNumber
{
    double value = 0;
    ConversionError error = ConversionError::None;
    std::string_view measure; // with NoFactor: the measure without a factor
};

inline namespace MENSOR_EXTENDED_ABI {

// Whether a measure converts in its category: Temperatures by list position,
// the linear categories by factor. A list may offer a name its category's
// table lacks ("Greece: Medimnos", a dry measure, under Weights).
bool HasFactor(TMeasureCategory category, std::string_view name);

// The converted number, rounded once to a double; the arithmetic runs in
// extended precision.
CalcNumber ConvertNumber(const CalcRequest& request);

// Converts the input from the source measure into the target measure of the
// category and formats the result. Linear categories use the ratio of the two
// factors (value × (source ÷ target)); Temperatures uses the list positions.
// A measure the category lists without a factor fails with NoFactor, after
// the input was read; names the lists do not hold keep the factor 0.
CalcResult Calculate(const CalcRequest& request);

} // namespace MENSOR_EXTENDED_ABI

} // namespace mensor
