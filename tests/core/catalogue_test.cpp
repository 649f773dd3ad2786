#include "conversion/category.h"
#include "conversion/factors.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace mensor;

namespace {

struct ListCase
{
    const char* name;
    TMeasureCategory category;
    std::size_t entries;
    std::string_view caption;
};

const ListCase kLists[] = {
    {"Areas", mcAreas, 20, "Areas"},       {"Distances", mcDistances, 57, "Distances"},
    {"Liquids", mcLiquids, 26, "Liquids"}, {"Financial", mcFinancial, 69, "Financial"},
    {"Weights", mcWeights, 47, "Weights"}, {"Dry", mcDry, 21, "Dry Measures"},
    {"Time", mcTime, 29, "Time"},          {"Temperature", mcTemperature, 8, "Temperatures"},
};

// The 8-bit Western form of a name: e-macron and o-macron lose the macron and
// the yogh becomes "?"; every other character of the lists is kept.
std::string EightBitForm(std::string_view name)
{
    std::string result(name);
    const std::pair<std::string_view, std::string_view> folds[] = {
        {"\u0113", "e"}, {"\u014D", "o"}, {"\u021D", "?"}};
    for (const auto& [from, to] : folds) {
        for (std::size_t at; (at = result.find(from)) != std::string::npos;)
            result.replace(at, from.size(), to);
    }
    return result;
}

} // namespace

TEST(Catalogue, ListsHaveTheirCountsCaptionsAndUniqueNames)
{
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.category, static_cast<int>(&c - kLists) + 1) << "ordinal";
        EXPECT_EQ(MeasureList(c.category).size(), c.entries);
        EXPECT_EQ(CategoryCaption(c.category), c.caption);
        std::set<std::string_view> names;
        std::set<std::string> eightBit;
        for (std::string_view name : MeasureList(c.category)) {
            EXPECT_TRUE(names.insert(name).second) << "duplicate " << name;
            EXPECT_TRUE(eightBit.insert(EightBitForm(name)).second) << "8-bit clash " << name;
        }
    }
    EXPECT_TRUE(MeasureList(mcNone).empty());
    EXPECT_TRUE(CategoryCaption(mcNone).empty());
}

