// Element search: the decision alone on the worst case (a full box that matches nothing, so all
// four passes walk all 118 elements) and on a typical hit, then Enter in the box of the shown
// window for the same hit, selection included. Records are fetched afresh on every pass, as
// the program does. Prints median and p90 per search.

#include "BenchApplication.h"
#include "Statistics.h"

#include "mainwindow/search/ElementSearch.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PeriodicTable.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 400;

// `prepare` runs untimed before each round.
template <class Run, class Prepare = void (*)()>
std::vector<double> timeRounds(Run run, Prepare prepare = [] {})
{
    std::vector<double> micros;
    for (int round = 0; round < kRounds; ++round) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        run();
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    return micros;
}

void report(const char *what, const std::vector<double> &micros, const char *goal)
{
    std::printf("  %-44s median %7.1f us, p90 %7.1f us%s\n", what, bench::median(micros),
                bench::percentile(micros, 0.9), goal);
}

} // namespace

int main(int argc, char *argv[])
{
    BenchApplication app(argc, argv);

    MainWindow window;
    showSettled(window);
    auto *list = window.findChild<QComboBox *>(QStringLiteral("cmbN"));
    auto *box = window.findChild<QLineEdit *>(QStringLiteral("txtBusca"));
    if (!list || !box) {
        std::fputs("bench_search: no element list or search box\n", stderr);
        return 1;
    }

    // The symbols as the cells show them above their number.
    std::array<QString, MainWindow::kCellCount> symbols;
    const auto *table = window.findChild<zelmora::PeriodicTable *>(QStringLiteral("pctTabela"));
    for (std::size_t i = 0; i < symbols.size(); ++i)
        symbols[i] = table ? table->cellText(int(i)).section(QStringLiteral("\r\n"), 0, 0) : QString();

    using zelmora::search::Action;
    const QString nowhere = QString(box->maxLength(), QLatin1Char('q'));
    const QString iron = QStringLiteral("ferro");
    if (zelmora::search::decide(nowhere, symbols).action != Action::NotFound
        || zelmora::search::decide(iron, symbols) != zelmora::search::Outcome{Action::Select, 26}) {
        std::fputs("bench_search: unexpected search outcome\n", stderr);
        return 1;
    }

    std::printf("one search, %d rounds each:\n", kRounds);
    report("worst case: 255 characters, no match", timeRounds([&] { zelmora::search::decide(nowhere, symbols); }),
           " (goal <= 1000 us)");
    report("typical hit: \"ferro\", pass 1", timeRounds([&] { zelmora::search::decide(iron, symbols); }), "");

    // Enter in the box, from another element each time so that the selection runs in full.
    box->setText(iron);
    const std::vector<double> enter = timeRounds([&] { QTest::keyClick(box, Qt::Key_Return); },
                                                 [&] { list->setCurrentIndex(0); });
    report("Enter on \"ferro\" in the window, selection in", enter, "");
    return list->currentIndex() == 25 ? 0 : 1;
}
