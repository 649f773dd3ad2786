// Wall time of whole processes: runs each command in turn, round after round,
// with standard output thrown away, and prints each command's median in
// microseconds, one per line, in the order given.
//
//   process_clock ROUNDS COMMAND... [:: COMMAND...]...
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// Microseconds from spawning the command until it has exited; -1 on failure.
double RunOnce(std::vector<char*>& argv, const posix_spawn_file_actions_t& actions)
{
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double, std::micro>(end - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 2 ? std::atoi(argv[1]) : 0;
    std::vector<std::vector<char*>> commands(1);
    for (int i = 2; i < argc; ++i) {
        if (std::string_view(argv[i]) == "::")
            commands.emplace_back();
        else
            commands.back().push_back(argv[i]);
    }
    if (rounds <= 0 || std::ranges::any_of(commands, [](const auto& c) { return c.empty(); })) {
        std::fputs("usage: process_clock ROUNDS COMMAND... [:: COMMAND...]...\n", stderr);
        return 2;
    }
    for (auto& command : commands)
        command.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<std::vector<double>> times(commands.size());
    // One round to warm the page cache, then the rounds that count.
    for (int round = -1; round < rounds; ++round) {
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const double time = RunOnce(commands[i], actions);
            if (time < 0) {
                std::fprintf(stderr, "process_clock: %s failed\n", commands[i][0]);
                return 1;
            }
            if (round >= 0)
                times[i].push_back(time);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    for (auto& series : times) {
        std::ranges::sort(series);
        const std::size_t n = series.size();
        std::printf("%.1f\n", n % 2 ? series[n / 2] : (series[n / 2 - 1] + series[n / 2]) / 2);
    }
    return 0;
}
