#include "cli/convert_cli.h"
#include "conversion/category.h"
#include "tests/core/cli_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace mensor;
using namespace mensor::cli;
using namespace mensor::testing_support;

namespace {

// Streams that break down as a full disk or a failing input device would:
// the output from its first write on, the input after its last line. Like
// the program's own streams they keep the first failure and end the input.
class BrokenStreams final : public CliStreams
{
public:
    BrokenStreams(std::vector<std::string> lines, bool outputFails, bool inputFails)
        : m_lines(std::move(lines)), m_outputFails(outputFails), m_inputFails(inputFails)
    {}

    bool ReadLine(std::string& line) override
    {
        if (!m_failure.empty())
            return false;
        if (m_next < m_lines.size()) {
            line = m_lines[m_next++];
            return true;
        }
        if (m_inputFails)
            m_failure = "read error: Input/output error";
        return false;
    }
    void Out(std::string_view text) override
    {
        if (m_outputFails && m_failure.empty())
            m_failure = "write error: No space left on device";
        if (m_failure.empty())
            out += text;
    }
    void Err(std::string_view text) override { err += text; }
    std::string Finish() override
    {
        ++finishes;
        return m_failure;
    }

    std::string out;
    std::string err;
    int finishes = 0;

private:
    std::vector<std::string> m_lines;
    std::size_t m_next = 0;
    bool m_outputFails;
    bool m_inputFails;
    std::string m_failure;
};

} // namespace

