// Selection benchmark: the time of one selection (cmbN's index set, so the selection handler
// writes every field), for each of the 118 elements; reports the median over the elements of
// each element's median over the rounds. Then the table's part alone: its selection mark moved
// and the two cells repainted.

#include "BenchApplication.h"
#include "Statistics.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/PeriodicTable.h"

#include <QApplication>
#include <QComboBox>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRounds = 25;

} // namespace

int main(int argc, char *argv[])
{
    BenchApplication app(argc, argv);

    MainWindow window;
    showSettled(window);
    auto *list = window.findChild<QComboBox *>(QStringLiteral("cmbN"));
    if (!list)
        return 1;
    const int count = list->count();

    // Each element's median over the rounds of `select` (timed) from another element.
    const auto perElementMedians = [&](const std::function<void(int)> &select, bool paintTimed) {
        std::vector<std::vector<double>> perElement(static_cast<std::size_t>(count));
        for (int round = 0; round < kRounds; ++round) {
            for (int index = 0; index < count; ++index) {
                select((index + count / 2) % count); // from elsewhere, untimed
                QApplication::processEvents();
                const auto start = std::chrono::steady_clock::now();
                select(index);
                if (paintTimed)
                    QApplication::processEvents();
                const auto end = std::chrono::steady_clock::now();
                perElement[std::size_t(index)].push_back(std::chrono::duration<double, std::micro>(end - start).count());
                QApplication::processEvents(); // painted before the next one, as on screen
            }
        }
        std::vector<double> medians;
        for (const auto &times : perElement)
            medians.push_back(bench::median(times));
        return medians;
    };
    const auto report = [](const std::vector<double> &medians, const char *goal) {
        const auto slowest = std::max_element(medians.begin(), medians.end());
        std::printf("  median        %7.1f us%s\n", bench::median(medians), goal);
        std::printf("  slowest       %7.1f us (element %d)\n", *slowest, int(slowest - medians.begin()) + 1);
    };

    std::printf("one selection (index set, every field written), %d rounds over %d elements:\n", kRounds, count);
    report(perElementMedians([&](int index) { list->setCurrentIndex(index); }, false), " (goal <= 500 us)");

    auto *table = window.findChild<zelmora::PeriodicTable *>(QStringLiteral("pctTabela"));
    if (!table)
        return 1;
    std::printf("the table's part: selection mark moved and the two cells repainted, %d rounds:\n", kRounds);
    report(perElementMedians([&](int index) { table->setSelectedCell(index); }, true), " (goal <= 100 us)");
    return 0;
}
