#include "conversion/catalogue_data.h"
#include "conversion/category.h"
#include "conversion/factor_data.h"
#include "conversion/factors.h"
#include "conversion/translation_marks.h"

#include <algorithm>

namespace mensor {

namespace {

constexpr std::array<std::string_view, kCategoryCount> kCaptions = {
    MENSOR_TRANSLATE_NOOP("Category", "Areas"),
    MENSOR_TRANSLATE_NOOP("Category", "Distances"),
    MENSOR_TRANSLATE_NOOP("Category", "Liquids"),
    MENSOR_TRANSLATE_NOOP("Category", "Financial"),
    MENSOR_TRANSLATE_NOOP("Category", "Weights"),
    MENSOR_TRANSLATE_NOOP("Category", "Dry Measures"),
    MENSOR_TRANSLATE_NOOP("Category", "Time"),
    MENSOR_TRANSLATE_NOOP("Category", "Temperatures")};

char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

} // namespace

std::string_view CategoryCaption(TMeasureCategory category)
{
    return IsCategory(category) ? kCaptions[IndexOf(category)] : std::string_view{};
}

std::optional<TMeasureCategory> CategoryFromCaption(std::string_view caption)
{
    for (TMeasureCategory category : kAllCategories) {
        if (EqualsIgnoringAsciiCase(caption, CategoryCaption(category)))
            return category;
    }
    return std::nullopt;
}

std::span<const std::string_view> MeasureList(TMeasureCategory category)
{
    switch (category) {
    case mcAreas:
        return data::kAreasList;
    case mcDistances:
        return data::kDistancesList;
    case mcLiquids:
        return data::kLiquidsList;
    case mcFinancial:
        return data::kFinancialList;
    case mcWeights:
        return data::kWeightsList;
    case mcDry:
        return data::kDryList;
    case mcTime:
        return data::kTimeList;
    case mcTemperature:
        return data::kTemperatureList;
    case mcNone:
        break;
    }
    return {};
}

int MeasurePosition(TMeasureCategory category, std::string_view name)
{
    const auto list = MeasureList(category);
    const auto it = std::ranges::find(list, name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void CategoryUsage::RecordSwitch(TMeasureCategory category)
{
    if (!IsCategory(category))
        return;
    std::int32_t& count = Count(category);
    count = static_cast<std::int32_t>(static_cast<std::uint32_t>(count) + 1u);
    CurrentCategory = category;
}

std::span<const FactorRow> FactorTable(TMeasureCategory category)
{
    switch (category) {
    case mcAreas:
        return data::kAreasFactors;
    case mcDistances:
        return data::kDistancesFactors;
    case mcLiquids:
        return data::kLiquidsFactors;
    case mcFinancial:
        return data::kFinancialFactors;
    case mcWeights:
        return data::kWeightsFactors;
    case mcDry:
        return data::kDryFactors;
    case mcNone:
    case mcTime:
    case mcTemperature:
        break;
    }
    return {};
}

double FindFactor(TMeasureCategory category, std::string_view name)
{
    for (const FactorRow& row : FactorTable(category)) {
        if (row.name == name)
            return row.factor;
    }
    return 0.0;
}

} // namespace mensor
