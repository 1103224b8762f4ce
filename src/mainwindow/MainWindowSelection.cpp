// The one selection path: whoever selects an element sets cmbN's index, and cmbN_Click alone
// highlights the cell and writes every display field.

#include "mainwindow/MainWindow.h"

#include "mainwindow/LegendFrame.h"
#include "mainwindow/PanelTexts.h"
#include "mainwindow/PeriodicTable.h"
#include "mainwindow/PropertyPanels.h"
#include "widgets/ValueBox.h"

#include <QComboBox>
#include <QLabel>

namespace {

const QString kNoData = QStringLiteral("---");

constexpr int kMassBox = 2;
constexpr int kIonicRadiusBox = 10;
constexpr int kConductivityBox = 15;
constexpr int kLastRecordBox = 18;
constexpr int kLatticeBox = 19, kStateBox = 20, kOriginBox = 21, kSpanishNameBox = 22;

QString text(const std::string &utf8) { return QString::fromStdString(utf8); }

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
    const std::size_t i = std::size_t(z - 1);

    // The frame and the bold type move together; re-selecting the same element keeps them.
    pctTabela->setSelectedCell(int(i));
    frmLegenda->setSelectedElement(z);

    // The record into the panels, the ionic radii with each ion's charge; box 15 is read back
    // after its decimal comma.
    currentRecord = ElementData::GetElementRecord(std::int16_t(z));
    if (currentRecord) {
        const ElementData::ElementRecord &record = *currentRecord;
        for (int n = 1; n <= kLastRecordBox; ++n)
            panels->setValue(n, n == kIonicRadiusBox ? text(ElementData::IonicRadiusText(
                                                           record[ElementData::IonicRadius],
                                                           elementSymbols[i].toStdString()))
                                                     : text(record[std::size_t(n)]));
    }
    if (const QString conductivity = panels->value(kConductivityBox); conductivity != kNoData)
        panels->setValue(kConductivityBox, conductivity + zelmora::kConductivityUnit);
    panels->setValue(kLatticeBox, text(ElementData::GetLatticeName(std::int16_t(z))));
    panels->setValue(kStateBox, text(ElementData::GetStateAtCNTP(std::int16_t(z))));
    panels->setValue(kOriginBox, text(ElementData::GetOriginName(std::int16_t(z))));
    if (currentRecord)
        panels->setValue(kSpanishNameBox, text((*currentRecord)[ElementData::SpanishName]));

    // The selected-element display on the table: the symbol alone, whatever the cells show,
    // and the mass as its panel box shows it.
    lblSimb->setText(elementSymbols[i]);
    lblA->setText(panels->value(kMassBox));
    lblZ->setText(QString::number(z));
    if (currentRecord)
        txtValor0->setText(text((*currentRecord)[ElementData::CasNumber]));

    selectedIndex = std::int16_t(i);
}

// Any mouse button selects.
void MainWindow::lbl_MouseDown(int index, Qt::MouseButton)
{
    cmbN->setCurrentIndex(index);
    focusTable();
}

void MainWindow::lbl_Click(int) { focusTable(); }
