// Arrays over the categories: each category has its own slot, in the order
// the settings file stores the usage counts (lines 7 to 14).
#include "conversion/category.h"

#include <gtest/gtest.h>
#include <set>

using namespace mensor;

TEST(CategoryIndex, EachCategoryOwnsTheSlotOfItsPlaceInTheList)
{
    CategoryArray<int> slots;
    for (std::size_t i = 0; i < kAllCategories.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(IndexOf(kAllCategories[i]), i);
        slots[kAllCategories[i]] = static_cast<int>(i) + 100;
    }
    const std::set<int> seen(slots.begin(), slots.end());
    EXPECT_EQ(seen.size(), kAllCategories.size()) << "no two categories share a slot";
}

TEST(CategoryIndex, UsageCountsLieInTheStoredOrder)
{
    CategoryUsage usage;
    usage.RecordSwitch(mcAreas);
    usage.RecordSwitch(mcTemperature);
    usage.RecordSwitch(mcTemperature);
    EXPECT_EQ(usage.UsageCounts.front(), 1) << "Areas first";
    EXPECT_EQ(usage.UsageCounts.back(), 2) << "Temperatures last";
    EXPECT_EQ(usage.Count(mcTime), 0);
}
