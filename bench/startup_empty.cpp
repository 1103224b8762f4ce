// The yardstick for start-up: an empty Qt 6 window, quitting right after its first frame.

#include "FirstPaintProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    FirstPaintProbe::mark("main");
    QApplication app(argc, argv);
    FirstPaintProbe::mark("qapp");
    FirstPaintProbe::mark("application"); // nothing to set up
    QWidget window;
    window.resize(729, 537); // the size of Zelmora's window
    FirstPaintProbe::mark("built");
    FirstPaintProbe::install(&window);
    window.show();
    FirstPaintProbe::mark("shown");
    return app.exec();
}
