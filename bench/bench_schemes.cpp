// Switching colour scheme as the user sees it: the handler repaints 118 cells and the legend,
// then the shown window is painted. Prints the median time per switch over all the schemes.

#include "BenchApplication.h"
#include "Statistics.h"

#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 40;

} // namespace

int main(int argc, char **argv)
{
    BenchApplication app(argc, argv);

    MainWindow window;
    if (!showExposed(window, "bench_schemes"))
        return 1;
    auto *list = window.findChild<QComboBox *>(QStringLiteral("cmbTab"));
    if (!list || list->count() == 0) {
        std::fputs("bench_schemes: no scheme list\n", stderr);
        return 1;
    }

    const auto switchTo = [&](int position) {
        list->setCurrentIndex(position);
        window.repaint();
        QCoreApplication::processEvents();
    };
    for (int position = 0; position < list->count(); ++position) // warm-up: fonts, glyph caches
        switchTo(position);

    std::vector<double> millis;
    QElapsedTimer timer;
    for (int round = 0; round < kRounds; ++round) {
        for (int position = 0; position < list->count(); ++position) {
            timer.start();
            switchTo(position);
            millis.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }

    std::printf("bench_schemes: scheme switch with repaint, %zu switches over %d schemes: "
                "median %.3f ms, p90 %.3f ms, max %.3f ms\n",
                millis.size(), list->count(), bench::median(millis), bench::percentile(millis, 0.9),
                *std::max_element(millis.begin(), millis.end()));
    return 0;
}
