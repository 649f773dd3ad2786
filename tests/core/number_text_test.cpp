/*
 * Checks both directions between typed numbers and values: TextToExtended turns text into an
 * optional extended value, and FormatResult turns a double into text with a wanted number of
 * decimals. The grammar and locale tests go through ExpectReads, which narrows the value to
 * double, while the rounding test compares the extended bits, where that narrowing would hide the
 * last digits. Reading happens inside an ExtendedScope. The locale test changes state of the whole
 * process and has to put it back before it ends.
 */
#include "conversion/number_text.h"
#include "tests/differential/exact_text.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace mensor;

namespace {

// Whether `text` reads as exactly `expected`, sign of zero included.
void ExpectReads(std::string_view text, std::string_view separator, std::optional<double> expected)
{
    // Lives to the end of the function, so it covers the reading and the narrowing to double
    // alike.
    const ExtendedScope scope;
    const auto value = TextToExtended(text, separator);
    // A failed ASSERT leaves only this helper, so the caller's loop still goes on to its next
    // case.
    ASSERT_EQ(value.has_value(), expected.has_value());
    if (value) {
        // A value that fits extended but not double becomes infinity here: "1e400" is accepted and
        // then equals HUGE_VAL.
        const double rounded = static_cast<double>(*value);
        EXPECT_EQ(rounded, *expected);
        // The comparison above takes 0.0 and -0.0 as equal, so the sign needs its own check, as
        // for "-,".
        EXPECT_EQ(std::signbit(rounded), std::signbit(*expected));
    }
}

} // namespace

