// Memory over time: the resident set size after 1,000 and after 10,000 demo steps (drawn from a
// fixed seed, as bench_demo takes them), the goal the later figure within 2 MiB of the earlier
// one; then during 100,000 actions of the randomized test driver (tests/RandomDriver.cpp, a
// window of its own; ZELMORA_MEMORY_ACTIONS sets another count), the goal RSS at the end at most
// 10 MiB above RSS before the first action, both taken with the window in its normal state and
// settled (a maximised window's pixels are memory in use, not memory kept). Beside RSS, the
// heap the program holds (glibc's count of bytes in use), which tells growth apart from memory
// glibc keeps after large blocks are freed.

#include "BenchApplication.h"

#include "RandomDriver.h"
#include "ResidentMemory.h"

#include "mainwindow/MainWindow.h"

#include <QTest>
#include <QTimer>

#include <algorithm>

#include <cstdio>
#include <malloc.h>
#include <random>
#include <vector>

namespace {

constexpr int kEarly = 1000;
constexpr int kLate = 10000;
constexpr double kDemoGoalMiB = 2.0;
constexpr int kDriverActions = 100000;
constexpr double kDriverGoalMiB = 10.0;
constexpr std::uint64_t kDriverSeed = 20091; // tst_randomdriver's

struct Memory {
    double resident = 0; // MiB
    double heapInUse = 0;
};

Memory measure()
{
    // Windows closed and widgets deleted later are gone before the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const struct mallinfo2 heap = mallinfo2();
    constexpr double kMiB = 1024.0 * 1024.0;
    return {residentMiB(), double(heap.uordblks + heap.hblkhd) / kMiB};
}

void printSeries(const char *every, const std::vector<Memory> &after)
{
    std::printf("  every %s, RSS:        ", every);
    for (const Memory &m : after)
        std::printf(" %5.1f", m.resident);
    std::printf("\n  every %s, heap in use:", every);
    for (const Memory &m : after)
        std::printf(" %5.1f", m.heapInUse);
    std::printf("\n");
}

// The window back in its normal state, repainted, and what closing and shrinking gave back
// returned.
Memory settledMeasure(QWidget &window)
{
    window.showNormal();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "bench_memory: the window was not shown again\n");
    QTest::qWait(500);
    return measure();
}

// Figures, not tests: make bench goes on either way. `after[k]`: after (k + 1) thousand.
void reportDemo(const std::vector<Memory> &after)
{
    const double early = after.front().resident;
    const double late = after.back().resident;
    const double growth = late - early;
    std::printf("bench_memory: demo steps: RSS after %d %.1f MiB, after %d %.1f MiB, growth %+.2f MiB "
                "(goal <= %.0f MiB): %s\n",
                kEarly, early, kLate, late, growth, kDemoGoalMiB, growth <= kDemoGoalMiB ? "met" : "NOT MET");
    printSeries("thousand", after);
}

// `after[k]`: after (k + 1) tenths of `actions`.
void reportDriver(const Memory &start, int actions, const Memory &end, const std::vector<Memory> &after)
{
    const double growth = end.resident - start.resident;
    std::printf("bench_memory: randomized actions, the window in its normal state: RSS before the first %.1f MiB "
                "(heap in use %.1f), after %d %.1f MiB (heap in use %.1f), growth %+.2f MiB (goal <= %.0f MiB): %s\n",
                start.resident, start.heapInUse, actions, end.resident, end.heapInUse, growth, kDriverGoalMiB,
                growth <= kDriverGoalMiB ? "met" : "NOT MET");
    std::printf("  as the driver leaves it, RSS and heap in use after each tenth:\n");
    char every[32];
    std::snprintf(every, sizeof every, "%d", actions / 10);
    printSeries(every, after);
}

int driverActions()
{
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("ZELMORA_MEMORY_ACTIONS", &ok);
    return ok && actions >= 10 ? actions : kDriverActions;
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

    reportDemo(demoMemory);
    std::fflush(stdout);

    const int actions = driverActions();
    const int tenth = actions / 10;
    Memory driverStart;
    Memory driverEnd;
    std::vector<Memory> driverMemory;
    {
        MainWindow window;
        if (!showExposed(window, "bench_memory"))
            return 1;
        driver::RandomDriver user(window, kDriverSeed);
        driverStart = settledMeasure(window);
        // In runs of at most a thousand, the log emptied after each; every run starts with one
        // cell click.
        for (int done = 0; done < tenth * 10;) {
            const int run = std::min(kEarly, tenth - done % tenth);
            if (const QString failure = user.run(run); !failure.isEmpty()) {
                std::fprintf(stderr, "bench_memory: the driver found a fault:\n%s\n", qPrintable(failure));
                return 1;
            }
            user.clearLog();
            done += run;
            if (done % tenth == 0)
                driverMemory.push_back(measure());
        }
        driverEnd = settledMeasure(window);
    }

    reportDriver(driverStart, tenth * 10, driverEnd, driverMemory);
    return 0;
}
