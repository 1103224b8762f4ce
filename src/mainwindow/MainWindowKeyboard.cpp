// Moving the selection without the mouse: arrow keys on the table canvas and the two step
// buttons beside the element list. Every move selects through cmbN.

#include "mainwindow/MainWindow.h"

#include "mainwindow/TableGrid.h"

#include <QComboBox>

void MainWindow::pctTabela_KeyDown(int key)
{
    const int listIndex = cmbN->currentIndex();
    switch (key) {
    case Qt::Key_Right:
        if (listIndex + 1 < kCellCount)
            cmbN->setCurrentIndex(listIndex + 1);
        break;
    case Qt::Key_Left:
        if (listIndex > 0)
            cmbN->setCurrentIndex(listIndex - 1);
        break;
    // Up and Down go to the cell in the same column one row away; an empty place or a marker
    // there means no move.
    case Qt::Key_Up:
        if (const auto above = zelmora::grid::cellAbove(selectedIndex))
            cmbN->setCurrentIndex(*above);
        break;
    case Qt::Key_Down:
        if (const auto below = zelmora::grid::cellBelow(selectedIndex))
            cmbN->setCurrentIndex(*below);
        break;
    default:
        break;
    }
}

void MainWindow::cmdP_Click()
{
    if (cmbN->currentIndex() < cmbN->count() - 1)
        cmbN->setCurrentIndex(cmbN->currentIndex() + 1);
}

void MainWindow::cmdA_Click()
{
    if (cmbN->currentIndex() > 0)
        cmbN->setCurrentIndex(cmbN->currentIndex() - 1);
}
