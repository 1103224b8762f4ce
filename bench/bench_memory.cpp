// Memory over time: the resident set size after 1,000 and after 10,000 demo steps (drawn from a
// fixed seed, as bench_demo takes them), then after 1,000 and after 10,000 actions of the
// randomized test driver (tests/RandomDriver.cpp, a window of its own). The goal: the later
// figure within 2 MiB of the earlier one, in both. Beside RSS, the heap the program holds
// (glibc's count of bytes in use), which tells growth apart from memory glibc keeps after
// large blocks are freed.

#include "BenchApplication.h"

#include "RandomDriver.h"

#include "mainwindow/MainWindow.h"

#include <QTimer>

#include <cstdio>
#include <malloc.h>
#include <random>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kEarly = 1000;
constexpr int kLate = 10000;
constexpr double kGoalMiB = 2.0;
constexpr std::uint64_t kDriverSeed = 20091; // tst_randomdriver's

struct Memory {
    double resident = 0; // MiB
    double heapInUse = 0;
};

Memory measure()
{
    // Windows closed and widgets deleted later are gone before the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    long pages = 0;
    long resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    const struct mallinfo2 heap = mallinfo2();
    constexpr double kMiB = 1024.0 * 1024.0;
    return {double(resident) * double(sysconf(_SC_PAGESIZE)) / kMiB, double(heap.uordblks + heap.hblkhd) / kMiB};
}

// A figure, not a test: make bench goes on either way. `after[k]`: after (k + 1) thousand.
void report(const char *what, const std::vector<Memory> &after)
{
    const double early = after.front().resident;
    const double late = after.back().resident;
    const double growth = late - early;
    std::printf("bench_memory: %s: RSS after %d %.1f MiB, after %d %.1f MiB, growth %+.2f MiB "
                "(goal <= %.0f MiB): %s\n",
                what, kEarly, early, kLate, late, growth, kGoalMiB, growth <= kGoalMiB ? "met" : "NOT MET");
    std::printf("  every thousand, RSS:        ");
    for (const Memory &m : after)
        std::printf(" %5.1f", m.resident);
    std::printf("\n  every thousand, heap in use:");
    for (const Memory &m : after)
        std::printf(" %5.1f", m.heapInUse);
    std::printf("\n");
}

// The driver's thousands of windows and menus offscreen bring the same platform notes each time.
void withoutPlatformNotes(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char **argv)
{
    BenchApplication app(argc, argv);
    qInstallMessageHandler(withoutPlatformNotes);
    std::printf("bench_memory: RSS from /proc/self/statm at start %.1f MiB\n", measure().resident);

    std::vector<Memory> demoMemory;
    {
        MainWindow window;
        if (!showExposed(window, "bench_memory"))
            return 1;
        auto *demo = window.findChild<QTimer *>(QStringLiteral("tmp"));
        std::mt19937 generator(1988);
        window.setDemoDraw([&generator] { return std::uniform_real_distribution<double>(0, 1)(generator); });
        for (int step = 1; step <= kLate; ++step) {
            QMetaObject::invokeMethod(demo, "timeout");
            QCoreApplication::processEvents(); // painted, as on screen
            if (step % kEarly == 0)
                demoMemory.push_back(measure());
        }
    }

    std::vector<Memory> driverMemory;
    {
        MainWindow window;
        if (!showExposed(window, "bench_memory"))
            return 1;
        driver::RandomDriver user(window, kDriverSeed);
        // In runs of a thousand, the log emptied after each; every run starts with one cell click.
        for (int done = 0; done < kLate; done += kEarly) {
            if (const QString failure = user.run(kEarly); !failure.isEmpty()) {
                std::fprintf(stderr, "bench_memory: the driver found a fault:\n%s\n", qPrintable(failure));
                return 1;
            }
            user.clearLog();
            driverMemory.push_back(measure());
        }
    }

    report("demo steps", demoMemory);
    report("randomized actions", driverMemory);
    return 0;
}
