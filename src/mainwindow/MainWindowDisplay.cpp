// Display options and layout: the two styles of group labels, symbols alone or with numbers,
// keeping the windows on top, and where the table stands when the window is maximised or
// restored.

#include "mainwindow/MainWindow.h"

#include "mainwindow/PeriodicTable.h"
#include "mainwindow/table/CellCaptions.h"
#include "mainwindow/table/GroupLabels.h"
#include "widgets/PictureWidget.h"
#include "widgets/StayOnTop.h"
#include "widgets/Twips.h"
#include "widgets/WindowPlacement.h"
#include "mainwindow/secondarywindows/SecondaryWindows.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

using namespace zelmora;

void MainWindow::optCol_Click(int index)
{
    groupLabels->showStyle(GroupLabels::Style(index));
    focusTable();
}

// The style options never keep the focus, so the keyboard cannot change the style.
void MainWindow::optCol_GotFocus(int) { cmdBusca->setFocus(Qt::OtherFocusReason); }

void MainWindow::chkOnTop_Click()
{
    const bool onTop = chkOnTop->isChecked();
    setStaysOnTop(this, onTop);
    windows->setStaysOnTop(onTop);
}

void MainWindow::cmdSimb1_Click()
{
    cellCaptions->toggle();
    focusTable();
}