// Range is judged on the scaled value, not on the exponent alone: "0.0001e4937" is 1e4933, above
// the largest extended value of about 1.19e4932, and is refused. Too small a value is no error but
// reads as zero with its sign kept.
TEST(TextToExtended, FollowsTheInputGrammar)
{
    const struct
    {
        const char* name;
        std::string_view text;
        // May take several bytes: U+066B is two in UTF-8.
        std::string_view separator;
        // Empty means that the text must be refused.
        std::optional<double> expected;
    } cases[] = {
        {"integer", "42", ".", 42.0},
        {"decimal", "2.5", ".", 2.5},
        {"comma separator", "2,5", ",", 2.5},
        {"point refused when comma is the separator", "2.5", ",", std::nullopt},
        {"comma refused when point is the separator", "2,5", ".", std::nullopt},
        {"blanks around", "  -7.25   ", ".", -7.25},
        {"plus sign", "+3", ".", 3.0},
        {"leading separator", ".5", ".", 0.5},
        {"trailing separator", "5.", ".", 5.0},
        {"lone separator", ".", ".", 0.0},
        {"signed lone separator", "-,", ",", -0.0},
        {"exponent", "1.5e3", ".", 1500.0},
        {"upper-case exponent with sign", "25E-1", ".", 2.5},
        {"exponent with plus", "1e+2", ".", 100.0},
        {"multibyte separator", "3\u066B75", "\u066B", 3.75},
        {"empty", "", ".", std::nullopt},
        {"blanks only", "   ", ".", std::nullopt},
        {"lone minus", "-", ".", std::nullopt},
        {"two signs", "--1", ".", std::nullopt},
        {"two separators", "1.2.3", ".", std::nullopt},
        {"exponent without digits", "1e", ".", std::nullopt},
        {"exponent sign without digits", "1e-", ".", std::nullopt},
        {"blank inside", "1 000", ".", std::nullopt},
        {"tab is no blank", "\t1", ".", std::nullopt},
        {"letter", "12a", ".", std::nullopt},
        {"hexadecimal", "0x10", ".", std::nullopt},
        {"infinity word", "inf", ".", std::nullopt},
        {"nan word", "nan", ".", std::nullopt},
        {"beyond extended range", "1e5000", ".", std::nullopt},
        {"huge exponent", "1e99999999999999999999", ".", std::nullopt},
        {"below extended range reads as zero", "1e-99999", ".", 0.0},
        {"below extended range keeps the sign", "-1e-99999", ".", -0.0},
        {"huge negative exponent", "-1e-99999999999999999999", ".", -0.0},
        {"leading zeros and a huge negative exponent", "0.05e-99999999999999999999", ".", 0.0},
        {"many digits scaled below the range", "123456789e-5000", ".", 0.0},
        {"fraction scaled beyond the range", "0.0001e4937", ".", std::nullopt},
        {"inside extended, beyond double", "1e400", ".", HUGE_VAL},
        {"invalid UTF-8", "1\xFF", ".", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectReads(c.text, c.separator, c.expected);
    }
}

// The value read, as the x87 stores it, on every CPU: the nearest extended
// value, ties to even, with the x87's range and subnormals.
TEST(TextToExtended, RoundsCorrectlyToExtendedPrecision)
{
    const struct
    {
        const char* name;
        // Owns its characters, because some texts are built at run time and a view of them would
        // dangle.
        std::string text;
        // Sign and exponent in four hexadecimal digits, then the 64-bit significand. At 2^64
        // neighbouring values lie 2 apart, so 2^64 + 1 is a tie between significands ending in 0
        // and 1 and goes to 0; 2^64 + 3 is a tie between 1 and 2 and goes to 2.
        std::string_view bits;
    } cases[] = {
        // 0.1 is not a double: the extended value is closer to a tenth.
        {"a tenth", "0.1", "3ffb:cccccccccccccccd"},
        {"a temperature constant", "273.15", "4007:8893333333333333"},
        // A long digit string still rounds once, to the nearest extended value.
        {"a third in five thousand digits", "0." + std::string(5000, '3'), "3ffd:aaaaaaaaaaaaaaab"},
        {"tie at 2^64 + 1 to even below", "18446744073709551617", "403f:8000000000000000"},
        {"tie at 2^64 + 3 to even above", "18446744073709551619", "403f:8000000000000002"},
        {"largest value", "1.18973149535723176502e4932", "7ffe:ffffffffffffffff"},
        {"smallest normal", "3.3621031431120935063e-4932", "0001:8000000000000000"},
        {"smallest subnormal", "3.6451995318824746025e-4951", "0000:0000000000000001"},
        {"beyond double", "1e400", "452f:da763fc8cb9ff9e6"},
        {"below the smallest subnormal's half", "1e-4952", "0000:0000000000000000"},
        {"negative zero", "-0", "8000:0000000000000000"},
        // (k + 3/4) × 2^-16445 in all its 11,523 digits: a C library may read
        // the tie below it (glibc before 2.41 does).
        {"a quarter unit above a tie among the largest subnormals",
         probe::ExactText(2 * 0x5EDE'DEDE'DEDE'DEDEULL + 1, -16446, 1), "0000:5edededededededf"},
    };
    const ExtendedScope scope;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto value = TextToExtended(c.text, ".");
        ASSERT_TRUE(value.has_value());
        // In the quarter-unit case k is even, so a reader that sees only the tie would end in
        // "de"; the correct result ends in "df".
        EXPECT_EQ(ToText(ExtendedBits(*value)), c.bits);
    }
}

TEST(TextToExtended, IgnoresTheProcessLocale)
{
    // A null locale only asks for the current one. The answer is copied, as later setlocale calls
    // may overwrite it.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
#ifdef _WIN32
    // Windows has its locales built in, named its own way.
    const bool commaLocale = std::setlocale(LC_NUMERIC, "German_Germany.1252") != nullptr;
    ASSERT_TRUE(commaLocale) << "no German locale";
#else
    // The build makes de_DE.UTF-8 for the tests; glibc looks in LOCPATH first.
    ::setenv("LOCPATH", MENSOR_TEST_LOCALES, 1);
    // The outcome is stored and asserted later, so that LOCPATH is removed even when the locale is
    // missing.
    const bool commaLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    ::unsetenv("LOCPATH");
    ASSERT_TRUE(commaLocale) << "the test locale " MENSOR_TEST_LOCALES "/de_DE.UTF-8 is missing";
#endif
    // Without a comma in force the checks below would pass and prove nothing.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    ExpectReads("1.5", ".", 1.5);
    EXPECT_EQ(FormatResult(1.5, 1), "1.5");
    // Later tests in the same process would otherwise run with the comma.
    std::setlocale(LC_ALL, previous.c_str());
}

// Rounding takes two steps: first to the carried digits, then half away from zero. The double
// 0.015 lies just below its name, but at seventeen decimals it is 0.01500000000000000, which gives
// "0.02".
TEST(FormatResult, RoundsHalfAwayFromTheCarriedDigits)
{
    const struct
    {
        const char* name;
        double value;
        // Held to 0 through 10: 12 gives ten decimals and -1 gives none.
        int decimals;
        std::string_view expected;
    } cases[] = {
        {"two decimals", 35.52, 2, "35.52"},
        {"no decimals has no point", 35.52, 0, "36"},
        {"hundred", 100.0, 0, "100"},
        {"half up", 0.125, 2, "0.13"},
        {"half away from zero", -0.125, 2, "-0.13"},
        {"half to odd integer", 2.5, 0, "3"},
        {"below-half double carried up", 0.015, 2, "0.02"},
        {"carry into the integer part", 9.999, 2, "10.00"},
        {"negative rounds to negative zero", -0.001, 2, "-0.00"},
        {"negative zero keeps its sign", -0.0, 2, "-0.00"},
        {"zero", 0.0, 3, "0.000"},
        {"ten decimals of a tenth", 0.1, 10, "0.1000000000"},
        {"seventeen decimals below ten", 1.0 / 3.0, 10, "0.3333333333"},
        {"eighteen digits from ten on", 987654321.987654321, 10, "987654321.9876543280"},
        {"large whole number", 1e20, 2, "100000000000000000000.00"},
        {"digits beyond eighteen are zeros", 123456789012345678901.0, 0, "123456789012345684000"},
        {"subnormal", 5e-324, 10, "0.0000000000"},
        {"decimals clamped above ten", 1.0, 12, "1.0000000000"},
        {"decimals clamped below zero", 1.5, -1, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatResult(c.value, c.decimals), c.expected);
    }
}

TEST(FormatResult, UsesScientificFormFromTwoToThe120)
{
    const double limit = std::ldexp(1.0, 120);
    // The largest double below the limit, 2^67 less, so the switch of form is checked from both
    // sides.
    const double below = std::nextafter(limit, 0.0);
    // Eighteen digits are carried, 132922799578491573, and zeros fill the places up to the point.
    EXPECT_EQ(FormatResult(below, 2), "1329227995784915730000000000000000000.00");
    // The scientific form ignores the wanted decimals: 2, 0 and 10 all give seventeen digits after
    // the point.
    EXPECT_EQ(FormatResult(limit, 2), "1.32922799578491587E+0036");
    EXPECT_EQ(FormatResult(-limit, 0), "-1.32922799578491587E+0036");
    EXPECT_EQ(FormatResult(std::numeric_limits<double>::max(), 10), "1.79769313486231571E+0308");
    // Neither form is padded, and a positive number has no blank where a negative one has its
    // minus.
    for (double value : {below, limit, -limit, 1e300, 1e-300})
        EXPECT_EQ(FormatResult(value, 10).find(' '), std::string::npos);
}
