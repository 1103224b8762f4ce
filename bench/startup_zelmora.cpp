// Starts exactly as src/main.cpp does, and quits right after the window's first frame.

#include "FirstPaintProbe.h"

#include "mainwindow/AppSetup.h"
#include "mainwindow/FontConfigWarmUp.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!zelmora::displayAvailable())
        return zelmora::reportNoDisplay();

    const zelmora::FontConfigWarmUp fontConfig;
    QApplication app(argc, argv);
    zelmora::setUpApplication(app);

    MainWindow window;
    FirstPaintProbe::install(&window);
    window.show();
    return app.exec();
}
