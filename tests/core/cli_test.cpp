#include "cli/convert_cli.h"
#include "cli/name_match.h"
#include "conversion/category.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace mensor;
using namespace mensor::cli;

namespace {

struct RunResult
{
    int status;
    std::string out;
    std::string err;
};

RunResult InProcess(std::vector<std::string_view> args, const std::string& input = {})
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = RunConvertCli(args, in, out, err);
    return {status, out.str(), err.str()};
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Where the real program's standard input comes from and its output goes:
// by default a file holding the input and a file read back afterwards.
struct Redirects
{
    const char* inPath = nullptr;  // read instead of the input given
    const char* outPath = nullptr; // written instead of the file read back
    bool closeOut = false;         // no standard output at all
};

// Runs the real program with `input` on its standard input.
RunResult Spawned(std::vector<std::string> args, const std::string& input = {},
                  const Redirects& redirects = {})
{
    char dir[] = "/tmp/mensor-cli-XXXXXX";
    if (!mkdtemp(dir))
        return {-1, {}, "mkdtemp failed"};
    const std::string in = std::string(dir) + "/in", out = std::string(dir) + "/out",
                      err = std::string(dir) + "/err";
    std::ofstream(in, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, redirects.inPath ? redirects.inPath : in.c_str(),
                                     O_RDONLY, 0);
    if (redirects.closeOut)
        posix_spawn_file_actions_addclose(&actions, 1);
    else if (redirects.outPath)
        posix_spawn_file_actions_addopen(&actions, 1, redirects.outPath, O_WRONLY, 0);
    else
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    args.insert(args.begin(), MENSOR_CONVERT_BIN);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    RunResult run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
    for (const std::string& file : {in, out, err})
        std::remove(file.c_str());
    rmdir(dir);
    return run;
}

// Starts the real program on the descriptors given; `parentEnds` are closed in
// the program. Returns its process id, or -1.
pid_t Start(std::vector<std::string> args, int in, int out, int err,
            std::initializer_list<int> parentEnds)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    for (int end : parentEnds)
        posix_spawn_file_actions_addclose(&actions, end);
    args.insert(args.begin(), MENSOR_CONVERT_BIN);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Reads `fd` until `enough` holds or the writer closes it; gives up when
// nothing arrives for ten seconds, so a hanging program fails the test.
std::string ReadFrom(int fd, const std::function<bool(const std::string&)>& enough)
{
    std::string text;
    while (!enough(text)) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 10000) != 1)
            break;
        char buffer[256];
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
}

// Waits until the program sleeps, as it does waiting for input, or has ended.
void WaitUntilAsleep(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    for (int tries = 0; tries < 10000; ++tries) {
        std::ifstream file(path);
        const std::string stat{std::istreambuf_iterator<char>(file), {}};
        // The state follows the command name, which is in parentheses.
        const std::size_t nameEnd = stat.rfind(')');
        if (nameEnd == std::string::npos || nameEnd + 2 >= stat.size())
            return;
        if (const char state = stat[nameEnd + 2]; state == 'S' || state == 'Z')
            return;
        poll(nullptr, 0, 1);
    }
}

