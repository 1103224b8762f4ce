#include "mainwindow/AppSetup.h"
#include "mainwindow/FontConfigWarmUp.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PlatformStart.h"
#include "mainwindow/ScaleFactorCheck.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    zelmora::dropUnusableScaleFactor();
    zelmora::PlatformStartWatch platformStart; // no window system: one sentence, not an abort
    const zelmora::FontConfigWarmUp fontConfig; // overlaps the window-system connection
    QApplication app(argc, argv);
    platformStart.started();
    zelmora::setUpApplication(app);

    MainWindow window;
    zelmora::warnIfFontsMissing();
    window.show();
    return app.exec();
}
