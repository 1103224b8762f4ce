#pragma once

// The application of the in-process benchmarks: offscreen unless a platform is chosen, and set
// up as the program sets itself up.

#include "mainwindow/startup/AppSetup.h"

#include <QApplication>
#include <QWidget>
#include <qtestsupport_widgets.h> // in Qt Widgets: no Qt Test needed

#include <cstdio>

class BenchApplication : public QApplication
{
public:
    BenchApplication(int &argc, char **argv)
        : QApplication((preferOffscreen(), argc), argv)
    {
        zelmora::setUpApplication(*this);
    }

private:
    static void preferOffscreen()
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
};

// Shows the window and lets it settle, without waiting for its screen.
inline void showSettled(QWidget &window)
{
    window.show();
    QApplication::processEvents();
}

// Shows the window and waits until it is painted on its screen; says why not when it is not.
inline bool showExposed(QWidget &window, const char *benchName)
{
    window.show();
    if (QTest::qWaitForWindowExposed(&window))
        return true;
    std::fprintf(stderr, "%s: the window was not shown\n", benchName);
    return false;
}