TEST(ConvertCli, ConvertsOneValue)
{
    const struct
    {
        const char* name;
        std::vector<std::string_view> args;
        std::string_view out;
    } cases[] = {
        {"defaults", {"Distances", "Rome: Actus", "Today: Metric Meter", "1"}, "35.52\n"},
        {"decimals option",
         {"--decimals", "0", "Distances", "Rome: Actus", "Today: Metric Meter", "1"},
         "36\n"},
        {"decimals with equals",
         {"Distances", "Rome: Actus", "Today: Metric Meter", "1", "--decimals=4"},
         "35.5200\n"},
        {"caption in any case",
         {"dry measures", "Rome: Modius", "Today: Metric Liters", "1"},
         "8.67\n"},
        {"negative value is no option",
         {"Temperatures", "Today: Celsius (\u00B0C)", "Today: Fahrenheit (\u00B0F)", "-40"},
         "-40.00\n"},
        {"comma separator",
         {"--decimal-separator", ",", "Distances", "Rome: Actus", "Today: Metric Meter", "0,5"},
         "17.76\n"},
        {"after double dash", {"--", "Areas", "Rome: Iugerum", "Rome: Heredium", "2"}, "1.00\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = InProcess(c.args);
        EXPECT_EQ(run.status, ExitOk) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
}

TEST(ConvertCli, RefusesBadRequestsWithUsageStatus)
{
    const struct
    {
        const char* name;
        std::vector<std::string_view> args;
        std::string_view errContains;
    } cases[] = {
        {"no arguments", {}, "expected CATEGORY FROM TO VALUE"},
        {"unknown category", {"Lengths", "a", "b", "1"}, "unknown category 'Lengths'"},
        {"unknown measure with suggestion",
         {"Distances", "Rome: Actsu", "Today: Metric Meter", "1"},
         "'Rome: Actsu' is not a measure of Distances; did you mean 'Rome: Actus'?"},
        {"part of a word suggests the full name",
         {"Weights", "Rome: Libra", "ilogram", "1"},
         "did you mean 'Today: Metric Kilogram'?"},
        {"measure of another category",
         {"Areas", "Rome: Passus", "Rome: Iugerum", "1"},
         "'Rome: Passus' is not a measure of Areas"},
        {"decimals too large",
         {"--decimals", "11", "Areas", "Rome: Iugerum", "Rome: Iugerum", "1"},
         "decimals must be a whole number from 0 to 10, not '11'"},
        {"decimals negative",
         {"--decimals=-1", "Areas", "Rome: Iugerum", "Rome: Iugerum", "1"},
         "not '-1'"},
        {"decimals missing", {"--decimals"}, "option --decimals needs a value"},
        {"separator of two characters", {"--decimal-separator", ",,", "--list"}, "one character"},
        {"digit as separator", {"--decimal-separator", "5", "--list"}, "one character"},
        {"unknown option", {"--precision", "2"}, "unknown option '--precision'"},
        {"two modes", {"--list", "--batch"}, "choose only one"},
        {"batch with arguments", {"--batch", "Areas"}, "takes no arguments"},
        // Time has no factors: every conversion in it would return its input.
        {"hidden category",
         {"Time", "Greece: Anthesterion", "Greece: Gamelion", "5"},
         "mensor2-convert: 'Time' is a hidden category without conversions (categories: Areas, "
         "Distances, Liquids, Financial, Weights, Dry Measures, Temperatures)\n"},
        {"hidden category in another case",
         {"TIME", "gamelion", "poseideon", "3"},
         "'Time' is a hidden category"},
        {"measures of the hidden category", {"--list", "time"}, "'Time' is a hidden category"},
        {"table of the hidden category",
         {"--table", "Time", "Greece: Gamelion", "1"},
         "'Time' is a hidden category"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = InProcess(c.args);
        EXPECT_EQ(run.status, ExitUsage);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find(c.errContains), std::string::npos) << run.err;
    }
}

TEST(ConvertCli, FailedConversionExitsWithOne)
{
    EXPECT_EQ(InProcess({"Areas", "Rome: Iugerum", "Rome: Iugerum", "-"}).status,
              ExitConversionFailed);

    // "Greece: Medimnos" is listed under Weights, but the weights table has no
    // factor for it: as a source it gave 0.00, as a target a division by zero.
    const struct
    {
        const char* name;
        std::vector<std::string_view> args;
    } cases[] = {
        {"as the target", {"Weights", "Rome: Libra", "Greece: Medimnos", "1"}},
        {"as the source", {"Weights", "Greece: Medimnos", "Today: Metric Gram", "1"}},
        {"on both sides", {"Weights", "Greece: Medimnos", "Greece: Medimnos", "1"}},
        {"by a loose name", {"weights", "medimnos", "gram", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = InProcess(c.args);
        EXPECT_EQ(run.status, ExitConversionFailed);
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_EQ(run.err, "mensor2-convert: 'Greece: Medimnos' has no factor in Weights and "
                           "cannot be converted\n");
    }
}

// One of each measure of each category with factors, into a measure of that
// category and back: a number above zero, or a refusal that names the
// measure. A listed name that a factor table lacks must never come out as 0.
TEST(ConvertCli, EveryListedMeasureConvertsOrIsRefusedByName)
{
    const struct
    {
        TMeasureCategory category;
        std::string_view other;
    } cases[] = {
        {mcAreas, "Today: Metric Square Meter"},
        {mcDistances, "Today: Metric Centimeter"},
        {mcLiquids, "Today: Metric Milli Liters"},
        {mcFinancial, "Today: European Euro (\u00D8 AD 2010)"},
        {mcWeights, "Today: Metric Gram"},
        {mcDry, "Today: Metric Milli Liters"},
    };
    int refused = 0;
    for (const auto& c : cases) {
        const std::string_view caption = CategoryCaption(c.category);
        for (std::string_view name : MeasureList(c.category)) {
            for (const bool from : {true, false}) {
                SCOPED_TRACE(std::string(caption) + (from ? ": from " : ": into ") +
                             std::string(name));
                const RunResult run = InProcess({"--decimals", "10", caption, from ? name : c.other,
                                                 from ? c.other : name, "1"});
                if (run.status == ExitOk) {
                    EXPECT_GT(std::strtod(run.out.c_str(), nullptr), 0) << run.out;
                    continue;
                }
                ++refused;
                EXPECT_EQ(run.status, ExitConversionFailed);
                const std::string named =
                    std::string(1, '\'').append(name).append("' has no factor in ").append(caption);
                EXPECT_NE(run.err.find(named), std::string::npos) << run.err;
            }
        }
    }
    EXPECT_EQ(refused, 2) << "only Greece: Medimnos under Weights, both ways";
}

TEST(ConvertCli, ListsCategoriesAndMeasures)
{
    EXPECT_EQ(InProcess({"--list"}).out,
              "Areas\nDistances\nLiquids\nFinancial\nWeights\nDry Measures\nTemperatures\n");
    const RunResult temperatures = InProcess({"--list", "temperatures"});
    EXPECT_EQ(temperatures.status, ExitOk);
    EXPECT_TRUE(
        temperatures.out.starts_with("Today: Celsius (\u00B0C)\nToday: Delisle (\u00B0De)\n"));
    EXPECT_EQ(std::count(temperatures.out.begin(), temperatures.out.end(), '\n'), 8);
    EXPECT_EQ(InProcess({"--list", "Nothing"}).status, ExitUsage);
}

TEST(ConvertCli, TablePrintsEveryMeasure)
{
    const RunResult run = InProcess({"--table", "Weights", "Rome: Libra", "1", "--decimals", "1"});
    EXPECT_EQ(run.status, ExitOk) << "a measure without a factor fails no table";
    std::istringstream lines(run.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);)
        rows.push_back(line);
    ASSERT_EQ(rows.size(), MeasureList(mcWeights).size());
    EXPECT_EQ(rows[0], "Byzantine: Grammata\t47.8");
    EXPECT_EQ(rows[8], "Greece: Medimnos\tno factor");
    EXPECT_EQ(rows[19], "Rome: Libra\t1.0");
    EXPECT_EQ(InProcess({"--table", "Weights", "Rome: Librum", "1"}).status, ExitUsage);

    EXPECT_EQ(InProcess({"--table", "Weights", "Rome: Libra", "x"}).status, ExitConversionFailed)
        << "a failed row still fails the table";
    const RunResult fromNoFactor = InProcess({"--table", "Weights", "medimnos", "1"});
    EXPECT_EQ(fromNoFactor.status, ExitConversionFailed);
    EXPECT_TRUE(fromNoFactor.out.empty()) << fromNoFactor.out;
    EXPECT_EQ(fromNoFactor.err, "mensor2-convert: 'Greece: Medimnos' has no factor in Weights "
                                "and cannot be converted\n");
}

TEST(ConvertCli, BatchAnswersEveryLineAndGoesOnAfterErrors)
{
    const std::string input =
        "Distances\tRome: Actus\tToday: Metric Meter\t1\t2\n"
        "\n"
        "Distances\tRome: Actus\n"
        "Areas\tRome: Iugerum\tRome: Heredium\t 2 \t2\r\n"
        "Shapes\ta\tb\t1\t2\n"
        "Areas\tRome: Iugerum\tRome: Heredium\t2\t12\n"
        "Areas\tRome: Iugerum\tRome: Heredium\t2,5\t2\n"
        "Areas\tRome: Iugerum\tRome: Nowhere\t2\t2\n"
        "Weights\tRome: Libra\tGreece: Medimnos\t1\t2\n"
        "Time\tGreece: Anthesterion\tGreece: Gamelion\t5\t2\n"
        "Temperatures\tToday: Kelvin (\u00B0K)\tToday: Celsius (\u00B0C)\t0\t2";
    const RunResult run = InProcess({"--batch"}, input);
    EXPECT_EQ(run.status, ExitConversionFailed);
    EXPECT_EQ(run.out,
              "35.52\n"
              "error: empty line\n"
              "error: malformed line: expected CATEGORY, FROM, TO, VALUE and DECIMALS separated "
              "by tabs, found 2 field(s)\n"
              "1.00\n"
              "error: unknown category 'Shapes' (categories: Areas, Distances, Liquids, Financial, "
              "Weights, Dry Measures, Temperatures)\n"
              "error: decimals must be a whole number from 0 to 10, not '12'\n"
              "error: '2,5' is not a valid floating point value\n"
              "error: 'Rome: Nowhere' is not a measure of Areas (see: mensor2-convert --list "
              "\"Areas\")\n"
              "error: 'Greece: Medimnos' has no factor in Weights and cannot be converted\n"
              "error: 'Time' is a hidden category without conversions (categories: Areas, "
              "Distances, Liquids, Financial, Weights, Dry Measures, Temperatures)\n"
              "-273.15\n");

    const RunResult comma = InProcess({"--batch", "--decimal-separator", ","},
                                      "Areas\tRome: Iugerum\tRome: Heredium\t2,5\t2\n");
    EXPECT_EQ(comma.status, ExitOk);
    EXPECT_EQ(comma.out, "1.25\n");
}

TEST(ConvertCli, AFailedReadOrWriteEndsTheRunWithThree)
{
    const std::string line = "Distances\tRome: Actus\tToday: Metric Meter\t1\t2";
    const std::string_view diskFull = "mensor2-convert: write error: No space left on device\n";
    const struct
    {
        const char* name;
        std::vector<std::string_view> args;
        std::vector<std::string> lines;
        bool outputFails;
        bool inputFails;
        int status;
        std::string_view out;
        std::string_view err;
    } cases[] = {
        {"conversion",
         {"Distances", "Rome: Actus", "Today: Metric Meter", "1"},
         {},
         true,
         false,
         ExitInputOutput,
         "",
         diskFull},
        {"categories", {"--list"}, {}, true, false, ExitInputOutput, "", diskFull},
        {"measures", {"--list", "Weights"}, {}, true, false, ExitInputOutput, "", diskFull},
        {"table",
         {"--table", "Weights", "Rome: Libra", "1"},
         {},
         true,
         false,
         ExitInputOutput,
         "",
         diskFull},
        {"help", {"--help"}, {}, true, false, ExitInputOutput, "", diskFull},
        {"version", {"--version"}, {}, true, false, ExitInputOutput, "", diskFull},
        {"batch", {"--batch"}, {line, line}, true, false, ExitInputOutput, "", diskFull},
        {"batch with a failed line beats status 1",
         {"--batch"},
         {"Shapes\ta\tb\t1\t2"},
         true,
         false,
         ExitInputOutput,
         "",
         diskFull},
        {"usage error writes no output",
         {"--decimals", "11"},
         {},
         true,
         false,
         ExitUsage,
         "",
         "mensor2-convert: decimals must be a whole number from 0 to 10, not '11'\n"
         "Try 'mensor2-convert --help' for more information.\n"},
        {"read error after a line",
         {"--batch"},
         {line},
         false,
         true,
         ExitInputOutput,
         "35.52\n",
         "mensor2-convert: read error: Input/output error\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BrokenStreams streams(c.lines, c.outputFails, c.inputFails);
        EXPECT_EQ(RunConvertCli(c.args, streams), c.status);
        EXPECT_EQ(streams.out, c.out);
        EXPECT_EQ(streams.err, c.err);
        EXPECT_EQ(streams.finishes, 1);
    }
}

TEST(ConvertCli, BrokenStandardStreamsEndTheRunWithThree)
{
    std::istringstream in("Areas\tRome: Iugerum\tRome: Heredium\t2\t2\n");
    std::ostringstream out, err;
    out.setstate(std::ios::badbit);
    const std::vector<std::string_view> list = {"--list"};
    EXPECT_EQ(RunConvertCli(list, in, out, err), ExitInputOutput);
    EXPECT_EQ(err.str(), "mensor2-convert: write error\n");

    std::ostringstream goodOut, readErr;
    in.setstate(std::ios::badbit);
    const std::vector<std::string_view> batch = {"--batch"};
    EXPECT_EQ(RunConvertCli(batch, in, goodOut, readErr), ExitInputOutput);
    EXPECT_EQ(goodOut.str(), "");
    EXPECT_EQ(readErr.str(), "mensor2-convert: read error\n");
}
