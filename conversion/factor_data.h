#pragma once

#include "conversion/factors.h"

#include <array>

namespace mensor::data {

extern const std::array<FactorRow, 20> kAreasFactors;
extern const std::array<FactorRow, 57> kDistancesFactors;
extern const std::array<FactorRow, 26> kLiquidsFactors;
extern const std::array<FactorRow, 21> kDryFactors;
extern const std::array<FactorRow, 46> kWeightsFactors;
extern const std::array<FactorRow, 69> kFinancialFactors;

} // namespace mensor::data
