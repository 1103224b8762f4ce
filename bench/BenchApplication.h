#pragma once

// The application of the in-process benchmarks: offscreen unless a platform is chosen, and set
// up as the program sets itself up.

#include "mainwindow/AppSetup.h"

#include <QApplication>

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
