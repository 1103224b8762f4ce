// The one selection path: whoever selects an element sets cmbN's index, and cmbN_Click alone
// highlights the cell and writes every display field.

#include "mainwindow/MainWindow.h"

#include "mainwindow/PeriodicTable.h"
#include "mainwindow/panels/PropertyPanels.h"
#include "mainwindow/table/CellCaptions.h"
#include "mainwindow/table/SelectedElementDisplay.h"

#include <QComboBox>

using zelmora::PropertyPanels;

namespace {

// The atomic number ends every item of the element list as three digits.
int atomicNumberOf(const QString &itemText)
{
    bool ok = false;
    const int z = itemText.right(3).toInt(&ok);
    return ok ? z : 0;
}

} // namespace

void MainWindow::cmbN_Click()
{
    // Every item ends in its atomic number; only "no item" (before start-up) has none.
    const int z = atomicNumberOf(cmbN->currentText());
    if (z < 1 || z > kCellCount)
        return;
    const int index = z - 1;

    // The frame and the bold type move together; re-selecting the same element keeps them.
    pctTabela->setSelectedCell(index);
    const std::optional<ElementData::ElementRecord> record = ElementData::GetElementRecord(std::int16_t(z));
    panels->showElement(std::int16_t(z), record, cellCaptions->symbol(index));
    selectedElement->showElement(cellCaptions->symbol(index), z,
                                 panels->value(PropertyPanels::box(ElementData::AtomicMass)), record);
    selectedIndex = std::int16_t(index);
}

// Any mouse button selects.
void MainWindow::lbl_MouseDown(int index, Qt::MouseButton)
{
    cmbN->setCurrentIndex(index);
    focusTable();
}

void MainWindow::lbl_Click(int) { focusTable(); }
