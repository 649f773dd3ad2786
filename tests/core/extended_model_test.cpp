// The MPFR model of x87 arithmetic against the x87 itself, bit for bit, on the
// cases where an emulation goes wrong first: ties at 64 bits, the edges of the
// range, subnormals, long and far-out texts, both roundings of a result, every
// temperature formula and every pair of the catalogue. Built where long double
// is the x87 type.
#include "conversion/category.h"
#include "conversion/factors.h"
#include "conversion/temperature.h"
#include "tests/differential/arithmetic_probe.h"
#include "tests/differential/exact_text.h"

#include <cfenv>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <thread>
#include <vector>
#include <xmmintrin.h>

namespace mensor::probe {

void PrintTo(const Outcome& outcome, std::ostream* os)
{
    if (!outcome.ok) {
        *os << "not a number";
        return;
    }
    *os << ToText(outcome.bits) << " (double bits " << std::hex << outcome.doubleBits << std::dec
        << ")";
}

} // namespace mensor::probe

namespace mensor {

void PrintTo(const CalcNumber& number, std::ostream* os)
{
    *os << "error " << static_cast<int>(number.error) << " " << number.measure << ", double bits "
        << std::hex << probe::DoubleBits(number.value) << std::dec;
}

bool operator==(const CalcNumber& a, const CalcNumber& b)
{
    return a.error == b.error && probe::DoubleBits(a.value) == probe::DoubleBits(b.value) &&
           a.measure == b.measure;
}

} // namespace mensor

using namespace mensor;
using namespace mensor::probe;

