// STUB: replaced by the colour-scheme work.
#include "mainwindow/MainWindow.h"

void MainWindow::buildSchemeStrip() {}
void MainWindow::buildLegend() {}
void MainWindow::addSchemeNames() {}
void MainWindow::selectSummaryScheme() {}
void MainWindow::cmbTab_Click() {}
void MainWindow::cmdA2_Click() {}
void MainWindow::cmdP2_Click() {}
void MainWindow::lblLegenda_Click(int) {}
