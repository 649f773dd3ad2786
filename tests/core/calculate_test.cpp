#include "conversion/calculate.h"

#include <gtest/gtest.h>

using namespace mensor;

namespace {

struct LinearCase
{
    const char* name;
    TMeasureCategory category;
    std::string_view from;
    std::string_view to;
    std::string_view input;
    int decimals;
    std::string_view expected;
};

CalcResult Convert(TMeasureCategory category, std::string_view from, std::string_view to,
                   std::string_view input, int decimals = 2, std::string_view separator = ".")
{
    return Calculate({.category = category,
                      .source = from,
                      .target = to,
                      .input = input,
                      .decimals = decimals,
                      .decimalSeparator = separator});
}

void ExpectResults(std::span<const LinearCase> cases)
{
    for (const LinearCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CalcResult result = Convert(c.category, c.from, c.to, c.input, c.decimals);
        EXPECT_TRUE(result.ok()) << result.message;
        EXPECT_EQ(result.text, c.expected);
    }
}

constexpr std::string_view kMeter = "Today: Metric Meter";
constexpr std::string_view kKilometer = "Today: Metric Kilometer";
constexpr std::string_view kSquareMeter = "Today: Metric Square Meter";
constexpr std::string_view kLiters = "Today: Metric Liters";
constexpr std::string_view kEuro = "Today: European Euro (\u00D8 AD 2010)";

} // namespace

TEST(Calculate, FrameOfTheLinearConversion)
{
    const LinearCase cases[] = {
        {"actus in metres", mcDistances, "Rome: Actus", kMeter, "1", 2, "35.52"},
        {"actus rounded to whole metres", mcDistances, "Rome: Actus", kMeter, "1", 0, "36"},
        {"metre in centimetres", mcDistances, kMeter, "Today: Metric Centimeter", "1", 0, "100"},
        {"same measure", mcDistances, "Rome: Actus", "Rome: Actus", "1", 2, "1.00"},
        {"equal factors", mcDistances, "Greece: Pous (Attic Foot)", "Rome: Pes / Pes Monetalis",
         "1", 2, "1.00"},
        {"time returns the input", mcTime, "Greece: Gamelion", "Rome: Meridies (Mittag)", "12", 3,
         "12.000"},
        {"no category returns the input", mcNone, "a", "b", "7", 1, "7.0"},
        {"source the table lacks", mcDistances, "Rome: Nowhere", kMeter, "5", 2, "0.00"},
        {"source lacking, negative input", mcDistances, "Rome: Nowhere", kMeter, "-5", 2, "-0.00"},
        {"both names lacking", mcDistances, "x", "y", "5", 2, "5.00"},
        {"half away from zero", mcDistances, kMeter, kMeter, "0.125", 2, "0.13"},
        {"negative half away", mcDistances, kMeter, kMeter, "-0.125", 2, "-0.13"},
        {"whole half", mcDistances, kMeter, kMeter, "2.5", 0, "3"},
        {"tiny negative", mcDistances, kMeter, kMeter, "-0.001", 2, "-0.00"},
        {"carry", mcDistances, kMeter, kMeter, "9.999", 2, "10.00"},
        {"ten decimals", mcDistances, kMeter, kMeter, "0.1", 10, "0.1000000000"},
        {"lone separator", mcDistances, kMeter, kMeter, ".", 2, "0.00"},
        {"tiny result is zero", mcDistances, "Today: Metric Millimeter", kKilometer, "1e-4940", 2,
         "0.00"},
        {"huge input, finite result", mcDistances, kKilometer, kMeter, "1e300", 0,
         "1.00000000000000000E+0303"},
    };
    ExpectResults(cases);
}