namespace {

const Arithmetic& kHardware = Hardware();
const Arithmetic& kModel = Model();

// Short names for texts of the form m × 2^e.
std::string Exact(std::uint64_t m, int e)
{
    return ExactText(m, e);
}

std::string Negative(const std::string& text)
{
    std::string negative = "-";
    return negative.append(text);
}

// `before`, `count` times `digit`, `after`.
std::string LongText(std::string_view before, std::size_t count, char digit, std::string_view after)
{
    std::string text(before);
    text.append(count, digit).append(after);
    return text;
}

constexpr std::uint64_t kTop = std::uint64_t{1} << 63; // the leading significand bit
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
constexpr int kSubnormalUnit = -16445; // the smallest subnormal is 2^-16445
// An even significand among the largest subnormals (63 bits).
constexpr std::uint64_t kAboveTie = 0x5EDE'DEDE'DEDE'DEDEULL;

struct TextCase
{
    std::string name;
    std::string text;
};

std::vector<TextCase> HardTexts()
{
    const std::string maxValue = Exact(kAllOnes, 16320);
    const std::string halfSmallest = Midpoint(0, kSubnormalUnit);
    std::vector<TextCase> cases = {
        {"tenth", "0.1"},
        {"a temperature constant", "273.15"},
        {"one", "1"},
        {"negative zero", "-0"},
        {"negative zero with exponent", "-0.000e-99999999999999999999"},
        {"zero with a huge exponent", "0e99999999999999999999"},
        {"tie at 2^64 + 1 goes to even", "18446744073709551617"},
        {"tie at 2^64 + 3 goes up to even", "18446744073709551619"},
        {"tie just above", "18446744073709551617.0000000000000000000000000000001"},
        {"tie above one, down to one", Midpoint(kTop, -63)},
        {"just above the tie above one", Above(Midpoint(kTop, -63))},
        {"just below the tie above one", Below(Midpoint(kTop, -63))},
        {"tie to an odd neighbour goes up", Midpoint(kTop + 1, -63)},
        {"tie in the millions", Midpoint(kTop + 123456789, -40)},
        {"largest value", maxValue},
        {"tie between the largest value and overflow", Midpoint(kAllOnes, 16320)},
        {"just below that tie", Below(Midpoint(kAllOnes, 16320))},
        {"largest value written short", "1.18973149535723176502e4932"},
        {"beyond the largest value", "1.2e4932"},
        {"smallest normal", Exact(kTop, -16445)},
        {"tie below the smallest normal", Midpoint(kTop - 1, -16445)},
        {"largest subnormal", Exact(kTop - 1, -16445)},
        {"smallest subnormal", Exact(1, kSubnormalUnit)},
        {"half the smallest subnormal ties to zero", halfSmallest},
        {"just above half the smallest subnormal", Above(halfSmallest)},
        {"just below half the smallest subnormal", Below(halfSmallest)},
        {"one and a half subnormal units tie to two", Midpoint(1, kSubnormalUnit)},
        {"two and a half subnormal units tie to two", Midpoint(2, kSubnormalUnit)},
        {"tie among long subnormals", Midpoint(0x123456789ULL, kSubnormalUnit)},
        {"short text of the smallest subnormal", "3.6451995318824746025e-4951"},
        {"short text below the range", "1e-4952"},
        {"tiny with many digits", "123456789e-5000"},
        {"fraction scaled beyond the range", "0.0001e4937"},
        {"leading zeros and a huge negative exponent", "0.05e-99999999999999999999"},
        {"leading zeros and a huge positive exponent", "0.05e99999999999999999999"},
        {"leading zeros lifted into the range", LongText("0.", 5000, '0', "1e5000")},
        {"trailing zeros pushed out of the range", LongText("1", 5000, '0', "e-9952")},
        {"a third in five thousand digits", LongText("0.", 5000, '3', "")},
        {"one in thirty thousand digits", LongText("1", 30000, '0', "e-30000")},
        {"exponent with plus and leading zeros", "7e+0000000000000000000000004"},
        {"double subnormal tie after the first rounding", Above(Midpoint(0, -1074))},
        {"double subnormal tie", Midpoint(1, -1074)},
        {"double tie after the first rounding", Above(Midpoint(std::uint64_t{1} << 52, -52))},
        {"double tie below after the first rounding", Below(Midpoint(std::uint64_t{1} << 52, -52))},
        {"largest double", "1.7976931348623157e308"},
        {"tie between the largest double and overflow",
         Midpoint((std::uint64_t{1} << 53) - 1, 971)},
        {"just below that double tie", Below(Midpoint((std::uint64_t{1} << 53) - 1, 971))},
        {"blanks and a comma", "  -2,5  "},
        // Exact texts of subnormals that take 65 bits, a hair above a tie
        // (glibc before 2.41 reads them as the tie), and the tie itself.
        {"a quarter unit above a tie among the largest subnormals",
         Negative(ExactText(2 * kAboveTie + 1, kSubnormalUnit - 1, 1))},
        {"a tie among the largest subnormals", ExactText(2 * kAboveTie + 1, kSubnormalUnit - 1)},
        {"a quarter unit above a tie, the even side above",
         ExactText(2 * kAboveTie + 3, kSubnormalUnit - 1, 1)},
        {"negative zero in twenty thousand decimals", LongText("-0.", 20000, '0', "")},
        {"thirds of a subnormal in seventeen thousand decimals",
         LongText(LongText("0.", 4940, '0', ""), 12000, '3', "")},
    };
    return cases;
}

struct Operation
{
    const char* name;
    std::string a;
    char op;
    std::string b;
};

std::vector<Operation> HardOperations()
{
    const std::string maxValue = Exact(kAllOnes, 16320);
    const std::string smallest = Exact(1, kSubnormalUnit);
    const std::string smallestNormal = Exact(kTop, -16445);
    return {
        {"exponents 65 apart", "1", '-', Exact(3, -66)},
        {"exponents 65 apart, the other way", Exact(3, -66), '-', "1"},
        {"exponents 64 apart", "1", '-', Exact(3, -65)},
        {"exponents 66 apart", "1", '-', Exact(3, -67)},
        {"sum at a tie", Exact(kTop + 1, 0), '+', "0.5"},
        {"sum just past a tie", Exact(kTop + 1, 0), '+', Exact(kTop + 1, -64)},
        {"cancellation to zero is positive", "2.5", '-', "2.5"},
        {"negative zero plus zero", "-0", '+', "0"},
        {"negative zero times a number", "-0", '*', "3"},
        {"overflow in a sum", maxValue, '+', maxValue},
        {"overflow in a product", maxValue, '*', "1.0000000000000000001"},
        {"overflow in a quotient", maxValue, '/', "0.5"},
        {"largest value survives a tiny sum", maxValue, '+', "1"},
        {"a third", "1", '/', "3"},
        {"two thirds", "2", '/', "3"},
        {"tenth times ten", "0.1", '*', "10"},
        {"a tenth plus a third", "0.1", '+', Exact(0xAAAAAAAAAAAAAAABULL, -65)},
        {"normal into subnormal", smallestNormal, '*', "0.5"},
        {"subnormal times a third", Exact(3, kSubnormalUnit), '/', "3"},
        {"half the smallest subnormal ties to zero", smallest, '/', "2"},
        {"one and a half subnormal units tie to two", Exact(3, kSubnormalUnit), '/', "2"},
        {"just above half the smallest subnormal", smallest, '/', Exact(kAllOnes, -63)},
        {"just below half the smallest subnormal", smallest, '/', Exact(kTop + 1, -62)},
        // Products that round to exactly half the smallest subnormal at 64 bits
        // first: the side of the exact value decides, not the tie.
        {"rounded down to half the smallest subnormal", Exact(kTop + 1, -128), '*',
         Exact(kAllOnes, -16445)},
        {"rounded up to half the smallest subnormal", Exact(kAllOnes - 1, -128), '*',
         Exact(kTop + 1, -16445)},
        {"subnormal difference", Exact(kTop, -16445), '-', Exact(kTop - 1, -16445)},
        {"subnormal sum reaches the normal range", Exact(kTop - 1, -16445), '+', smallest},
        {"product below the range", smallest, '*', smallest},
        {"division by zero", "1", '/', "0"},
        {"zero by zero", "0", '/', "0"},
        {"double subnormal after both roundings", Exact(1, -1000), '*', Exact(kTop + 3, -138)},
        // Found by fuzzing: the divisor's text, exact to 65 bits, was read as
        // the tie below it.
        {"subnormal over a subnormal read a quarter unit above a tie",
         "-38936120958834906413752e-4956", '/',
         Negative(ExactText(2 * kAboveTie + 1, kSubnormalUnit - 1, 1))},
        {"a subnormal read a quarter unit above a tie times one", "1", '*',
         ExactText(2 * kAboveTie + 1, kSubnormalUnit - 1, 1)},
    };
}

void ExpectSameReading(const TextCase& c)
{
    SCOPED_TRACE(c.name);
    const std::string_view separator = c.text.find(',') != std::string::npos ? "," : ".";
    EXPECT_EQ(kModel.read(c.text, separator), kHardware.read(c.text, separator));
}

} // namespace

