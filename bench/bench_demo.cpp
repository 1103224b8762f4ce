// One demo step as the user sees it: the timer's step picks style, element, scheme, maybe the
// symbol mode, and panel, each through its control, then what it changed is painted. The
// draws come from a fixed seed, so every run times the same steps.

#include "BenchApplication.h"
#include "Statistics.h"

#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {
constexpr int kWarmUpSteps = 60;
constexpr int kSteps = 1000;
} // namespace

int main(int argc, char **argv)
{
    BenchApplication app(argc, argv);

    MainWindow window;
    if (!showExposed(window, "bench_demo"))
        return 1;
    auto *demo = window.findChild<QTimer *>(QStringLiteral("tmp"));
    if (!demo) {
        std::fputs("bench_demo: no demo timer\n", stderr);
        return 1;
    }
    std::mt19937 generator(1988);
    window.setDemoDraw([&generator] { return std::uniform_real_distribution<double>(0, 1)(generator); });

    const auto step = [&] {
        QMetaObject::invokeMethod(demo, "timeout");
        QCoreApplication::processEvents(); // what the step changed is painted, as on screen
    };
    for (int i = 0; i < kWarmUpSteps; ++i) // fonts and glyph caches of every mode
        step();

    std::vector<double> millis;
    QElapsedTimer timer;
    for (int i = 0; i < kSteps; ++i) {
        timer.start();
        step();
        millis.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("bench_demo: one demo step, painted, %d steps: median %.3f ms (goal <= 2 ms), "
                "p90 %.3f ms, max %.3f ms\n",
                kSteps, bench::median(millis), bench::percentile(millis, 0.9),
                *std::max_element(millis.begin(), millis.end()));
    return 0;
}
