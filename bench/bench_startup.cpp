// Start-up benchmark: runs the two programs alternately, each `runs` times, and reports the
// median time from right before spawning to the first painted frame, and their ratio.
//   bench_startup <zelmora-probe> <empty-window-probe> [runs]

#include "Statistics.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern char **environ;

namespace {

// Milliseconds from just before spawning to the first frame the program reports.
std::optional<double> timeToFirstPaint(const char *program)
{
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char *argv[] = {const_cast<char *>(program), nullptr};

    const auto start = std::chrono::steady_clock::now().time_since_epoch();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }

    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        return std::nullopt;

    const long long paintedNs = std::atoll(text.c_str());
    const long long startNs = std::chrono::nanoseconds(start).count();
    return double(paintedNs - startNs) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <zelmora-probe> <empty-window-probe> [runs]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    const char *programs[2] = {argv[1], argv[2]};

    // One untimed run each, so neither pays alone for cold caches.
    for (const char *program : programs)
        if (!timeToFirstPaint(program)) {
            std::fprintf(stderr, "%s did not report its first frame\n", program);
            return 1;
        }

    std::vector<double> times[2];
    for (int run = 0; run < runs; ++run)
        for (int p = 0; p < 2; ++p) {
            const auto ms = timeToFirstPaint(programs[p]);
            if (!ms) {
                std::fprintf(stderr, "%s did not report its first frame\n", programs[p]);
                return 1;
            }
            times[p].push_back(*ms);
        }

    const double zelmora = bench::median(times[0]);
    const double empty = bench::median(times[1]);
    std::printf("start-up to first frame, median of %d runs each (alternating):\n", runs);
    std::printf("  zelmora       %7.1f ms\n", zelmora);
    std::printf("  empty window  %7.1f ms\n", empty);
    std::printf("  ratio         %7.2f (goal <= 1.60)\n", zelmora / empty);
    return 0;
}