TEST(ExtendedModel, ReadsTextsAsTheX87Does)
{
    for (const TextCase& c : HardTexts())
        ExpectSameReading(c);
}

TEST(ExtendedModel, ReadsTheTemperatureConstantsAsTheX87Does)
{
    for (int i = 0; i < static_cast<int>(std::size(kConstantTexts)); ++i) {
        SCOPED_TRACE(kConstantTexts[i]);
        EXPECT_EQ(ToText(kModel.constant(i)), ToText(kHardware.constant(i)));
        EXPECT_EQ(kHardware.constant(i), kHardware.read(kConstantTexts[i], ".").bits);
    }
}

TEST(ExtendedModel, ComputesTheHardCasesAsTheX87Does)
{
    for (const Operation& c : HardOperations()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kModel.binary(c.a, c.op, c.b), kHardware.binary(c.a, c.op, c.b));
    }
}

// Small multiples of the smallest subnormal and values just off 2 and 1
// against each other: every rounding near the bottom of the range, ties
// included.
TEST(ExtendedModel, RoundsAcrossTheSubnormalRangeAsTheX87Does)
{
    std::vector<std::string> factors;
    for (std::uint64_t j = 1; j <= 4; ++j) {
        factors.push_back(Exact(kAllOnes - j + 1, -63)); // just below 2
        factors.push_back(Exact(kTop + j, -62));         // just above 2
        factors.push_back(Exact(kAllOnes - j + 1, -64)); // just below 1
        factors.push_back(Exact(kTop + j, -63));         // just above 1
    }
    for (std::uint64_t k = 1; k <= 40; ++k) {
        // 30 digits of the exact text name the subnormal well enough, and read fast.
        const std::string exact = Exact(k, kSubnormalUnit);
        const std::size_t e = exact.find('e');
        const std::string a =
            exact.substr(0, 30) + "e" +
            std::to_string(std::stoll(exact.substr(e + 1)) + static_cast<long long>(e) - 30);
        ASSERT_EQ(kHardware.read(a, ".").bits, (X87Bits{0, k}));
        for (const std::string& b : factors) {
            for (char op : {'*', '/'}) {
                SCOPED_TRACE(testing::Message() << k << " units " << op << " " << b);
                ASSERT_EQ(kModel.binary(a, op, b), kHardware.binary(a, op, b));
            }
        }
        for (int n = 1; n <= 12; ++n) {
            for (char op : {'*', '/'}) {
                SCOPED_TRACE(testing::Message() << k << " units " << op << " " << n);
                ASSERT_EQ(kModel.withInt(a, op, n, false), kHardware.withInt(a, op, n, false));
            }
        }
    }
}

