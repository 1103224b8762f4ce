// The state at any temperature as the user moves it: one slider step (the handler repaints the
// cells whose state changed, the boxes and the selected element's line follow), then what it
// changed painted on the shown window. Steps of one kelvin across the range where most elements
// melt and boil, up and down, and arrow keys on the focused slider. Prints the median time per
// step.

#include "BenchApplication.h"
#include "Statistics.h"

#include "mainwindow/MainWindow.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kLow = 200, kHigh = 3200; // kelvin: mercury melts at 234 K, rhenium boils at 5869 K
constexpr int kKeyRounds = 2;

void report(const char *what, const std::vector<double> &millis)
{
    std::printf("bench_temperature: %s, %zu steps: median %.3f ms, p90 %.3f ms, max %.3f ms\n", what,
                millis.size(), bench::median(millis), bench::percentile(millis, 0.9),
                *std::max_element(millis.begin(), millis.end()));
}

} // namespace

int main(int argc, char **argv)
{
    BenchApplication app(argc, argv);

    MainWindow window;
    if (!showExposed(window, "bench_temperature"))
        return 1;
    auto *list = window.findChild<QComboBox *>(QStringLiteral("cmbTab"));
    auto *slider = window.findChild<QSlider *>(QStringLiteral("sldTemperatura"));
    if (!list || !slider) {
        std::fputs("bench_temperature: no scheme list or no sldTemperatura\n", stderr);
        return 1;
    }
    list->setCurrentIndex(list->findText(QStringLiteral("Estado a Qualquer Temperatura")));
    window.repaint();
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    const auto timed = [&](const std::function<void()> &step) {
        timer.start();
        step();
        window.repaint();
        QCoreApplication::processEvents();
        return double(timer.nsecsElapsed()) / 1e6;
    };
    for (int kelvin = kLow; kelvin <= kHigh; kelvin += 10) // warm-up: glyphs of the boxes' digits
        timed([&] { slider->setValue(kelvin); });

    std::vector<double> values;
    for (int kelvin = kLow; kelvin <= kHigh; ++kelvin)
        values.push_back(timed([&] { slider->setValue(kelvin); }));
    for (int kelvin = kHigh; kelvin >= kLow; --kelvin)
        values.push_back(timed([&] { slider->setValue(kelvin); }));
    report("slider value set, one kelvin a step, window repainted", values);

    std::vector<double> keys;
    slider->setFocus();
    for (int round = 0; round < kKeyRounds; ++round) {
        slider->setValue(kLow);
        for (int kelvin = kLow; kelvin < kHigh; ++kelvin)
            keys.push_back(timed([&] { QTest::keyClick(slider, Qt::Key_Right); }));
    }
    report("Right arrow on the slider, window repainted", keys);
    return slider->value() == kHigh ? 0 : 1;
}
