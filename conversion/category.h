#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace mensor {

// Ordinals follow the reading order of the category buttons and are what the
// settings file stores, so they must never change.
enum TMeasureCategory : int
{
    mcNone = 0,
    mcAreas = 1,
    mcDistances = 2,
    mcLiquids = 3,
    mcFinancial = 4,
    mcWeights = 5,
    mcDry = 6,
    mcTime = 7,
    mcTemperature = 8,
};

inline constexpr int kFirstCategory = mcAreas;
inline constexpr int kLastCategory = mcTemperature;
inline constexpr int kCategoryCount = kLastCategory - kFirstCategory + 1; // without mcNone

// The categories a user can pick, in display order (Time stays hidden).
inline constexpr std::array<TMeasureCategory, 7> kVisibleCategories = {
    mcAreas, mcDistances, mcLiquids, mcFinancial, mcWeights, mcDry, mcTemperature};

// Every category that owns a measure list, in ordinal order.
inline constexpr std::array<TMeasureCategory, kCategoryCount> kAllCategories = {
    mcAreas, mcDistances, mcLiquids, mcFinancial, mcWeights, mcDry, mcTime, mcTemperature};

constexpr bool IsCategory(int ordinal)
{
    return ordinal >= kFirstCategory && ordinal <= kLastCategory;
}

// Where a category sits in anything laid out like kAllCategories; mcNone has
// no place there.
constexpr std::size_t IndexOf(TMeasureCategory category)
{
    return static_cast<std::size_t>(category - kFirstCategory);
}

// One value for each category of kAllCategories, looked up by the category
// itself, so no caller works out the position.
template <class T> struct CategoryArray
{
    std::array<T, kCategoryCount> values{};

    T& operator[](TMeasureCategory category) { return values[IndexOf(category)]; }
    const T& operator[](TMeasureCategory category) const { return values[IndexOf(category)]; }
    auto begin() { return values.begin(); }
    auto end() { return values.end(); }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }
};

// "Areas", "Dry Measures", ...; empty for mcNone or an unknown ordinal.
std::string_view CategoryCaption(TMeasureCategory category);

// Case-insensitive match of a caption (ASCII letters only, as the captions are).
std::optional<TMeasureCategory> CategoryFromCaption(std::string_view caption);

// The category's measure names (UTF-8) in display order; empty for mcNone.
std::span<const std::string_view> MeasureList(TMeasureCategory category);

// Position of a name in the category's list, or -1.
int MeasurePosition(TMeasureCategory category, std::string_view name);

// The category shown in the lists and how often each category was switched to.
struct CategoryUsage
{
    TMeasureCategory CurrentCategory = mcNone;
    std::array<std::int32_t, kCategoryCount> UsageCounts{}; // in the order of kAllCategories

    std::int32_t& Count(TMeasureCategory category) { return UsageCounts[IndexOf(category)]; }
    std::int32_t Count(TMeasureCategory category) const { return UsageCounts[IndexOf(category)]; }

    // Records a switch: the category counts one more use and becomes current.
    // The counter wraps like the signed 32-bit counter it is stored as.
    void RecordSwitch(TMeasureCategory category);
};

} // namespace mensor
