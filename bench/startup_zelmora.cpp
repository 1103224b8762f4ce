// Starts exactly as src/main.cpp does, and quits right after the window's first frame.

#include "FirstPaintProbe.h"

#include "mainwindow/AppSetup.h"
#include "mainwindow/FontConfigWarmUp.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    FirstPaintProbe::mark("main");
    if (!zelmora::displayAvailable())
        return zelmora::reportNoDisplay();

    const zelmora::FontConfigWarmUp fontConfig;
    QApplication app(argc, argv);
    FirstPaintProbe::mark("qapp");
    zelmora::setUpApplication(app);
    FirstPaintProbe::mark("application");

    MainWindow window;
    FirstPaintProbe::mark("built");
    FirstPaintProbe::install(&window);
    window.show();
    FirstPaintProbe::mark("shown");
    return app.exec();
}
