#include "mainwindow/MainWindow.h"

#include "mainwindow/Twips.h"

#include <QCloseEvent>

// Placeholder until the window is built: the real start-up lands with the main window work.
MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frm1"));
    setWindowTitle(QStringLiteral(" Zelmora"));
    setFixedSize(zelmora::twipsSize(10935, 8055));
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent *event) { QWidget::closeEvent(event); }
