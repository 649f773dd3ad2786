#include "cli/convert_cli.h"
#include "tests/core/cli_fixture.h"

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
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace mensor;
using namespace mensor::cli;
using namespace mensor::testing_support;

namespace {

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

// The real program's command line; a cross build starts it through the
// emulator this test runs under.
std::vector<std::string> CommandLine(std::vector<std::string> args)
{
    args.insert(args.begin(), MENSOR_CONVERT_BIN);
    if (std::string_view(MENSOR_CONVERT_EMULATOR) != "")
        args.insert(args.begin(), MENSOR_CONVERT_EMULATOR);
    return args;
}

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
    args = CommandLine(std::move(args));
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
    args = CommandLine(std::move(args));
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

} // namespace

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
    std::vector<std::string> args = CommandLine({"--batch"});
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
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
