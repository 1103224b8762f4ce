#include "mainwindow/AppSetup.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!zelmora::displayAvailable())
        return zelmora::reportNoDisplay();

    QApplication app(argc, argv);
    zelmora::setUpApplication(app);

    MainWindow window;
    window.show();
    return app.exec();
}
