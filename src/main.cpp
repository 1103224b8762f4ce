#include "mainwindow/AppSetup.h"
#include "mainwindow/FontConfigWarmUp.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ScaleFactorCheck.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    zelmora::dropUnusableScaleFactor();
    if (!zelmora::displayAvailable())
        return zelmora::reportNoDisplay();

    const zelmora::FontConfigWarmUp fontConfig; // overlaps the window-system connection
    QApplication app(argc, argv);
    zelmora::setUpApplication(app);

    MainWindow window;
    window.show();
    return app.exec();
}
