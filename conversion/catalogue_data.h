#pragma once

#include <array>
#include <string_view>

namespace mensor::data {

extern const std::array<std::string_view, 20> kAreasList;
extern const std::array<std::string_view, 57> kDistancesList;
extern const std::array<std::string_view, 26> kLiquidsList;
extern const std::array<std::string_view, 69> kFinancialList;
extern const std::array<std::string_view, 47> kWeightsList;
extern const std::array<std::string_view, 21> kDryList;
extern const std::array<std::string_view, 29> kTimeList;
extern const std::array<std::string_view, 8> kTemperatureList;

} // namespace mensor::data