TEST(Calculate, FactorsOfEveryTable)
{
    const LinearCase cases[] = {
        {"iugerum", mcAreas, "Rome: Iugerum", kSquareMeter, "1", 2, "2523.34"},
        {"hectare", mcAreas, "Today: Metric Square Kilometer / Hectar", kSquareMeter, "1", 0,
         "10000"},
        {"iugerum to heredium", mcAreas, "Rome: Iugerum", "Rome: Heredium", "2", 2, "1.00"},
        {"centurium to iugerum", mcAreas, "Rome: Centurium", "Rome: Iugerum", "1", 2, "200.00"},
        {"area remen", mcAreas, "Egypt: Remen", kSquareMeter, "1", 1, "13.7"},
        {"distance remen", mcDistances, "Egypt: Remen", kMeter, "1", 3, "0.375"},
        {"roman mile", mcDistances, "Rome: Miliarius / Mille Passuum", kKilometer, "1", 2, "1.48"},
        {"iteru", mcDistances, "Egypt: Iteru", kKilometer, "1", 1, "10.5"},
        {"stadion", mcDistances, "Greece: Stadion", kMeter, "1", 1, "177.6"},
        {"pous to akaina", mcDistances, "Greece: Pous (Attic Foot)", "Greece: Akaina", "10", 2,
         "1.00"},
        {"diploun bema", mcDistances, "Greece: Diploun B\u0113ma", kMeter, "1", 2, "1.48"},
        {"foot to inch", mcDistances, "Today: British Foot", "Today: British Inch", "1", 6,
         "12.000000"},
        {"mile to kilometre", mcDistances, "Today: British Mile", kKilometer, "1", 3, "1.609"},
        {"amphora", mcLiquids, "Rome: Amphora", kLiters, "1", 2, "26.00"},
        {"culleus", mcLiquids, "Rome: Culleus", "Rome: Amphora", "1", 2, "20.00"},
        {"congius", mcLiquids, "Rome: Congius", "Rome: Sextarius", "1", 2, "6.00"},
        {"cyathus", mcLiquids, "Rome: Cyathus", "Rome: Sextarius", "12", 2, "1.00"},
        {"hekat", mcLiquids, "Egypt: Hekat", "Egypt: Hnw", "1", 2, "10.00"},
        {"khar", mcLiquids, "Egypt: Khar (Middle Kingdom)", "Egypt: Hekat", "1", 2, "20.10"},
        {"hemichous", mcLiquids, "Greece: Hemichous", "Greece: Chous", "2", 10, "1.0000000012"},
        {"chous", mcLiquids, "Greece: Chous", "Greece: Kotyla / Cotyla", "1", 2, "12.00"},
        {"liquid hemina", mcLiquids, "Rome: Hemina", "Today: Metric Milli Liters", "1", 10,
         "270.8333333333"},
        {"dry hemina", mcDry, "Rome: Hemina", "Today: Metric Milli Liters", "1", 10,
         "270.8333333333"},
        {"dry sextarius differs", mcDry, "Rome: Sextarius", "Today: Metric Milli Liters", "1000",
         10, "541666.6666666688"},
        {"liquid sextarius", mcLiquids, "Rome: Sextarius", "Today: Metric Milli Liters", "1000", 10,
         "541666.6666666666"},
        {"modius", mcDry, "Rome: Modius", "Rome: Sextarius", "1", 2, "16.00"},
        {"modius in litres", mcDry, "Rome: Modius", kLiters, "1", 4, "8.6667"},
        {"medimnos", mcDry, "Greece: Medimnos", "Greece: Choenix", "1", 2, "48.00"},
        {"quadrantal", mcDry, "Rome: Quadrantal", kLiters, "1", 2, "26.00"},
        {"libra", mcWeights, "Rome: Libra", "Today: Metric Gram", "1", 2, "327.17"},
        {"uncia", mcWeights, "Rome: Uncia", "Rome: Libra", "12", 2, "1.00"},
        {"talenton", mcWeights, "Greece: Talenton", "Greece: Mina", "1", 2, "60.00"},
        {"pound", mcWeights, "Today: British Pound", "Today: Metric Gram", "1", 5, "453.59237"},
        {"dram", mcWeights, "Today: British Dram", "Today: British Ounce", "16", 2, "1.00"},
        {"deben", mcWeights, "Egypt: Deben (New Kingdom)", "Egypt: Kite (New Kingdom)", "1", 2,
         "10.00"},
        {"ton", mcWeights, "Today: Metric Ton", "Today: Metric Kilogram", "1", 2, "1000.00"},
        {"shats", mcWeights, "Egypt: Sh\u021Dts (New Kingdom)", "Today: Metric Gram", "3", 4,
         "22.7500"},
        {"aureus", mcFinancial, "Rome: Aureus (Caesar)", kEuro, "1", 2, "186.62"},
        {"aureus to denarius", mcFinancial, "Rome: Aureus (Caesar)", "Rome: Denarius (BC 27)", "1",
         2, "25.00"},
        {"denarius to as", mcFinancial, "Rome: Denarius (BC 27)", "Rome: As", "1", 2, "16.00"},
        {"talent", mcFinancial, "Greece: Talent", "Greece: Mina", "1", 2, "600.00"},
        {"drachma", mcFinancial, "Greece: Drachma", "Greece: Obol / Obolos", "1", 2, "6.00"},
        {"euro to dollar", mcFinancial, kEuro, "Today: US Dollar (\u00D8 AD 2010)", "1", 4,
         "1.3247"},
        {"dollar to euro", mcFinancial, "Today: US Dollar (\u00D8 AD 2010)", kEuro, "1", 2, "0.75"},
        {"solidus equals histamenon", mcFinancial, "Rome: Solidus", "Byzantine: Histamenon", "3.3",
         2, "3.30"},
    };
    ExpectResults(cases);
}