TEST(ExtendedModel, MixesIntegersAsTheX87Does)
{
    const struct
    {
        const char* name;
        std::string a;
        char op;
        int n;
        bool intFirst;
    } cases[] = {
        {"equal difference is positive zero", "100", '-', 100, true},
        {"negative zero minus an int", "-0", '-', 32, false},
        {"negative zero times an int", "-0", '*', 9, false},
        {"int over a subnormal overflows", Exact(1, kSubnormalUnit), '/', 2, true},
        {"int over zero", "0", '/', 7, true},
        {"a third of one plus", "1.0000000000000000001", '/', 3, false},
        {"sum at a tie", Exact(kAllOnes, 0), '+', 1, false},
        // Zeros keep the signs the x87 gives them, also with negative ints and 0.
        {"negative int minus itself is positive zero", "-7", '-', -7, true},
        {"zero int minus zero is positive zero", "0", '-', 0, true},
        {"negative zero plus a zero int is positive zero", "-0", '+', 0, false},
        {"negative zero minus a zero int stays negative", "-0", '-', 0, false},
        {"zero int over a negative value is negative zero", "-5", '/', 0, true},
        {"negative value times a zero int is negative zero", "-5", '*', 0, false},
        {"negative int over infinity's neighbour", Exact(kAllOnes, 16320), '/', -3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kModel.withInt(c.a, c.op, c.n, c.intFirst),
                  kHardware.withInt(c.a, c.op, c.n, c.intFirst));
    }
}

TEST(ExtendedModel, ConvertsEveryTemperaturePairAsTheX87Does)
{
    std::vector<std::string> inputs = {"0",
                                       "-0",
                                       "1",
                                       "-40",
                                       "36.6",
                                       "-17.80",
                                       "-44.328",
                                       "112.818",
                                       "100",
                                       "-273.15",
                                       "0.1",
                                       "491.67",
                                       "7.5",
                                       "60",
                                       "1e-320",
                                       "1e-4940",
                                       Exact(1, kSubnormalUnit),
                                       "123456789.123456789",
                                       "1e308",
                                       "1e4931",
                                       "1.18e4932",
                                       "-1.18e4932",
                                       "1,5",
                                       Midpoint(kTop + 1, -63),
                                       "x"};
    for (int from = -1; from <= kTemperatureScaleCount; ++from) {
        for (int to = -1; to <= kTemperatureScaleCount; ++to) {
            for (const std::string& input : inputs) {
                SCOPED_TRACE(testing::Message() << from << " -> " << to << ": " << input);
                EXPECT_EQ(kModel.temperature(from, to, input, "."),
                          kHardware.temperature(from, to, input, "."));
            }
        }
    }
}

TEST(ExtendedModel, ConvertsEveryCataloguePairAsTheX87Does)
{
    const std::string_view inputs[] = {"1",     "-2.5",   "0.1",     "98765432109876",
                                       "1e300", "1e-310", "1e-4945", "1e4900"};
    for (TMeasureCategory category : kAllCategories) {
        if (category == mcTemperature)
            continue; // converted by position, above
        for (std::string_view source : MeasureList(category)) {
            for (std::string_view target : MeasureList(category)) {
                SCOPED_TRACE(testing::Message() << source << " -> " << target);
                const double sourceFactor = FindFactor(category, source);
                const double targetFactor = FindFactor(category, target);
                if (targetFactor != 0) {
                    ASSERT_EQ(kModel.ratio(sourceFactor, targetFactor),
                              kHardware.ratio(sourceFactor, targetFactor));
                }
                for (std::string_view input : inputs) {
                    const CalcRequest request{
                        .category = category, .source = source, .target = target, .input = input};
                    ASSERT_EQ(kModel.convert(request), kHardware.convert(request)) << input;
                }
            }
        }
    }
}

