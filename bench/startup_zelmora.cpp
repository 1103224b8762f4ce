// Starts exactly as src/main.cpp does, and quits right after the window's first frame.

#include "FirstPaintProbe.h"

#include "mainwindow/startup/AppSetup.h"
#include "mainwindow/startup/FontConfigWarmUp.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/startup/PlatformStart.h"

#include <QApplication>

// Starts the program with its platform watch, font warm-up and set-up, marking each phase under
// the names bench_startup reads; the probe is installed before show() so the first paint is
// caught, and exec() returns 0 once that frame's moment is printed.
int main(int argc, char *argv[])
{
    FirstPaintProbe::mark("main");
    zelmora::PlatformStartWatch platformStart;
    const zelmora::FontConfigWarmUp fontConfig;
    QApplication app(argc, argv);
    platformStart.started();
    FirstPaintProbe::mark("qapp");
    zelmora::setUpApplication(app);
    FirstPaintProbe::mark("application");

    MainWindow window;
    zelmora::warnIfFontsMissing();
    FirstPaintProbe::mark("built");
    FirstPaintProbe::install(&window);
    window.show();
    FirstPaintProbe::mark("shown");
    return app.exec();
}
