#include "mainwindow/MainWindow.h"

#include "mainwindow/Twips.h"

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frm1"));
    setWindowTitle(QStringLiteral(" Zelmora"));
    setFixedSize(zelmora::twipsSize(10935, 8055));
}
