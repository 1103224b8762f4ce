// Selection benchmark: the time of one selection (cmbN's index set, so the selection handler
// writes every field), for each of the 118 elements; reports the median over the elements of
// each element's median over the rounds.

#include "BenchApplication.h"
#include "Statistics.h"

#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QComboBox>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 25;

} // namespace

int main(int argc, char *argv[])
{
    BenchApplication app(argc, argv);

    MainWindow window;
    window.show();
    QApplication::processEvents();
    auto *list = window.findChild<QComboBox *>(QStringLiteral("cmbN"));
    if (!list)
        return 1;
    const int count = list->count();

    std::vector<std::vector<double>> perElement(static_cast<std::size_t>(count));
    for (int round = 0; round < kRounds; ++round) {
        for (int index = 0; index < count; ++index) {
            list->setCurrentIndex((index + count / 2) % count); // from elsewhere, untimed
            QApplication::processEvents();
            const auto start = std::chrono::steady_clock::now();
            list->setCurrentIndex(index);
            const auto end = std::chrono::steady_clock::now();
            perElement[std::size_t(index)].push_back(std::chrono::duration<double, std::micro>(end - start).count());
            QApplication::processEvents(); // painted before the next one, as on screen
        }
    }

    std::vector<double> medians;
    for (const auto &times : perElement)
        medians.push_back(bench::median(times));
    const auto slowest = std::max_element(medians.begin(), medians.end());
    std::printf("one selection (index set, every field written), %d rounds over %d elements:\n", kRounds, count);
    std::printf("  median        %7.1f us (goal <= 500 us)\n", bench::median(medians));
    std::printf("  slowest       %7.1f us (element %d)\n", *slowest, int(slowest - medians.begin()) + 1);
    return 0;
}
