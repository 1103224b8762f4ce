/*
 * Starts the program: some set-up runs before QApplication is constructed and the rest after it,
 * then the main window is built and shown and the event loop runs.
 */
#include "mainwindow/startup/AppSetup.h"
#include "mainwindow/startup/FontConfigWarmUp.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/startup/PlatformStart.h"
#include "mainwindow/startup/ScaleFactorCheck.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    zelmora::dropUnusableScaleFactor();
    zelmora::PlatformStartWatch platformStart; // no window system: one sentence, not an abort
    const zelmora::FontConfigWarmUp fontConfig; // overlaps the window-system connection
    QApplication app(argc, argv);
    // Called only once QApplication's constructor has returned.
    platformStart.started();
    zelmora::setUpApplication(app);

    MainWindow window;
    zelmora::warnIfFontsMissing();
    window.show();
    return app.exec();
}
