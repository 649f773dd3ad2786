#include "conversion/calculate.h"
#include "conversion/temperature.h"

#include <gtest/gtest.h>

using namespace mensor;

namespace {

enum
{
    C,
    De,
    F,
    K,
    N,
    R,
    Re,
    Ro
};

std::string Converted(int from, int to, std::string_view input, int decimals)
{
    const CalcResult result = Calculate({.category = mcTemperature,
                                         .source = "ignored",
                                         .target = "ignored",
                                         .sourcePos = from,
                                         .targetPos = to,
                                         .input = input,
                                         .decimals = decimals});
    return result.ok() ? result.text : result.message;
}

} // namespace

TEST(ConvertTemperature, KnownPoints)
{
    const struct
    {
        const char* name;
        int from;
        int to;
        std::string_view input;
        std::string_view expected; // with 2 decimals
    } cases[] = {
        {"identity", C, C, "36.6", "36.60"},
        {"freezing to Delisle", C, De, "0", "150.00"},
        {"boiling to Delisle", C, De, "100", "0.00"},
        {"Fahrenheit boiling to Delisle", F, De, "212", "0.00"},
        {"Delisle zero to Kelvin", De, K, "0", "373.15"},
        {"minus forty", C, F, "-40", "-40.00"},
        {"boiling to Fahrenheit", C, F, "100", "212.00"},
        {"absolute zero to Celsius", K, C, "0", "-273.15"},
        {"absolute zero to Rankine", K, R, "0", "0.00"},
        {"Kelvin to Rankine", K, R, "300", "540.00"},
        {"freezing to Romer", C, Ro, "0", "7.50"},
        {"Romer to Delisle", Ro, De, "60", "0.00"},
        {"boiling to Newton", C, N, "100", "33.00"},
        {"Reaumur to Celsius", Re, C, "80", "100.00"},
        {"below absolute zero", C, K, "-300", "-26.85"},
        {"Newton to Rankine", N, R, "33", "671.67"},
        {"Rankine to Reaumur", R, Re, "671.67", "80.00"},
        {"Fahrenheit to Romer", F, Ro, "212", "60.00"},
        {"Delisle to Newton", De, N, "150", "0.00"},
        {"comma input", C, F, "37,5", "'37,5' is not a valid floating point value"},
        {"lone minus", C, F, "-", "'-' is not a valid floating point value"},
        {"identity with bad input", K, K, "x", "'x' is not a valid floating point value"},
        {"beyond double", C, F, "1e308", "Floating point overflow"},
        {"source out of range", -1, C, "x", "0.00"},
        {"target out of range", C, 8, "25", "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Converted(c.from, c.to, c.input, 2), c.expected);
    }
}

TEST(ConvertTemperature, EvaluatesEachFormulaAsWrittenInExtendedPrecision)
{
    const struct
    {
        const char* name;
        int from;
        int to;
        std::string_view input;
        double expected;
    } cases[] = {
        // x × 9 ÷ 5 + 32, not x × 1.8 + 32, which ends one unit lower.
        {"operation order", C, F, "-17.80", -0x1.47ae147ae147bp-5},
        {"operation order 2", C, F, "-17.77", 0x1.cac083126e978p-7},
        // 273.15 held as an extended value; its double would end one unit lower.
        {"extended constant", C, K, "-44.328", 0x1.c9a4dd2f1a9fcp+7},
        {"extended constant 2", C, K, "112.818", 0x1.81f7ced916873p+8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CalcNumber n = ConvertTemperature(c.from, c.to, c.input, ".");
        ASSERT_EQ(n.error, ConversionError::None);
        EXPECT_EQ(n.value, c.expected);
    }
}

TEST(ConvertTemperature, EveryPairRoundTripsThroughItsInverse)
{
    for (int from = 0; from < kTemperatureScaleCount; ++from) {
        for (int to = 0; to < kTemperatureScaleCount; ++to) {
            SCOPED_TRACE(testing::Message() << from << " -> " << to);
            const std::string there = Converted(from, to, "12.5", 10);
            EXPECT_EQ(Converted(to, from, there, 6), "12.500000");
        }
    }
}
