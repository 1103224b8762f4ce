// Start-up benchmark: runs the two programs alternately, each `runs` times, and reports the
// median time from right before spawning to the first painted frame, and their ratio; then where
// the time goes, step by step, from the moments the programs mark on the way. Every run starts
// after a short pause.
//   bench_startup <zelmora-probe> <empty-window-probe> [runs]

#include "Statistics.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char **environ;

namespace {

// The steps of start-up, each ending at the moment the probe marks with its name; the last
// ends at the first frame.
constexpr std::array<const char *, 6> kSteps = {"main", "qapp", "application", "built", "shown", "frame"};
constexpr std::array<const char *, 6> kStepTitles = {
    "exec to main() (loading libraries)", "QApplication", "set-up", "building the window",
    "show()", "to the first frame flushed"};

constexpr useconds_t kPauseBetweenRunsUs = 200'000;

struct Run
{
    double firstPaintMs = 0;
    std::array<std::optional<double>, kSteps.size()> stepMs; // a step not marked stays empty
};

// The first line is the painted moment; then "phase moment" lines.
Run readRun(const std::string &text, long long startNs)
{
    Run run;
    std::istringstream lines(text);
    long long paintedNs = 0;
    lines >> paintedNs;
    run.firstPaintMs = double(paintedNs - startNs) / 1e6;
    std::array<std::optional<long long>, kSteps.size()> ends;
    ends.back() = paintedNs;
    for (std::string phase; lines >> phase;) {
        long long ns = 0;
        if (!(lines >> ns))
            break;
        for (std::size_t i = 0; i + 1 < kSteps.size(); ++i)
            if (phase == kSteps[i])
                ends[i] = ns;
    }
    std::optional<long long> previous = startNs;
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        if (ends[i] && previous)
            run.stepMs[i] = double(*ends[i] - *previous) / 1e6;
        previous = ends[i];
    }
    return run;
}

// From just before spawning to the first frame the program reports, and the steps on the way.
std::optional<Run> timeToFirstPaint(const char *program)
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

    return readRun(text, std::chrono::nanoseconds(start).count());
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
    std::array<std::vector<double>, kSteps.size()> steps[2];
    for (int run = 0; run < runs; ++run)
        for (int p = 0; p < 2; ++p) {
            // A program started the moment the previous one exits starts slower (its
            // QApplication alone by 3 to 6 ms) while the machine settles, which favoured
            // whichever program ran second; a pause lets every run start from rest.
            usleep(kPauseBetweenRunsUs);
            const auto measured = timeToFirstPaint(programs[p]);
            if (!measured) {
                std::fprintf(stderr, "%s did not report its first frame\n", programs[p]);
                return 1;
            }
            times[p].push_back(measured->firstPaintMs);
            for (std::size_t i = 0; i < kSteps.size(); ++i)
                if (measured->stepMs[i])
                    steps[p][i].push_back(*measured->stepMs[i]);
        }

    const double zelmora = bench::median(times[0]);
    const double empty = bench::median(times[1]);
    std::printf("start-up to first frame, median of %d runs each (alternating):\n", runs);
    std::printf("  zelmora       %7.1f ms\n", zelmora);
    std::printf("  empty window  %7.1f ms\n", empty);
    std::printf("  ratio         %7.2f (goal <= 1.60)\n", zelmora / empty);
    std::printf("the steps, medians (the steps' medians need not add up to the whole):\n");
    std::printf("  %-36s %9s %9s %9s\n", "", "zelmora", "empty", "beyond");
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        const double ours = bench::median(steps[0][i]);
        const double theirs = bench::median(steps[1][i]);
        std::printf("  %-36s %6.1f ms %6.1f ms %6.1f ms\n", kStepTitles[i], ours, theirs, ours - theirs);
    }
    return 0;
}
