#pragma once

#include "conversion/category.h"

#include <span>
#include <string_view>

namespace mensor {

struct FactorRow
{
    std::string_view name; // exactly as the category's list shows it
    double factor;         // size of one unit in the category's base unit, > 0
};

// The factor table of a linear category; empty for Time, Temperatures and mcNone.
std::span<const FactorRow> FactorTable(TMeasureCategory category);

// The factor of a name in the category's table, matched as the whole text,
// case for case; 0 for a name the table lacks.
double FindFactor(TMeasureCategory category, std::string_view name);

} // namespace mensor
