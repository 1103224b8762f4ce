// The yardstick for start-up: an empty Qt 6 window, quitting right after its first frame.

#include "FirstPaintProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(729, 537); // the size of Zelmora's window
    FirstPaintProbe::install(&window);
    window.show();
    return app.exec();
}