namespace {

std::uint16_t X87Control()
{
    std::uint16_t word;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

void SetX87Control(std::uint16_t word)
{
    __asm__ volatile("fldcw %0" : : "m"(word));
}

std::uint16_t X87Status()
{
    std::uint16_t word;
    __asm__ volatile("fnstsw %0" : "=m"(word));
    return word;
}

// What a caller of the engine can see of its floating-point environment.
struct Environment
{
    std::uint16_t x87Control = 0;
    std::uint16_t x87Flags = 0;
    unsigned int sse = 0; // control and flags
    int raised = 0;

    bool operator==(const Environment&) const = default;
};

Environment Current()
{
    return {X87Control(), static_cast<std::uint16_t>(X87Status() & 0xFF), _mm_getcsr(),
            std::fetestexcept(FE_ALL_EXCEPT)};
}

void PrintTo(const Environment& e, std::ostream* os)
{
    *os << std::hex << "x87 control " << e.x87Control << ", x87 flags " << e.x87Flags << ", mxcsr "
        << e.sse << ", raised " << e.raised << std::dec;
}

std::string Describe(const Outcome& outcome)
{
    return testing::PrintToString(outcome);
}

std::string Describe(const CalcNumber& number)
{
    return testing::PrintToString(number);
}

// The x87 precision control (bits 8 and 9 of its control word).
constexpr std::uint16_t k24Bits = 0x0000;
constexpr std::uint16_t k53Bits = 0x0200;
constexpr std::uint16_t k64Bits = 0x0300;

// Every hard case through the hardware: readings, operations, every
// temperature pair and conversions of the catalogue, as "name: result".
std::vector<std::string> HardResults()
{
    std::vector<std::string> results;
    for (const TextCase& c : HardTexts()) {
        const std::string_view separator = c.text.find(',') != std::string::npos ? "," : ".";
        results.push_back(c.name + ": " + Describe(kHardware.read(c.text, separator)));
    }
    for (const Operation& c : HardOperations())
        results.push_back(std::string(c.name) + ": " + Describe(kHardware.binary(c.a, c.op, c.b)));
    for (int from = 0; from < kTemperatureScaleCount; ++from) {
        for (int to = 0; to < kTemperatureScaleCount; ++to) {
            for (std::string_view input : {"36.6", "-17.8", "0.1", "1e-4940"}) {
                results.push_back(std::to_string(from) + " -> " + std::to_string(to) + ": " +
                                  std::string(input) + ": " +
                                  Describe(kHardware.temperature(from, to, input, ".")));
            }
        }
    }
    for (TMeasureCategory category : {mcFinancial, mcDistances, mcWeights}) {
        const auto names = MeasureList(category);
        for (std::size_t i = 0; i + 1 < names.size(); i += 3) {
            const CalcRequest request{
                .category = category, .source = names[i], .target = names[i + 1], .input = "0.3"};
            results.push_back(std::string(names[i]) + " -> " + std::string(names[i + 1]) + ": " +
                              Describe(kHardware.convert(request)));
        }
    }
    return results;
}

// The thread's floating-point environment put back after each test.
class Environments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(std::fegetenv(&saved_), 0);
        ASSERT_EQ(std::fesetenv(FE_DFL_ENV), 0);
        reference_ = HardResults();
    }

    void TearDown() override { std::fesetenv(&saved_); }

    std::vector<std::string> reference_;

private:
    std::fenv_t saved_;
};

} // namespace

// A library that calls fesetround, a driver that lowers the x87 precision or
// a thread started with 53 bits must not change a digit, and the engine hands
// the caller's environment back as it found it, its exception flags included.
TEST_F(Environments, EveryEnvironmentGivesTheSameResultsAndGetsItselfBack)
{
    const struct
    {
        const char* name;
        int rounding;
        std::uint16_t precision;
        int raised;
    } environments[] = {
        {"rounding upward", FE_UPWARD, k64Bits, 0},
        {"rounding downward", FE_DOWNWARD, k64Bits, FE_INEXACT},
        {"rounding toward zero", FE_TOWARDZERO, k64Bits, 0},
        {"53-bit precision", FE_TONEAREST, k53Bits, FE_DIVBYZERO},
        {"24-bit precision", FE_TONEAREST, k24Bits, 0},
        {"53-bit precision rounding upward", FE_UPWARD, k53Bits, FE_UNDERFLOW | FE_INEXACT},
    };
    for (const auto& e : environments) {
        SCOPED_TRACE(e.name);
        ASSERT_EQ(std::fesetround(e.rounding), 0);
        SetX87Control(static_cast<std::uint16_t>((X87Control() & ~k64Bits) | e.precision));
        std::feclearexcept(FE_ALL_EXCEPT);
        if (e.raised != 0)
            std::feraiseexcept(e.raised);
        const Environment before = Current();
        const std::vector<std::string> results = HardResults();
        EXPECT_EQ(Current(), before);
        ASSERT_EQ(results.size(), reference_.size());
        for (std::size_t i = 0; i < results.size(); ++i)
            EXPECT_EQ(results[i], reference_[i]);
        ASSERT_EQ(std::fesetenv(FE_DFL_ENV), 0);
    }
}

// Windows starts its threads at 53-bit precision (Wine's CreateThread with
// the control word 0x027F); here one rounds upward too.
TEST_F(Environments, AThreadStartedAt53BitsRoundingUpwardGivesTheSameResults)
{
    std::vector<std::string> results;
    Environment before;
    Environment after;
    std::thread([&] {
        SetX87Control(0x027F);
        std::fesetround(FE_UPWARD);
        before = Current();
        results = HardResults();
        after = Current();
    }).join();
    EXPECT_EQ(before.x87Control, 0x0A7F);
    EXPECT_EQ(after, before);
    EXPECT_EQ(results, reference_);
}