// Ends the program if it still runs and returns its exit status, or -1.
int Reap(pid_t pid)
{
    kill(pid, SIGKILL); // harmless once it has ended; ends it if it hangs
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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

TEST(ConvertCli, MatchNameFoldsCaseAndAccents)
{
    const struct
    {
        const char* name;
        TMeasureCategory category;
        std::string_view typed;
        std::string_view meant;
    } cases[] = {
        {"exact", mcDistances, "Rome: Actus", "Rome: Actus"},
        {"letter case", mcDistances, "rome: ACTUS", "Rome: Actus"},
        {"accents left out", mcTemperature, "today: reaumur (\u00B0re)",
         "Today: R\u00E9aumur (\u00B0R\u00E9)"},
        {"capital accented letters", mcTemperature, "TODAY: R\u00C9AUMUR (\u00B0R\u00C9)",
         "Today: R\u00E9aumur (\u00B0R\u00E9)"},
        {"accent typed on a plain letter", mcDistances, "r\u00F3me: \u00E1ctus", "Rome: Actus"},
        {"combining accent", mcDistances, "Greece: Pe\u0304chys", "Greece: P\u0113chys"},
        {"Latin Extended-A without accent", mcDistances, "greece: pechys basileios",
         "Greece: P\u0113chys Basil\u0113\u00EFos"},
        {"letter with a stroke", mcFinancial, "today: us dollar (o ad 2010)",
         "Today: US Dollar (\u00D8 AD 2010)"},
        {"capital yogh", mcWeights, "EGYPT: SH\u021CTS (NEW KINGDOM)",
         "Egypt: Sh\u021Dts (New Kingdom)"},
        {"degree sign kept", mcTemperature, "today: celsius (\u00B0c)", "Today: Celsius (\u00B0C)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto list = MeasureList(c.category);
        const NameMatch match = MatchName(c.typed, list);
        ASSERT_GE(match.index, 0);
        EXPECT_EQ(list[static_cast<std::size_t>(match.index)], c.meant);
        EXPECT_TRUE(match.ambiguous.empty());
    }
}

TEST(ConvertCli, MatchNameTakesBeginningsOfConsecutiveWords)
{
    // Ambiguous rows list every tied name in list order; no match lists none.
    const struct
    {
        const char* name;
        TMeasureCategory category;
        std::string_view typed;
        std::vector<std::string_view> meant;
    } cases[] = {
        {"beginnings after the era",
         mcAreas,
         "actus quad",
         {"Rome: Actus Quadratus (Square: 120x120 pes / 1x1 actus)"}},
        {"beginnings from the first word", mcAreas, "ro act min", {"Rome: Actus Minimus"}},
        {"words inside the name", mcDistances, "pes monetalis", {"Rome: Pes / Pes Monetalis"}},
        {"extra spaces", mcDistances, "  british   mile ", {"Today: British Mile"}},
        {"whole words beat beginnings", mcWeights, "gram", {"Today: Metric Gram"}},
        {"exact beats beginnings", mcLiquids, "Egypt: Hekat", {"Egypt: Hekat"}},
        {"exact beats a longer name", mcFinancial, "Rome: Quinar", {"Rome: Quinar"}},
        {"ambiguous beginnings",
         mcAreas,
         "rome: act",
         {"Rome: Actus Minimus", "Rome: Actus Quadratus (Square: 120x120 pes / 1x1 actus)"}},
        {"ambiguous whole words",
         mcFinancial,
         "follis",
         {"Byzantine: Follis", "Byzantine: Quadragintanummium / Follis", "Rome: Follis"}},
        {"words skipped", mcDistances, "rome monetalis", {}},
        {"words out of order", mcDistances, "meter metric", {}},
        {"part of a word", mcDistances, "ctus", {}},
        {"nothing typed", mcDistances, "", {}},
        {"only spaces", mcDistances, "   ", {}},
        {"unknown", mcDistances, "furlong", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto list = MeasureList(c.category);
        const NameMatch match = MatchName(c.typed, list);
        std::vector<std::string_view> found;
        if (match.index >= 0)
            found.push_back(list[static_cast<std::size_t>(match.index)]);
        for (std::size_t position : match.ambiguous)
            found.push_back(list[position]);
        EXPECT_EQ(found, c.meant);
        EXPECT_TRUE(match.index < 0 || match.ambiguous.empty());
    }
}

TEST(ConvertCli, MatchNameRanksTheKindsOfFit)
{
    const std::vector<std::string_view> names = {"Rome: As Libralis", "Rome: As",
                                                 "Greece: Assarion", "rome: as"};
    const struct
    {
        const char* name;
        std::vector<std::string_view> list;
        std::string_view typed;
        int index;
    } cases[] = {
        {"exact spelling beats the same name in other case", names, "rome: as", 3},
        {"whole name beats whole words", {names.begin(), names.begin() + 3}, "ROME: AS", 1},
        {"whole words beat beginnings", {names.begin() + 2, names.end()}, "as", 1},
        {"beginnings alone", names, "assa", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MatchName(c.typed, c.list).index, c.index);
    }
    EXPECT_EQ(FoldName("\u00C6gypten Stra\u00DFe \u0132ssel \u0152il \u00DEing"),
              "aegypten strasse ijssel oeil thing");
    EXPECT_EQ(FoldName("\xFF\xC3 \xC3\x84\xE2\x82\xAC"), "\xFF\xC3 a\xE2\x82\xAC")
        << "invalid bytes and letters beyond the table stay";
}

TEST(ConvertCli, ConvertsLooseNames)
{
    const struct
    {
        const char* name;
        std::vector<std::string_view> args;
        std::string_view out;
    } cases[] = {
        {"letter case", {"Distances", "rome: actus", "TODAY: METRIC METER", "1"}, "35.52\n"},
        {"word beginnings", {"Distances", "actus", "metric met", "1"}, "35.52\n"},
        {"category beginning", {"dist", "Rome: Actus", "Today: Metric Meter", "1"}, "35.52\n"},
        {"category word", {"measures", "modius", "metric liters", "1"}, "8.67\n"},
        {"accents left out", {"Temperatures", "today: reaumur", "celsius", "80"}, "100.00\n"},
        {"whole word beats beginning", {"Weights", "Rome: Libra", "gram", "1"}, "327.17\n"},
        {"exact beats beginnings",
         {"Liquids", "Egypt: Hekat", "Today: Metric Liters", "1"},
         "4.80\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = InProcess(c.args);
        EXPECT_EQ(run.status, ExitOk) << run.err;
        EXPECT_EQ(run.out, c.out);
    }

    const RunResult table = InProcess({"--table", "weights", "libra", "1", "--decimals", "1"});
    EXPECT_NE(table.out.find("\nRome: Libra\t1.0\n"), std::string::npos) << table.out;
    EXPECT_EQ(InProcess({"--list", "temp"}).out, InProcess({"--list", "Temperatures"}).out);
}

TEST(ConvertCli, AmbiguousNamesListEveryCandidate)
{
    const struct
    {
        const char* name;
        std::vector<std::string_view> args;
        std::string_view err;
    } cases[] = {
        {"measure",
         {"Areas", "rome: act", "Rome: Iugerum", "1"},
         "mensor2-convert: 'rome: act' is ambiguous in Areas: it could be 'Rome: Actus Minimus', "
         "'Rome: Actus Quadratus (Square: 120x120 pes / 1x1 actus)'\n"},
        {"target measure",
         {"Liquids", "Rome: Amphora", "liters", "1"},
         "mensor2-convert: 'liters' is ambiguous in Liquids: it could be 'Today: Metric Liters', "
         "'Today: Metric Milli Liters'\n"},
        {"category",
         {"d", "a", "b", "1"},
         "mensor2-convert: ambiguous category 'd': it could be 'Distances', 'Dry Measures'\n"},
        {"table",
         {"--table", "Financial", "follis", "1"},
         "mensor2-convert: 'follis' is ambiguous in Financial: it could be 'Byzantine: Follis', "
         "'Byzantine: Quadragintanummium / Follis', 'Rome: Follis'\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = InProcess(c.args);
        EXPECT_EQ(run.status, ExitUsage);
        EXPECT_TRUE(run.out.empty());
        EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
    }
}

TEST(ConvertCli, BatchMatchesLooseNames)
{
    const std::string input = "dist\tactus\tmetric meter\t1\t2\n"
                              "AREAS\trome: act\tRome: Iugerum\t1\t2\n"
                              "temp\tTODAY: R\u00C9AUMUR\tcelsius\t80\t1\n"
                              "Liquids\tamphora\tmetric lit\t1\t2\n"
                              "Liquids\tamphora\tgallon\t1\t2\n";
    const RunResult run = InProcess({"--batch"}, input);
    EXPECT_EQ(run.status, ExitConversionFailed);
    EXPECT_EQ(run.out,
              "35.52\n"
              "error: 'rome: act' is ambiguous in Areas: it could be 'Rome: Actus Minimus', "
              "'Rome: Actus Quadratus (Square: 120x120 pes / 1x1 actus)'\n"
              "100.0\n"
              "26.00\n"
              "error: 'gallon' is not a measure of Liquids (see: mensor2-convert --list "
              "\"Liquids\")\n");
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

TEST(ConvertCli, ClosestNameIgnoresFarAndHugeTexts)
{
    const auto list = MeasureList(mcDistances);
    EXPECT_EQ(ClosestName("rome: actsu", list), "Rome: Actus");
    EXPECT_EQ(ClosestName("zzzzzzzz", list), "");
    EXPECT_EQ(ClosestName(std::string(100000, 'a'), list), "");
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

TEST(ConvertCliProgram, RunsEndToEnd)
{
    const RunResult one = Spawned(
        {"--decimals", "3", "Distances", "Today: British Mile", "Today: Metric Kilometer", "1"});
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(one.out, "1.609\n");

    const RunResult usage = Spawned({"Distances", "x"});
    EXPECT_EQ(usage.status, 2);
    EXPECT_NE(usage.err.find("--help"), std::string::npos);

    const RunResult failed = Spawned({"Areas", "Rome: Iugerum", "Rome: Iugerum", "1e999"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err, "mensor2-convert: Floating point overflow\n");
}

TEST(ConvertCliProgram, BatchReadsLastLineWithoutBreak)
{
    const RunResult run = Spawned({"--batch"}, "Areas\tRome: Iugerum\tRome: Heredium\t2\t2\r\n"
                                               "dist\tactus\tmeter\t1\t2");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "1.00\n35.52\n");
}

// A program feeding lines one at a time waits for each answer before it sends
// the next line; the answer must not sit in an output buffer meanwhile.
TEST(ConvertCliProgram, BatchAnswersBeforeTheNextLineArrives)
{
    int toChild[2] = {-1, -1};
    int fromChild[2] = {-1, -1};
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChild), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    std::string program = MENSOR_CONVERT_BIN, batch = "--batch";
    char* argv[] = {program.data(), batch.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    close(fromChild[1]);
    ASSERT_EQ(spawned, 0);

    std::string answers;
    for (const std::string_view line :
         {"dist\tactus\tmeter\t1\t2\n", "Areas\tRome: Iugerum\tRome: Heredium\t2\t12\n"}) {
        ASSERT_EQ(write(toChild[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
        const std::size_t before = answers.size();
        while (answers.find('\n', before) == std::string::npos) {
            pollfd ready{fromChild[0], POLLIN, 0};
            if (poll(&ready, 1, 10000) != 1)
                break; // no answer within ten seconds
            char buffer[256];
            const ssize_t count = read(fromChild[0], buffer, sizeof buffer);
            if (count <= 0)
                break;
            answers.append(buffer, static_cast<std::size_t>(count));
        }
        if (answers.find('\n', before) == std::string::npos)
            break;
    }
    close(toChild[1]);
    close(fromChild[0]);
    kill(pid, SIGKILL); // harmless once it has ended; ends it if it hangs
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(answers, "35.52\nerror: decimals must be a whole number from 0 to 10, not '12'\n");
}

TEST(ConvertCliProgram, BatchSurvivesHostileInput)
{
    const std::string longValue = "1." + std::string(1 << 20, '0');
    const std::string hugeValue(1 << 20, '7'); // beyond the extended range
    const std::string input =
        "Areas\tRome: Iugerum\tRome: Iugerum\t" + longValue + "\t0\n" +
        "Areas\tRome: Iugerum\tRome: Iugerum\t" + hugeValue + "\t0\n" +
        "Areas\tRome: Iugerum\tRome: Iugerum\t1e999999999999999999999999\t0\n" +
        "Areas\t\xFF\xFE\tRome: Iugerum\t1\t0\n" + "\t\t\t\t\n" + std::string(1 << 20, 'x') + "\n" +
        "Areas\tRome: Iugerum\tRome: Iugerum\t1\t0\n";
    const RunResult run = Spawned({"--batch"}, input);
    EXPECT_EQ(run.status, 1);
    std::istringstream lines(run.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);)
        rows.push_back(line);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], "1");
    EXPECT_TRUE(rows[1] == "error: '" + hugeValue + "' is not a valid floating point value");
    EXPECT_EQ(rows[2], "error: '1e999999999999999999999999' is not a valid floating point value");
    EXPECT_TRUE(rows[3].starts_with("error: '\xFF\xFE' is not a measure of Areas"));
    EXPECT_TRUE(rows[4].starts_with("error: unknown category "));
    EXPECT_TRUE(rows[5].starts_with("error: malformed line: "));
    EXPECT_EQ(rows[6], "1");
}

TEST(ConvertCliProgram, ReadAndWriteErrorsEndWithThree)
{
    const std::string line = "Areas\tRome: Iugerum\tRome: Heredium\t2\t2\n";
    std::string lines;
    for (int i = 0; i < 20000; ++i) // more than one buffer of answers
        lines += line;
    const std::string diskFull = "mensor2-convert: write error: No space left on device\n";
    const struct
    {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        Redirects redirects;
        int status;
        std::string err;
    } cases[] = {
        {"conversion into a full disk",
         {"Distances", "Rome: Actus", "Today: Metric Meter", "1"},
         "",
         {.outPath = "/dev/full"},
         ExitInputOutput,
         diskFull},
        {"categories into a full disk", {"--list"}, "", {.outPath = "/dev/full"}, 3, diskFull},
        {"batch into a full disk", {"--batch"}, line, {.outPath = "/dev/full"}, 3, diskFull},
        {"long batch into a full disk",
         {"--batch"},
         lines,
         {.outPath = "/dev/full"},
         ExitInputOutput,
         diskFull},
        {"batch reading a folder",
         {"--batch"},
         "",
         {.inPath = "/"},
         ExitInputOutput,
         "mensor2-convert: read error: Is a directory\n"},
        {"help without an output",
         {"--help"},
         "",
         {.closeOut = true},
         ExitInputOutput,
         "mensor2-convert: write error: Bad file descriptor\n"},
        {"usage error without an output",
         {"--decimals", "11"},
         "",
         {.closeOut = true},
         ExitUsage,
         "mensor2-convert: decimals must be a whole number from 0 to 10, not '11'\n"
         "Try 'mensor2-convert --help' for more information.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = Spawned(c.args, c.input, c.redirects);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
}

// A program feeding lines one at a time learns of a full disk at the first
// answer, not only once it closes the input.
TEST(ConvertCliProgram, BatchReportsAFullDiskWithoutWaitingForMoreLines)
{
    int toChild[2] = {-1, -1};
    int fromChildErr[2] = {-1, -1};
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChildErr), 0);
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    const pid_t pid =
        Start({"--batch"}, toChild[0], full, fromChildErr[1], {toChild[1], fromChildErr[0]});
    close(toChild[0]);
    close(fromChildErr[1]);
    close(full);
    ASSERT_GT(pid, 0);

    const std::string_view line = "dist\tactus\tmeter\t1\t2\n";
    EXPECT_EQ(write(toChild[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    // The input stays open: the error must come while the program waits for more.
    const std::string err =
        ReadFrom(fromChildErr[0], [](const std::string&) { return false; }); // until it ends
    EXPECT_EQ(err, "mensor2-convert: write error: No space left on device\n");
    close(toChild[1]);
    close(fromChildErr[0]);
    EXPECT_EQ(Reap(pid), ExitInputOutput);
}

// Whoever starts the program may leave its input non-blocking; no data yet is
// then a wait, not a read error.
TEST(ConvertCliProgram, BatchWaitsOnANonBlockingInput)
{
    int toChild[2] = {-1, -1};
    int fromChild[2] = {-1, -1};
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChild), 0);
    ASSERT_EQ(fcntl(toChild[0], F_SETFL, fcntl(toChild[0], F_GETFL) | O_NONBLOCK), 0);
    const pid_t pid =
        Start({"--batch"}, toChild[0], fromChild[1], STDERR_FILENO, {toChild[1], fromChild[0]});
    close(toChild[0]);
    close(fromChild[1]);
    ASSERT_GT(pid, 0);

    // A program that took the empty input for its end is gone before the
    // second line: writing it must fail the test, not end it with SIGPIPE.
    const auto oldPipeAction = signal(SIGPIPE, SIG_IGN);
    std::string answers;
    const std::string_view first = "dist\tactus\tmeter\t1\t2\n";
    EXPECT_EQ(write(toChild[1], first.data(), first.size()), static_cast<ssize_t>(first.size()));
    answers += ReadFrom(fromChild[0], [](const std::string& text) { return text.ends_with('\n'); });
    WaitUntilAsleep(pid); // it has found the input empty
    const std::string_view second = "Areas\tRome: Iugerum\tRome: Heredium\t2\t2\n";
    EXPECT_EQ(write(toChild[1], second.data(), second.size()), static_cast<ssize_t>(second.size()));
    close(toChild[1]);
    answers += ReadFrom(fromChild[0], [](const std::string&) { return false; }); // to its end
    close(fromChild[0]);
    signal(SIGPIPE, oldPipeAction);
    EXPECT_EQ(answers, "35.52\n1.00\n");
    EXPECT_EQ(Reap(pid), ExitOk);
}