TEST(Calculate, DividesBeforeMultiplyingInExtendedPrecision)
{
    // value × (source ÷ target); (value × source) ÷ target, or plain doubles,
    // end one unit in the last place lower.
    const CalcNumber n = ConvertNumber({.category = mcDistances,
                                        .source = "Rome: Pertica",
                                        .target = "Rome: Leuga / Leuga Gallica",
                                        .input = "818.8"});
    ASSERT_EQ(n.error, ConversionError::None);
    EXPECT_EQ(n.value, 0x1.177bd5f29ea6ep+0);
}

TEST(Calculate, ReportsTheErrorsAndNoText)
{
    const struct
    {
        const char* name;
        TMeasureCategory category;
        std::string_view from;
        std::string_view to;
        std::string_view input;
        ConversionError error;
        std::string_view message;
    } cases[] = {
        {"lone minus", mcDistances, kMeter, kMeter, "-", ConversionError::InvalidNumber,
         "'-' is not a valid floating point value"},
        {"text kept as typed", mcDistances, kMeter, kMeter, " 1x ", ConversionError::InvalidNumber,
         "' 1x ' is not a valid floating point value"},
        {"bad input wins over missing target", mcDistances, kMeter, "Rome: Nowhere", "abc",
         ConversionError::InvalidNumber, "'abc' is not a valid floating point value"},
        {"bad input in time", mcTime, "a", "a", "", ConversionError::InvalidNumber,
         "'' is not a valid floating point value"},
        {"target the table lacks", mcDistances, kMeter, "Rome: Nowhere", "1",
         ConversionError::DivisionByZero, "Floating point division by zero"},
        // A measure its list offers without a factor is named, on either side.
        {"medimnos as weight target", mcWeights, "Rome: Libra", "Greece: Medimnos", "1",
         ConversionError::NoFactor,
         "'Greece: Medimnos' has no factor in Weights and cannot be converted"},
        {"medimnos as weight source", mcWeights, "Greece: Medimnos", "Today: Metric Gram", "3",
         ConversionError::NoFactor,
         "'Greece: Medimnos' has no factor in Weights and cannot be converted"},
        {"medimnos on both sides", mcWeights, "Greece: Medimnos", "Greece: Medimnos", "3",
         ConversionError::NoFactor,
         "'Greece: Medimnos' has no factor in Weights and cannot be converted"},
        {"bad input wins over no factor", mcWeights, "Greece: Medimnos", "Rome: Libra", "-",
         ConversionError::InvalidNumber, "'-' is not a valid floating point value"},
        {"product beyond double", mcDistances, kKilometer, "Today: Metric Millimeter", "1e305",
         ConversionError::Overflow, "Floating point overflow"},
        {"identity beyond double", mcDistances, kMeter, kMeter, "2e308", ConversionError::Overflow,
         "Floating point overflow"},
        {"product beyond extended", mcDistances, kKilometer, "Today: Metric Millimeter", "1e4930",
         ConversionError::Overflow, "Floating point overflow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CalcResult result = Convert(c.category, c.from, c.to, c.input);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.message, c.message);
        EXPECT_TRUE(result.text.empty());
    }
}

TEST(Calculate, ReadsTheLocaleSeparatorButAlwaysWritesAPoint)
{
    const CalcResult comma = Convert(mcDistances, "Rome: Actus", kMeter, "1,5", 2, ",");
    EXPECT_EQ(comma.text, "53.28");
    EXPECT_EQ(Convert(mcDistances, kMeter, kMeter, ",", 2, ",").text, "0.00");
    EXPECT_EQ(Convert(mcDistances, "Rome: Actus", kMeter, "1.5", 2, ",").error,
              ConversionError::InvalidNumber);
}