TEST(Catalogue, DisplayOrderFollowsTheCollation)
{
    const struct
    {
        const char* name;
        TMeasureCategory category;
        int position;
        std::string_view measure;
    } cases[] = {
        {"weights first", mcWeights, 0, "Byzantine: Grammata"},
        {"weights last", mcWeights, 46, "Today: Metric Ton"},
        {"diacritic ranks with base letter", mcDistances, 24, "Greece: P\u0113chys"},
        {"before Pechys", mcDistances, 23, "Greece: Parasanga"},
        {"after Pechys", mcDistances, 26, "Greece: Plethron"},
        {"kilogram before pound", mcWeights, 44, "Today: Metric Kilogram"},
        {"pound after kilogram", mcWeights, 45, "Today: Metric Pound"},
        {"punctuation before digits 1/1", mcFinancial, 3, "Byzantine: 1/1 Stavraton"},
        {"punctuation before digits 1/16", mcFinancial, 4, "Byzantine: 1/16 Stavraton"},
        {"punctuation before digits 1/2", mcFinancial, 5, "Byzantine: 1/2 Stavraton"},
        {"punctuation before digits 1/8", mcFinancial, 6, "Byzantine: 1/8 Stavraton"},
        {"case ignored Ad", mcTime, 12, "Rome: Ad Mediam Noctem (Vor-Mitternacht)"},
        {"case ignored ad", mcTime, 13, "Rome: ad meridiem (sp\u00E4ter Vormittag)"},
        {"case ignored De", mcTime, 19, "Rome: De Meridie (fr\u00FCher Nachmittag)"},
        {"case ignored dilucium", mcTime, 20, "Rome: dilucium (Tagesanbruch)"},
        {"Celsius", mcTemperature, 0, "Today: Celsius (\u00B0C)"},
        {"Delisle", mcTemperature, 1, "Today: Delisle (\u00B0De)"},
        {"Fahrenheit", mcTemperature, 2, "Today: Fahrenheit (\u00B0F)"},
        {"Kelvin", mcTemperature, 3, "Today: Kelvin (\u00B0K)"},
        {"Newton", mcTemperature, 4, "Today: Newton (\u00B0N)"},
        {"Rankine", mcTemperature, 5, "Today: Rankine (\u00B0R)"},
        {"Reaumur", mcTemperature, 6, "Today: R\u00E9aumur (\u00B0R\u00E9)"},
        {"Romer", mcTemperature, 7, "Today: R\u00F8mer (\u00B0R\u00F8)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MeasureList(c.category)[static_cast<std::size_t>(c.position)], c.measure);
        EXPECT_EQ(MeasurePosition(c.category, c.measure), c.position);
    }
    EXPECT_EQ(MeasurePosition(mcDistances, "Greece: Pechys"), -1) << "names match exactly";
}

TEST(Catalogue, EveryLinearMeasureHasAPositiveFactorExceptWeightsMedimnos)
{
    const struct
    {
        const char* name;
        TMeasureCategory category;
        std::string_view baseUnit;
    } tables[] = {
        {"Areas", mcAreas, "Today: Metric Square Meter"},
        {"Distances", mcDistances, "Today: Metric Centimeter"},
        {"Liquids", mcLiquids, "Today: Metric Milli Liters"},
        {"Financial", mcFinancial, "Today: European Euro (\u00D8 AD 2010)"},
        {"Weights", mcWeights, "Today: Metric Gram"},
        {"Dry", mcDry, "Today: Metric Milli Liters"},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(FindFactor(t.category, t.baseUnit), 1.0);
        for (const FactorRow& row : FactorTable(t.category))
            EXPECT_GE(MeasurePosition(t.category, row.name), 0) << row.name << " is in no list";
        for (std::string_view name : MeasureList(t.category)) {
            const bool noFactor = t.category == mcWeights && name == "Greece: Medimnos";
            EXPECT_EQ(FindFactor(t.category, name) > 0, !noFactor) << name;
        }
    }
    EXPECT_TRUE(FactorTable(mcTime).empty());
    EXPECT_TRUE(FactorTable(mcTemperature).empty());
    EXPECT_EQ(FindFactor(mcTime, "Greece: Gamelion"), 0.0);
}

TEST(Catalogue, SameNameHasTheFactorOfItsOwnCategory)
{
    EXPECT_EQ(FindFactor(mcAreas, "Egypt: Remen"), 13.7);
    EXPECT_EQ(FindFactor(mcDistances, "Egypt: Remen"), 37.5);
    EXPECT_EQ(FindFactor(mcLiquids, "Rome: Hemina"), 270.8333333333333);
    EXPECT_EQ(FindFactor(mcDry, "Rome: Hemina"), 270.8333333333344);
    EXPECT_EQ(FindFactor(mcDry, "Greece: Medimnos"), 52992.0);
    EXPECT_EQ(FindFactor(mcDistances, "rome: actus"), 0.0) << "case matters";
    EXPECT_EQ(FindFactor(mcDistances, "Rome: Actus "), 0.0) << "no trimming";
}

TEST(Catalogue, CaptionsAreMatchedIgnoringCase)
{
    EXPECT_EQ(CategoryFromCaption("dry measures"), mcDry);
    EXPECT_EQ(CategoryFromCaption("TEMPERATURES"), mcTemperature);
    EXPECT_EQ(CategoryFromCaption("Time"), mcTime);
    EXPECT_EQ(CategoryFromCaption("Temperature"), std::nullopt);
    EXPECT_EQ(CategoryFromCaption(""), std::nullopt);
    for (TMeasureCategory category : kVisibleCategories)
        EXPECT_NE(category, mcTime) << "Time is never offered";
}

TEST(Catalogue, SwitchCountsAUseAndBecomesCurrent)
{
    CategoryUsage usage;
    EXPECT_EQ(usage.CurrentCategory, mcNone);
    usage.RecordSwitch(mcWeights);
    usage.RecordSwitch(mcLiquids);
    usage.RecordSwitch(mcWeights);
    EXPECT_EQ(usage.CurrentCategory, mcWeights);
    EXPECT_EQ(usage.Count(mcWeights), 2);
    EXPECT_EQ(usage.Count(mcLiquids), 1);
    EXPECT_EQ(usage.Count(mcAreas), 0);

    usage.Count(mcTime) = INT32_MAX; // a stored count at the limit wraps, as it is 32-bit
    usage.RecordSwitch(mcTime);
    EXPECT_EQ(usage.Count(mcTime), INT32_MIN);

    usage.RecordSwitch(mcNone);
    EXPECT_EQ(usage.CurrentCategory, mcTime) << "there is no way back to mcNone";
}
